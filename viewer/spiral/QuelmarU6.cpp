#include "viewer/spiral/QuelmarU6.h"

TPilotageSpirale::TPilotageSpirale(TQuelmarF1* QuelmarF1, QWidget* parent) : QWidget(parent, Qt::Window), m_main(QuelmarF1)
{
    setObjectName(QStringLiteral("PilotageSpirale"));
}
