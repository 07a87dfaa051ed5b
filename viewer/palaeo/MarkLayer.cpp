#include "viewer/palaeo/MarkLayer.h"

#include "viewer/palaeo/PalaeoFrame.h"
#include "viewer/palaeo/PalaeoStyle.h"

#include <QPainter>
#include <QPainterPath>

MarkLayer::MarkLayer(QString id, QString name, QColor colour)
    : m_id(std::move(id))
    , m_name(std::move(name))
    , m_colour(colour)
{
}

void MarkLayer::paint(QPainter& painter, const PalaeoFrame& frame)
{
    if (!m_shown) {
        hidden();
        return;
    }
    painter.save();
    paintShown(painter, frame);
    painter.restore();
}

void MarkLayer::drawDot(QPainter& painter, QPointF at, double radius) const
{
    painter.setPen(PalaeoStyle::CosmeticPen(m_colour.darker(250), 1.0));
    painter.setBrush(m_colour);
    painter.drawEllipse(at, radius, radius);
}

void MarkLayer::drawLabel(QPainter& painter, QPointF at, double offset, const QString& text, double fontPixels)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(9, int(fontPixels * 0.8)));
    QPainterPath path;
    path.addText(at + QPointF(offset + 2.0, fontPixels * 0.3), font, text);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x1e, 0x2a, 0x35, 190), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PalaeoStyle::Text);
    painter.drawPath(path);
}
