/*
 * The shared drawing of a layer the user turns on and off. paint() checks the shown flag: when off
 * it calls hidden() and draws nothing; when on it calls the subclass's paintShown() between a save
 * and a restore of the painter. drawDot() and drawLabel() are helpers for paintShown(), and
 * drawLabel() records placed labels in `taken` through PlaceLabel.
 */
#include "viewer/palaeo/MarkLayer.h"

#include "viewer/palaeo/LabelPlacement.h"
#include "viewer/palaeo/PalaeoFrame.h"
#include "viewer/palaeo/PalaeoStyle.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

MarkLayer::MarkLayer(QString id, QString name, QColor colour)
    : m_id(std::move(id))
    , m_name(std::move(name))
    , m_colour(colour)
{
}

QString MarkLayer::name() const
{
    // The name is kept untranslated and translated at each call, under the same "MarkLayer"
    // context as its QT_TRANSLATE_NOOP mark.
    return QCoreApplication::translate("MarkLayer", m_name.toUtf8().constData());
}

void MarkLayer::paint(QPainter& painter, const PalaeoFrame& frame)
{
    if (!m_shown) {
        hidden();
        return;
    }
    // Pens, brushes and fonts set by the subclass stay inside this layer and do not reach later
    // layers or the picture's texts.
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

void MarkLayer::drawLabel(QPainter& painter, QPointF at, double offset, const QString& text, double fontPixels,
                          const QRectF& area, std::vector<QRectF>& taken)
{
    QFont font = painter.font();
    // Labels use 80% of the frame's text size but never less than 9 pixels: 10 gives 8, raised to
    // 9; 20 gives 16.
    font.setPixelSize(std::max(9, int(fontPixels * 0.8)));
    const QFontMetricsF metrics(font);
    // The text starts past the dot by `offset` plus a gap of 2 pixels, with its baseline 0.3 of
    // the size below the point.
    const QPointF right = at + QPointF(offset + 2.0, fontPixels * 0.3);
    // The text's box with its halo of one pixel.
    const QRectF box(right.x() - 1.0, right.y() - metrics.ascent() - 1.0, metrics.horizontalAdvance(text) + 2.0,
                     metrics.height() + 2.0);
    // With no free room the label is left out.
    const std::optional<QRectF> placed = PlaceLabel(box, at.x(), area, taken);
    if (!placed)
        return;
    // Only the left edge comes from the placed box, plus 1 to skip its halo margin; the baseline
    // stays beside the point.
    const QPointF base(placed->left() + 1.0, right.y());
    painter.setFont(font);
    // A dark halo drawn as the text shifted round it: glyphs from the
    // painter's cache, where outlines of the text would cost far more.
    painter.setPen(QColor(0x1e, 0x2a, 0x35, 200));
    for (const QPointF& shift : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        painter.drawText(base + shift, text);
    painter.setPen(PalaeoStyle::Text);
    painter.drawText(base, text);
}
