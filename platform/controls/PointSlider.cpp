/*
 * Draws a slider whose value maps linearly to a pixel position along its track. positionOf and
 * valueAt convert both ways, and painting and the mouse handlers use them. Every change goes
 * through setValue, which clamps, repaints, tells a screen reader and emits Change.
 */
#include "platform/controls/PointSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
constexpr int ThumbLength = 12;
constexpr int ThumbBreadth = 20;
} // namespace

TPointSlider::TPointSlider(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_orientation(orientation)
{
    setCursor(Qt::PointingHandCursor);
    InstallAccessibleControls();
}

void TPointSlider::setRange(int minimum, int maximum)
{
    m_min = minimum;
    // A maximum below the minimum is raised to it. setValue then pulls the current value into the
    // new range and emits Change if that moved it.
    m_max = qMax(minimum, maximum);
    setValue(m_value);
    update();
}

void TPointSlider::setIncrement(int increment)
{
    // At least 1, so the point-drawing loop in paintEvent always advances.
    m_increment = qMax(increment, 1);
    update();
}

void TPointSlider::setValue(int value)
{
    value = qBound(m_min, value, m_max);
    if (value == m_value)
        return;
    m_value = value;
    update();
    NotifyAccessibleValue(this);
    Q_EMIT Change(this);
}

int TPointSlider::trackStart() const
{
    // Half the thumb plus 2 puts the track 8 pixels in, so the thumb at either end stays inside
    // the widget.
    return ThumbLength / 2 + 2;
}

int TPointSlider::trackLength() const
{
    const int extent = m_orientation == Qt::Vertical ? height() : width();
    // At least 1, so positionOf and valueAt never divide by zero in a tiny widget.
    return qMax(extent - 2 * trackStart(), 1);
}

int TPointSlider::positionOf(int value) const
{
    if (m_max == m_min)
        return trackStart();
    // With range 0..100 on a 166-pixel widget the length is 150, so 50 lands at 8 + 75 = 83.
    return trackStart() + int(std::lround(double(value - m_min) * trackLength() / (m_max - m_min)));
}

int TPointSlider::valueAt(int position) const
{
    const double share = double(position - trackStart()) / trackLength();
    // Positions before or past the track clamp to the ends of the range.
    return qBound(m_min, m_min + int(std::lround(share * (m_max - m_min))), m_max);
}

QSize TPointSlider::sizeHint() const
{
    return m_orientation == Qt::Vertical ? QSize(ThumbBreadth + 12, 150) : QSize(150, ThumbBreadth + 12);
}

void TPointSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool vertical = m_orientation == Qt::Vertical;
    const int across = (vertical ? width() : height()) / 2;
    auto at = [&](int along, int acrossPos) { return vertical ? QPoint(acrossPos, along) : QPoint(along, acrossPos); };

    // Sunken groove.
    const QPoint a = at(trackStart(), across), b = at(trackStart() + trackLength(), across);
    p.setPen(QPen(palette().color(QPalette::Dark), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(palette().color(QPalette::Light), 1));
    p.drawLine(a + QPoint(1, 1), b + QPoint(1, 1));

    // Points beside the track.
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::WindowText));
    for (int v = m_min; v <= m_max; v += m_increment)
        p.drawEllipse(QPointF(at(positionOf(v), across + ThumbBreadth / 2 + 3)), 1.5, 1.5);

    // Thumb.
    const QPoint c = at(positionOf(m_value), across);
    const QRect thumb = vertical ? QRect(c.x() - ThumbBreadth / 2, c.y() - ThumbLength / 2, ThumbBreadth, ThumbLength)
                                 : QRect(c.x() - ThumbLength / 2, c.y() - ThumbBreadth / 2, ThumbLength, ThumbBreadth);
    p.setPen(QPen(palette().color(QPalette::Shadow), 1));
    p.setBrush(palette().color(QPalette::Button));
    p.drawRoundedRect(thumb, 2, 2);
}

void TPointSlider::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        setValue(valueAt(along(e->position().toPoint())));
}

void TPointSlider::mouseMoveEvent(QMouseEvent* e)
{
    // Only while the left button is held, so a drag follows the pointer.
    if (e->buttons() & Qt::LeftButton)
        setValue(valueAt(along(e->position().toPoint())));
}
