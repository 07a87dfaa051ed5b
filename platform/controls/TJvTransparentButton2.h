#pragma once

#include <QAbstractButton>

// A click zone without caption, laid over a picture: transparent, it draws no
// background and the picture shows through; opaque, it fills its rectangle
// with its colour. It draws a raised frame while the pointer is over it and a
// sunken one while it is pressed, shows the pointing hand, and does not stay
// down (a plain push button).
class TJvTransparentButton2 : public QAbstractButton {
    Q_OBJECT
public:
    enum class Frame { None, Raised, Sunken };

    explicit TJvTransparentButton2(QWidget* parent = nullptr);

    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // The fill colour when opaque. Without a colour of its own the zone takes
    // its parent's (the colour of a panel, else the parent's background).
    QColor Color() const;
    void setColor(const QColor& color);
    bool ParentColor() const { return !m_color.isValid(); }

    // The frame drawn now: sunken while pressed, raised while hovered.
    Frame CurrentFrame() const;

    static void paint(QPainter& painter, const QRect& rect, bool transparent, const QColor& fill, Frame frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_transparent = true;
    bool m_hovered = false;
    QColor m_color; // invalid: the parent's
};
