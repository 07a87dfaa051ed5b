/*
 * Paints a coloured rectangle, then an outer and an inner bevel through PaintBevel, and a
 * word-wrapped caption centred in what remains; innerRect adds the bevel width once for each bevel
 * that is not None, without painting.
 */
#include "platform/controls/TPanel.h"

#include "platform/controls/Colors.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent) : QWidget(parent), m_color(clBtnFace)
{
    InstallAccessibleControls();
}

void TPanel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TPanel::setAccessibleValue(const QString& value)
{
    // The accessible value is kept apart from the caption; only a real change is announced, and
    // nothing is repainted for it.
    if (value == m_accessibleValue)
        return;
    m_accessibleValue = value;
    NotifyAccessibleValue(this);
}

void TPanel::setBevels(BevelKind outer, BevelKind inner, int width)
{
    m_outer = outer;
    m_inner = inner;
    m_bevelWidth = width;
    update();
}

QRect TPanel::innerRect() const
{
    int inset = 0;
    if (m_outer != BevelKind::None)
        inset += m_bevelWidth;
    if (m_inner != BevelKind::None)
        inset += m_bevelWidth;
    // With a raised outer bevel, no inner one and width 1, the inset is 1, so a 100×40 panel gives
    // a 98×38 rectangle at (1,1).
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    QRect r = PaintBevel(painter, rect(), m_outer, m_bevelWidth);
    r = PaintBevel(painter, r, m_inner, m_bevelWidth);
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, m_caption);
    }
}
