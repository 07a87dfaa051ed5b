#include "viewer/palaeo/MarkLayer.h"

#include "viewer/palaeo/PalaeoFrame.h"
#include "viewer/palaeo/PalaeoStyle.h"

#include <QCoreApplication>
#include <QPainter>

MarkLayer::MarkLayer(QString id, QString name, QColor colour)
    : m_id(std::move(id))
    , m_name(std::move(name))
    , m_colour(colour)
{
}

QString MarkLayer::name() const
{
    return QCoreApplication::translate("MarkLayer", m_name.toUtf8().constData());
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
    painter.setFont(font);
    const QPointF base = at + QPointF(offset + 2.0, fontPixels * 0.3);
    // A dark halo drawn as the text shifted round it: glyphs from the
    // painter's cache, where outlines of the text would cost far more.
    painter.setPen(QColor(0x1e, 0x2a, 0x35, 200));
    for (const QPointF& shift : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        painter.drawText(base + shift, text);
    painter.setPen(PalaeoStyle::Text);
    painter.drawText(base, text);
}
