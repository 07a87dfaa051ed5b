/*
 * Draws seven-segment characters as polygons, without a widget. segmentsOf gives each character's
 * lit-segment bits, and rowWidth sizes the row so paint can centre it. paint builds seven segment
 * polygons per cell and fills each in the lit or unlit colour.
 */
#include "platform/controls/SevenSegment.h"

#include <QPainter>
#include <QPolygonF>

int SevenSegment::segmentsOf(QChar c)
{
    static const int digits[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    if (c >= u'0' && c <= u'9')
        return digits[c.unicode() - u'0'];
    if (c == u'-')
        return 0x40;
    return 0;
}

qreal SevenSegment::rowWidth(const SevenSegmentStyle& style, int count)
{
    // Default style, four digits: 4 × 16 + 3 × 5 = 79.
    return count <= 0 ? 0 : count * style.digitWidth + (count - 1) * style.spacing;
}

namespace {

// A segment along the line from p to q, `t` thick, shortened by `gap` at
// both ends so that neighbours do not touch.
QPolygonF segment(QPointF p, QPointF q, qreal t, qreal gap, bool bevelled)
{
    // Segments are told apart by their ends having equal y; every call in paint passes a
    // horizontal or vertical pair.
    const bool horizontal = qFuzzyCompare(p.y(), q.y());
    const qreal h = t / 2;
    if (horizontal) {
        const qreal x0 = p.x() + gap, x1 = q.x() - gap, y = p.y();
        if (bevelled)
            return QPolygonF({{x0, y}, {x0 + h, y - h}, {x1 - h, y - h}, {x1, y}, {x1 - h, y + h}, {x0 + h, y + h}});
        return QPolygonF({{x0, y - h}, {x1, y - h}, {x1, y + h}, {x0, y + h}});
    }
    const qreal y0 = p.y() + gap, y1 = q.y() - gap, x = p.x();
    if (bevelled)
        return QPolygonF({{x, y0}, {x + h, y0 + h}, {x + h, y1 - h}, {x, y1}, {x - h, y1 - h}, {x - h, y0 + h}});
    return QPolygonF({{x - h, y0}, {x + h, y0}, {x + h, y1}, {x - h, y1}});
}

} // namespace

void SevenSegment::paint(QPainter& painter, const QRectF& area, const QString& text, const SevenSegmentStyle& style)
{
    const qreal t = style.lineWidth;
    const qreal w = style.digitWidth, hgt = style.digitHeight;
    qreal x = area.left() + (area.width() - rowWidth(style, int(text.size()))) / 2;
    const qreal top = area.top() + (area.height() - hgt) / 2;
    // At least half a pixel; the default 3-pixel line gives 0.75.
    const qreal gap = qMax<qreal>(0.5, t / 4);

    // Saved and restored so the caller's pen, brush and hints survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (QChar c : text) {
        // The ends are inset by half a line width so the strokes stay inside the digit cell.
        const qreal l = x + t / 2, r = x + w - t / 2;
        const qreal y0 = top + t / 2, ym = top + hgt / 2, y1 = top + hgt - t / 2;
        const QPolygonF segs[7] = {
            segment({l, y0}, {r, y0}, t, gap, style.bevelled), // a
            segment({r, y0}, {r, ym}, t, gap, style.bevelled), // b
            segment({r, ym}, {r, y1}, t, gap, style.bevelled), // c
            segment({l, y1}, {r, y1}, t, gap, style.bevelled), // d
            segment({l, ym}, {l, y1}, t, gap, style.bevelled), // e
            segment({l, y0}, {l, ym}, t, gap, style.bevelled), // f
            segment({l, ym}, {r, ym}, t, gap, style.bevelled), // g
        };
        const int mask = segmentsOf(c);
        for (int s = 0; s < 7; ++s) {
            // Bit s matches segs[s], which is listed in a..g order.
            painter.setBrush(mask & (1 << s) ? style.lit : style.unlit);
            painter.drawPolygon(segs[s]);
        }
        x += w + style.spacing;
    }
    painter.restore();
}
