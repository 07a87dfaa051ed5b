#include "viewer/personal/QuelmarU3.h"

TEditionEven::TEditionEven(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditionEven"));
}
