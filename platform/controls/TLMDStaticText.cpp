/*
 * Draws the caption twice, first a white copy one pixel down and right and then the text colour
 * over it; a caption change repaints and notifies accessibility only when the text differs.
 */
#include "platform/controls/TLMDStaticText.h"

#include <QPainter>

TLMDStaticText::TLMDStaticText(QWidget* parent) : QWidget(parent), m_textColor(64, 64, 64)
{
    InstallAccessibleControls();
}

void TLMDStaticText::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    NotifyAccessibleValue(this);
}

void TLMDStaticText::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TLMDStaticText::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void TLMDStaticText::paint(QPainter& painter, const QRect& rect, const QString& caption, const QFont& font,
                           Qt::Alignment alignment, const QColor& text, const QColor& light)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(light);
    // The light copy goes first so that the text covers all of it but its lower right edge.
    painter.drawText(rect.translated(1, 1), int(alignment), caption);
    painter.setPen(text);
    painter.drawText(rect, int(alignment), caption);
    painter.restore();
}

void TLMDStaticText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Disabled, the text turns grey while the white copy stays; the rectangle gives up a pixel on
    // each side and at the bottom, which keeps the shifted copy inside the widget.
    paint(painter, rect().adjusted(1, 0, -1, -1), m_caption, font(), m_alignment,
          isEnabled() ? m_textColor : QColor(150, 150, 150), QColor(255, 255, 255));
}
