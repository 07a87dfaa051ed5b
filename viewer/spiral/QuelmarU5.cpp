#include "viewer/spiral/QuelmarU5.h"

TQuelmarImageSpirale::TQuelmarImageSpirale(TQuelmarF1* QuelmarF1, QWidget* parent) : QDialog(parent), m_main(QuelmarF1)
{
    setObjectName(QStringLiteral("QuelmarImageSpirale"));
}
