#pragma once

#include "platform/controls/Accessible.h"

#include <QWidget>

// A one-line text drawn as lit dots on a dark matrix, like a station's
// departure board. Disabled, no dot is lit.
class TLMDLEDLabel : public QWidget, public TAccessibleControl {
    Q_OBJECT
public:
    explicit TLMDLEDLabel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The number of characters the width is laid out for, so that the
    // letters keep their size when the caption grows; 0 for the caption's own.
    int CharCount() const { return m_charCount; }
    void setCharCount(int chars);
    void setColors(const QColor& background, const QColor& lit, const QColor& unlit);

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleValue() const override { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_caption;
    int m_charCount = 0;
    QColor m_background, m_lit, m_unlit;
};
