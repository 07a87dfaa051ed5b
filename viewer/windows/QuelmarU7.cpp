#include "viewer/windows/QuelmarU7.h"

TEchelleStrati::TEchelleStrati(TQuelmarF1* QuelmarF1, QWidget* parent) : QWidget(parent, Qt::Window), m_main(QuelmarF1)
{
    setObjectName(QStringLiteral("EchelleStrati"));
}
