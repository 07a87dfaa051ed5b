#pragma once

#include <QColor>
#include <QPen>

// The colours of the palaeogeographic picture, and its pen.
namespace PalaeoStyle {

inline const QColor Background(0x1e, 0x2a, 0x35);
inline const QColor Ocean(0x4f, 0x82, 0xad);
// The globe of a date the model does not cover: no sea and no land that
// could be taken for the Earth of that date.
inline const QColor Plain(0x6e, 0x76, 0x7e);
inline const QColor Land(0xd9, 0xc3, 0x8a);
inline const QColor Coast(0x5c, 0x43, 0x1e);
inline const QColor Graticule(255, 255, 255, 80);
inline const QColor Rim(0xb8, 0xc8, 0xd6);
inline const QColor Text(0xea, 0xef, 0xf3);
inline const QColor MessageBack(0x1e, 0x2a, 0x35, 215);

// A pen as wide in pixels whatever the painter's transform, with round ends.
inline QPen CosmeticPen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

} // namespace PalaeoStyle
