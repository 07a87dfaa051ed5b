#pragma once

#include <QDialog>

class TQuelmarF1;

// The spiral picture export window, made hidden at start-up.
class TQuelmarImageSpirale : public QDialog {
    Q_OBJECT
public:
    explicit TQuelmarImageSpirale(TQuelmarF1* QuelmarF1, QWidget* parent = nullptr);

private:
    TQuelmarF1* m_main;
};
