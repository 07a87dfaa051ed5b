#include "viewer/personal/QuelmarU3.h"

TEditionEven::TEditionEven(TQuelmarF1* QuelmarF1, QWidget* parent) : QDialog(parent), m_main(QuelmarF1)
{
    setObjectName(QStringLiteral("EditionEven"));
}
