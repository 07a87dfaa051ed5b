/*
 * A value clamped to a range is shown as a thumb over a ruler, either an image set or loaded from
 * a BMP file or ticks drawn from the range. track and thumbCentre are static, so the same geometry
 * can be computed without a widget, and paintEvent uses them to place both ruler and thumb.
 * Setters repaint, and a change of value also notifies accessibility.
 */
#include "platform/controls/TRxSlider.h"

#include "common/RegularFile.h"
#include "platform/controls/Bevel.h"
#include "platform/controls/Colors.h"

#include <QPainter>

namespace {
constexpr int kEdge = 1;       // the lowered frame
constexpr int kThumbHalf = 6;  // half the width of the thumb's pointers
} // namespace

TRxSlider::TRxSlider(QWidget* parent) : QWidget(parent), m_color(clTeal)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    InstallAccessibleControls();
}

void TRxSlider::setRange(int minValue, int maxValue)
{
    m_min = minValue;
    // A reversed range collapses to the single value minValue, and the current value is clamped
    // again into the new range.
    m_max = qMax(minValue, maxValue);
    setValue(m_value);
    // Needed because setValue returns early when clamping leaves the value unchanged, even though
    // the range drawn has moved.
    update();
}

void TRxSlider::setValue(int value)
{
    value = qBound(m_min, value, m_max);
    if (value == m_value)
        return;
    m_value = value;
    update();
    NotifyAccessibleValue(this);
}

void TRxSlider::setRuler(const QImage& ruler)
{
    m_ruler = ruler;
    update();
}

bool TRxSlider::loadRuler(const QString& fileName)
{
    // A data file, read as every data file is.
    const QByteArray bytes = ReadRegularFile(fileName, DataFileMaxBytes).bytes;
    // A file that does not begin with the BMP signature is refused before decoding, and the ruler
    // stays as it was.
    if (!bytes.startsWith("BM"))
        return false;
    QImage image;
    if (!image.loadFromData(bytes, "BMP") || image.isNull())
        return false;
    setRuler(image);
    return true;
}

void TRxSlider::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QRect TRxSlider::track(const QRect& rect)
{
    // The track leaves out the frame and half a thumb on each side, so a thumb at either end still
    // fits; a 200-pixel-wide widget gives a track starting at x=7, 186 wide.
    return rect.adjusted(kEdge + kThumbHalf, kEdge, -(kEdge + kThumbHalf), -kEdge);
}

int TRxSlider::thumbCentre(const QRect& rect, int minValue, int maxValue, int value)
{
    const QRect t = track(rect);
    // An empty range puts the thumb at the track's left end rather than dividing by zero.
    if (maxValue <= minValue)
        return t.left();
    const double f = double(qBound(minValue, value, maxValue) - minValue) / double(maxValue - minValue);
    // With range 0..100, value 50 and a track at x=7 that is 186 wide: f = 0.5, then 0.5×185 + 0.5
    // gives 93, so the centre is at 100.
    return t.left() + int(f * (t.width() - 1) + 0.5);
}

void TRxSlider::paintBuiltInRuler(QPainter& painter, const QRect& area) const
{
    // Ticks every hundred units, taller every thousand, on the panel colour.
    painter.setPen(QColor(0, 0, 0));
    const int span = m_max - m_min;
    if (span <= 0)
        return;
    // Truncating division rounds a positive minimum down (150 gives 100, which the skip below
    // drops) and a negative one up (-150 gives -100), so either way the loop reaches the first
    // hundred in range.
    const int first = (m_min / 100) * 100;
    for (int v = first; v <= m_max; v += 100) {
        if (v < m_min)
            continue;
        const int x = area.left() + int(double(v - m_min) / span * (area.width() - 1) + 0.5);
        // Ticks on multiples of 1000 are half the area's height, and all others a quarter.
        const int h = v % 1000 == 0 ? area.height() / 2 : area.height() / 4;
        painter.drawLine(x, area.center().y() - h / 2, x, area.center().y() + h / 2);
    }
    painter.drawLine(area.left(), area.center().y(), area.right(), area.center().y());
}

void TRxSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    PaintBevel(painter, rect(), BevelKind::Lowered, kEdge);
    const QRect t = track(rect());
    if (m_ruler.isNull()) {
        // The built-in ruler takes the track less six pixels at the top and bottom.
        paintBuiltInRuler(painter, t.adjusted(0, 6, 0, -6));
    } else {
        // The picture spans the thumb's travel, at its own height if it fits.
        const int h = qMin(m_ruler.height(), t.height());
        painter.drawImage(QRect(t.left(), t.top() + (t.height() - h) / 2, t.width(), h), m_ruler);
    }

    const int x = thumbCentre(rect(), m_min, m_max, m_value);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(clAqua);
    // The +0.5 puts the thumb on a pixel centre for the one-pixel line drawn with antialiasing;
    // bottom is one past the track's last row.
    const qreal top = t.top(), bottom = t.bottom() + 1, cx = x + 0.5;
    // Two triangles 12 wide and 9 tall point inward from the track's top and bottom, joined by a
    // line between their tips.
    painter.drawPolygon(QPolygonF({{cx - kThumbHalf, top}, {cx + kThumbHalf, top}, {cx, top + 9}}));
    painter.drawPolygon(QPolygonF({{cx - kThumbHalf, bottom}, {cx + kThumbHalf, bottom}, {cx, bottom - 9}}));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(cx, top + 9), QPointF(cx, bottom - 9));
}
