#pragma once

#include "platform/controls/Accessible.h"
#include "platform/controls/SevenSegment.h"

#include <QWidget>

// A number on seven-segment digits, as on a rack instrument: a fixed count of
// digits, leading zeros shown or blank, lit and unlit segments.
class TLEDDisplay : public QWidget, public TAccessibleControl {
    Q_OBJECT
public:
    explicit TLEDDisplay(QWidget* parent = nullptr);

    int NumDigits() const { return m_numDigits; }
    void setNumDigits(int digits);
    bool LeadingZero() const { return m_leadingZero; }
    void setLeadingZero(bool on);
    // The separator shown before fraction digits; kept for the design, as the
    // displays of this program show whole numbers only.
    QChar DecSeparator() const { return m_decSeparator; }
    void setDecSeparator(QChar c) { m_decSeparator = c; }

    SevenSegmentStyle& style() { return m_style; }
    const SevenSegmentStyle& style() const { return m_style; }
    void setDigitHeight(int h);
    void setDigitWidth(int w);
    void setDigitLineWidth(int w);
    void setBevelled(bool on);
    void setColors(const QColor& background, const QColor& lit, const QColor& unlit);

    qint64 value() const { return m_value; }
    void setValue(qint64 value);
    // The digits as shown, e.g. "0042" (a minus sign takes the first digit).
    QString text() const;

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleValue() const override { return text(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_numDigits = 4;
    bool m_leadingZero = true;
    QChar m_decSeparator = u',';
    qint64 m_value = 0;
    QColor m_background;
    SevenSegmentStyle m_style;
};
