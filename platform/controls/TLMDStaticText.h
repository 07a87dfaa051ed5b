#pragma once

#include "platform/controls/Accessible.h"

#include <QWidget>

// A caption with a sunken 3D look: the text seems pressed into the panel
// behind it (a light copy one pixel down and right, under the text).
class TLMDStaticText : public QWidget, public TAccessibleControl {
    Q_OBJECT
public:
    explicit TLMDStaticText(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setText(const QString& text) { setCaption(text); }
    QString text() const { return m_caption; }
    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    void setTextColor(const QColor& color);

    static void paint(QPainter& painter, const QRect& rect, const QString& caption, const QFont& font,
                      Qt::Alignment alignment, const QColor& text, const QColor& light);

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleValue() const override { return m_caption; }
    QString AccessibleDefaultName() const override { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor m_textColor;
};
