#include "viewer/interface/QuelmarU8.h"

TParamInterface::TParamInterface(TQuelmarF1* QuelmarF1, QWidget* parent) : QWidget(parent, Qt::Window), m_main(QuelmarF1)
{
    setObjectName(QStringLiteral("ParamInterface"));
}
