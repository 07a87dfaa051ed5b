/*
 * A caption-less push button whose look comes from the static paint(): an optional fill in Color()
 * and a one-pixel bevel. CurrentFrame() picks the bevel from the pressed and hover state, which
 * enterEvent and leaveEvent keep.
 */
#include "platform/controls/TJvTransparentButton2.h"

#include "platform/controls/Bevel.h"
#include "platform/controls/TPanel.h"

#include <QPainter>

TJvTransparentButton2::TJvTransparentButton2(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Whatever lies under the zone shows wherever it does not paint.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void TJvTransparentButton2::setTransparent(bool transparent)
{
    // An unchanged value returns early, sparing a repaint.
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    update();
}

QColor TJvTransparentButton2::Color() const
{
    if (m_color.isValid())
        return m_color;
    if (const auto* panel = qobject_cast<const TPanel*>(parentWidget()))
        return panel->Color();
    // Without a parent, the button's own window colour is used.
    return parentWidget() ? parentWidget()->palette().color(QPalette::Window) : palette().color(QPalette::Window);
}

void TJvTransparentButton2::setColor(const QColor& color)
{
    m_color = color;
    update();
}

TJvTransparentButton2::Frame TJvTransparentButton2::CurrentFrame() const
{
    // Pressed wins over hover, and a disabled button under the pointer shows no frame.
    if (isDown())
        return Frame::Sunken;
    if (m_hovered && isEnabled())
        return Frame::Raised;
    return Frame::None;
}

void TJvTransparentButton2::paint(QPainter& painter, const QRect& rect, bool transparent, const QColor& fill, Frame frame)
{
    if (!transparent)
        painter.fillRect(rect, fill);
    // The light and dark colours come from PaintBevel's defaults.
    if (frame != Frame::None)
        PaintBevel(painter, rect, frame == Frame::Sunken ? BevelKind::Lowered : BevelKind::Raised, 1);
}

void TJvTransparentButton2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), m_transparent, Color(), CurrentFrame());
}

void TJvTransparentButton2::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    // Set after the base class handles the event, then repainted to show or drop the raised frame.
    m_hovered = true;
    update();
}

void TJvTransparentButton2::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}
