/*
 * Draws bevelled frames inside a rectangle, one pixel ring at a time.
 */
#include "platform/controls/Bevel.h"

#include <QPainter>

QRect PaintBevel(QPainter& painter, const QRect& rect, BevelKind kind, int width, const QColor& light, const QColor& dark)
{
    if (kind == BevelKind::None || width <= 0)
        return rect;
    const QColor topLeft = kind == BevelKind::Raised ? light : dark;
    const QColor bottomRight = kind == BevelKind::Raised ? dark : light;
    QRect r = rect;
    // Each pass draws a one-pixel ring and shrinks by a pixel on every side. Bottom and right are
    // drawn last, so those corners take the bottom-right colour. Width 2 on a 10x10 rect returns
    // 6x6, and a rect down to 1 pixel stops early.
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}
