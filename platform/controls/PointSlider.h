#pragma once

#include "platform/controls/Accessible.h"

#include <QWidget>

// A slider with points along its track (one every `increment` from the
// minimum), dragged smoothly to any whole value. Vertical sliders have their
// minimum at the top. The value is kept within minimum .. maximum and
// `Change` is reported only when it really changed.
class TPointSlider : public QWidget, public TAccessibleControl {
    Q_OBJECT
public:
    explicit TPointSlider(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);

    int MinValue() const { return m_min; }
    int MaxValue() const { return m_max; }
    int Increment() const { return m_increment; }
    void setRange(int minimum, int maximum);
    void setIncrement(int increment);
    int Value() const { return m_value; }
    void setValue(int value);

    // Pixel position of a value along the track, and back.
    int positionOf(int value) const;
    int valueAt(int position) const;

    QSize sizeHint() const override;

    QAccessible::Role AccessibleRole() const override { return QAccessible::Slider; }
    QString AccessibleValue() const override { return QString::number(m_value); }

Q_SIGNALS:
    void Change(QObject* Sender);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    int trackStart() const;
    int trackLength() const;
    int along(const QPoint& p) const { return m_orientation == Qt::Vertical ? p.y() : p.x(); }

    Qt::Orientation m_orientation;
    int m_min = 0, m_max = 100, m_increment = 10, m_value = 0;
};
