/*
 * Shows a whole number on seven-segment digits. Setters store into the style or fields and
 * repaint, and text() formats the value to the fixed digit count. paintEvent fills the background
 * and hands that text to SevenSegment::paint.
 */
#include "platform/controls/TLEDDisplay.h"

#include "platform/controls/Colors.h"

#include <QPainter>

TLEDDisplay::TLEDDisplay(QWidget* parent) : QWidget(parent), m_background(Qt::black)
{
    // Every paint fills the whole rect first, so the toolkit need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibleControls();
}

void TLEDDisplay::setNumDigits(int digits)
{
    // Clamped to 1..20, so room in text() is never negative; one digit and a negative value show
    // just "-".
    m_numDigits = qBound(1, digits, 20);
    update();
}

void TLEDDisplay::setLeadingZero(bool on)
{
    m_leadingZero = on;
    update();
}

void TLEDDisplay::setDigitHeight(int h)
{
    m_style.digitHeight = h;
    update();
}

void TLEDDisplay::setDigitWidth(int w)
{
    m_style.digitWidth = w;
    update();
}

void TLEDDisplay::setDigitLineWidth(int w)
{
    m_style.lineWidth = w;
    update();
}

void TLEDDisplay::setBevelled(bool on)
{
    m_style.bevelled = on;
    update();
}

void TLEDDisplay::setColors(const QColor& background, const QColor& lit, const QColor& unlit)
{
    m_background = background;
    m_style.lit = lit;
    m_style.unlit = unlit;
    update();
}

void TLEDDisplay::setValue(qint64 value)
{
    // Only a real change repaints and is announced.
    if (value == m_value)
        return;
    m_value = value;
    update();
    NotifyAccessibleValue(this);
}

QString TLEDDisplay::text() const
{
    QString digits = QString::number(m_value);
    if (m_value < 0)
        digits.remove(0, 1); // the sign goes back in front below
    // Value -42 on 4 digits gives "42" and room 3, then "042" with leading zeros, then "-042". A
    // value of 12345 becomes "2345".
    const int room = m_numDigits - (m_value < 0 ? 1 : 0);
    // Too many digits for the display: keep the lowest ones, as a counter does.
    QString body = digits.size() > room ? digits.right(room) : digits;
    body = body.rightJustified(room, m_leadingZero ? u'0' : u' ');
    if (m_value < 0)
        body.prepend(u'-');
    return body;
}

void TLEDDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    SevenSegment::paint(painter, rect(), text(), m_style);
}
