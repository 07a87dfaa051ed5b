/*
 * Keeps a caption, a character count and three colours, and repaints whenever any of them or the
 * enabled state changes; painting fills the background and hands the dots to DotMatrix::paint.
 */
#include "platform/controls/TLMDLEDLabel.h"

#include "platform/controls/Colors.h"
#include "platform/controls/DotMatrix.h"

#include <QEvent>
#include <QPainter>

TLMDLEDLabel::TLMDLEDLabel(QWidget* parent)
    : QWidget(parent), m_background(clTeal), m_lit(clAqua), m_unlit(clTeal.darker(115))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibleControls();
}

void TLMDLEDLabel::setCaption(const QString& caption)
{
    // An unchanged caption returns early, so neither a repaint nor an accessibility notice goes
    // out for it.
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    NotifyAccessibleValue(this);
}

void TLMDLEDLabel::setCharCount(int chars)
{
    m_charCount = chars;
    update();
}

void TLMDLEDLabel::setColors(const QColor& background, const QColor& lit, const QColor& unlit)
{
    m_background = background;
    m_lit = lit;
    m_unlit = unlit;
    update();
}

void TLMDLEDLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    // The matrix area is inset three pixels on the left and two on the right, and the enabled
    // state is passed through to the drawing.
    DotMatrix::paint(painter, rect().adjusted(3, 0, -2, 0), m_caption, m_charCount, isEnabled(), m_lit, m_unlit);
}

void TLMDLEDLabel::changeEvent(QEvent* event)
{
    // The enabled state reaches the painting, so a change of it asks for a repaint before the base
    // class handles the event.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
