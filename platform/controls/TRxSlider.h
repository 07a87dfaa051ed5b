#pragma once

#include "platform/controls/Accessible.h"

#include <QImage>
#include <QWidget>

// A horizontal gauge: a ruler picture with a thumb at the value. The main
// window uses it disabled, as a display of the date; it is drawn the same
// whether enabled or not.
class TRxSlider : public QWidget, public TAccessibleControl {
    Q_OBJECT
public:
    explicit TRxSlider(QWidget* parent = nullptr);

    int MinValue() const { return m_min; }
    int MaxValue() const { return m_max; }
    void setRange(int minValue, int maxValue);
    int Increment() const { return m_increment; }
    void setIncrement(int increment) { m_increment = increment; }

    int value() const { return m_value; }
    // Held within MinValue..MaxValue.
    void setValue(int value);
    void setPosition(int value) { setValue(value); }

    // The picture drawn as the ruler; a null image brings back the built-in one.
    void setRuler(const QImage& ruler);
    const QImage& ruler() const { return m_ruler; }
    bool hasOwnRuler() const { return !m_ruler.isNull(); }
    // Reads a Windows bitmap file (whatever its extension) as the ruler.
    // Returns false, keeping the ruler as it was, when it cannot.
    bool loadRuler(const QString& fileName);

    void setColor(const QColor& color);

    // Horizontal span of the thumb's centre, and the thumb's centre for a value.
    static QRect track(const QRect& rect);
    static int thumbCentre(const QRect& rect, int minValue, int maxValue, int value);

    QAccessible::Role AccessibleRole() const override { return QAccessible::Slider; }
    QString AccessibleValue() const override { return QString::number(m_value); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBuiltInRuler(QPainter& painter, const QRect& area) const;

    int m_min = 0, m_max = 100, m_increment = 1, m_value = 0;
    QImage m_ruler;
    QColor m_color;
};
