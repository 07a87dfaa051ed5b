/*
 * Draws the legend of the shown mark layers in a rounded box at the lower right of the drawing.
 * Each paint rebuilds the texts and colours from the layers, sizes the box from the widest text,
 * then draws one dot and one line of text per layer.
 */
#include "viewer/palaeo/LegendLayer.h"

#include "viewer/palaeo/MarkLayer.h"
#include "viewer/palaeo/PalaeoFrame.h"
#include "viewer/palaeo/PalaeoStyle.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

LegendLayer::LegendLayer(std::vector<const MarkLayer*> layers)
    : m_layers(std::move(layers))
{
}

void LegendLayer::paint(QPainter& painter, const PalaeoFrame& frame)
{
    m_lines.clear();
    std::vector<QColor> colours;
    for (const MarkLayer* layer : m_layers) {
        // Skipping hidden layers keeps m_lines and colours aligned with each other, but not with
        // m_layers.
        if (!layer->shown())
            continue;
        const QString said = layer->legendText();
        // An empty legend text leaves just the layer name; otherwise the name and the text are
        // joined through a translatable pattern.
        m_lines.push_back(said.isEmpty() ? layer->name() : QCoreApplication::translate("LayerTexts", "%1 : %2").arg(layer->name(), said));
        colours.push_back(layer->colour());
    }
    // When no layer is shown, nothing is drawn and lines() returns an empty list.
    if (m_lines.empty())
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter.font();
    // Three quarters of the frame's font size, never under 9 pixels: 16 gives 12, and 10 gives 7,
    // raised to 9.
    font.setPixelSize(std::max(9, int(frame.fontPixels * 0.75)));
    font.setBold(false);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height() * 1.15;
    const double dot = metrics.height() * 0.3;
    double width = 0.0;
    for (const QString& text : m_lines)
        width = std::max(width, metrics.horizontalAdvance(text));
    const double pad = metrics.height() * 0.4;
    // The width is the padding on both sides, the dot's diameter, a gap of one pad and the widest
    // text; the height is the padding plus one line step per entry.
    const QSizeF size(pad * 2 + dot * 2 + pad + width, pad * 2 + line * double(m_lines.size()));
    // The box is anchored so that its right and bottom edges lie on those of the drawing.
    const QRectF box(frame.drawing.right() - size.width(), frame.drawing.bottom() - size.height(), size.width(),
                     size.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(PalaeoStyle::MessageBack);
    painter.drawRoundedRect(box, pad, pad);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const double top = box.top() + pad + line * double(i);
        // The dot's outline is a much darker shade of its fill.
        painter.setPen(PalaeoStyle::CosmeticPen(colours[i].darker(250), 1.0));
        painter.setBrush(colours[i]);
        painter.drawEllipse(QPointF(box.left() + pad + dot, top + line / 2.0), dot, dot);
        painter.setPen(PalaeoStyle::Text);
        painter.drawText(QRectF(box.left() + pad * 2 + dot * 2, top, width + pad, line),
                         Qt::AlignLeft | Qt::AlignVCenter, m_lines[i]);
    }
    painter.restore();
}
