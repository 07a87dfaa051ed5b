/*
 * Draws a round button through the static paint, which paintEvent feeds with the widget's text,
 * font, colour and pressed state, and limits clicks to the ellipse inscribed in the widget.
 */
#include "platform/controls/TLMDShapeButton.h"

#include "platform/controls/Colors.h"

#include <QPainter>

TLMDShapeButton::TLMDShapeButton(QWidget* parent) : QAbstractButton(parent), m_color(clBtnFace)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void TLMDShapeButton::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TLMDShapeButton::paint(QPainter& painter, const QRect& rect, const QString& caption, const QFont& font,
                            const QColor& face, bool down, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Inset by one pixel so the one-pixel outline stays inside the widget's rectangle.
    const QRectF disc = QRectF(rect).adjusted(1, 1, -1, -1);
    QLinearGradient edge(disc.topLeft(), disc.bottomRight());
    // The rim runs light at top left to dark at bottom right, and the two ends swap when down, so
    // the disc looks raised or sunk.
    edge.setColorAt(0, down ? QColor(110, 110, 110) : QColor(255, 255, 255));
    edge.setColorAt(1, down ? QColor(255, 255, 255) : QColor(110, 110, 110));
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.setBrush(edge);
    painter.drawEllipse(disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    // The face covers the rim except for a band 2.5 pixels wide.
    painter.drawEllipse(disc.adjusted(2.5, 2.5, -2.5, -2.5));
    painter.setFont(font);
    painter.setPen(enabled ? QColor(Qt::black) : QColor(128, 128, 128));
    painter.drawText(disc.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, caption);
    painter.restore();
}

void TLMDShapeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect(), text(), font(), m_color, isDown(), isEnabled());
}

bool TLMDShapeButton::hitButton(const QPoint& pos) const
{
    // Only the disc answers, not the corners of its square.
    const QPointF c = QRectF(rect()).center();
    const qreal rx = width() / 2.0, ry = height() / 2.0;
    // Each pixel is tested at its centre (the +0.5) and scaled to the unit circle; for a 20×20
    // button, pixel (0,0) gives dx = dy = -0.95 and a sum of 1.805, above 1, so the corner misses.
    const qreal dx = (pos.x() + 0.5 - c.x()) / rx, dy = (pos.y() + 0.5 - c.y()) / ry;
    return dx * dx + dy * dy <= 1.0;
}
