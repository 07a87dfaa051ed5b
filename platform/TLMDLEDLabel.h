#pragma once

#include <QWidget>

// A one-line text drawn as lit dots on a dark matrix, like a station's
// departure board. Disabled, no dot is lit.
class TLMDLEDLabel : public QWidget {
    Q_OBJECT
public:
    explicit TLMDLEDLabel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setColors(const QColor& background, const QColor& lit, const QColor& unlit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_caption;
    QColor m_background, m_lit, m_unlit;
};
