#pragma once

#include <QWidget>

class TQuelmarF1;

// The stratigraphic scale window, made hidden at start-up.
class TEchelleStrati : public QWidget {
    Q_OBJECT
public:
    explicit TEchelleStrati(TQuelmarF1* QuelmarF1, QWidget* parent = nullptr);

private:
    TQuelmarF1* m_main;
};
