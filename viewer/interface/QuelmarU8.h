#pragma once

#include <QWidget>

class TQuelmarF1;

// The interface setup window, made hidden at start-up.
class TParamInterface : public QWidget {
    Q_OBJECT
public:
    explicit TParamInterface(TQuelmarF1* QuelmarF1, QWidget* parent = nullptr);

private:
    TQuelmarF1* m_main;
};
