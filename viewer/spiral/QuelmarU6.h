#pragma once

#include <QWidget>

class TQuelmarF1;

// The view control window of the spiral, made hidden at start-up.
class TPilotageSpirale : public QWidget {
    Q_OBJECT
public:
    explicit TPilotageSpirale(TQuelmarF1* QuelmarF1, QWidget* parent = nullptr);

private:
    TQuelmarF1* m_main;
};
