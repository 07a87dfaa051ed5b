#include "viewer/interface/QuelmarU8.h"

TParamInterface::TParamInterface(const InterfaceSwitches& switches, QWidget* parent)
    : QWidget(parent, Qt::Window), m_switches(switches)
{
    setObjectName(QStringLiteral("ParamInterface"));
}
