#include "viewer/windows/QuelmarU7.h"

#include "viewer/data/Tables.h"

TEchelleStrati::TEchelleStrati(const ScaleTable& scale, std::function<void(double)> goToDate, QWidget* parent)
    : QWidget(parent, Qt::Window), m_scale(scale), m_goToDate(std::move(goToDate))
{
    setObjectName(QStringLiteral("EchelleStrati"));
}
