#pragma once

#include <QDialog>

class TQuelmarF1;

// The personal event edit dialog, made hidden at start-up.
class TEditionEven : public QDialog {
    Q_OBJECT
public:
    explicit TEditionEven(TQuelmarF1* QuelmarF1, QWidget* parent = nullptr);

private:
    TQuelmarF1* m_main;
};
