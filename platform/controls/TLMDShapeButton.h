#pragma once

#include <QAbstractButton>

// A round push button with a caption: a raised disc that sinks while
// pressed.
class TLMDShapeButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TLMDShapeButton(QWidget* parent = nullptr);

    QColor Color() const { return m_color; }
    void setColor(const QColor& color);

    // Draws the disc filling `rect`, sunken when `down`.
    static void paint(QPainter& painter, const QRect& rect, const QString& caption, const QFont& font,
                      const QColor& face, bool down, bool enabled);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QColor m_color;
};
