/*
 * Lays out one frame. The text size follows the area's height, and bands for the date and the
 * model are cut at the top and bottom. The rectangle left between them receives the projection's
 * extent, scaled the same on both axes and centred, with y flipped so that north points up.
 */
#include "viewer/palaeo/PalaeoFrame.h"

#include "viewer/palaeo/PalaeoProjection.h"

#include <algorithm>

PalaeoFrame FrameOf(const QRectF& area, const PalaeoProjection& projection)
{
    PalaeoFrame f;
    f.area = area;
    f.projection = &projection;
    // The height divided by 32, kept between 10 and 28: 640 pixels give 20, 200 give 10 and 1200
    // give 28.
    f.fontPixels = std::clamp(area.height() / 32.0, 10.0, 28.0);
    const double margin = f.fontPixels * 0.6;
    f.top = QRectF(area.left() + margin, area.top(), area.width() - 2 * margin, f.fontPixels * 2.0);
    f.bottom = QRectF(area.left() + margin, area.bottom() - f.fontPixels * 1.7, area.width() - 2 * margin,
                      f.fontPixels * 1.7);
    f.drawing = QRectF(QPointF(area.left() + margin, f.top.bottom()), QPointF(area.right() - margin, f.bottom.top()));
    const QPointF c = f.drawing.center();
    // A very small area can leave bands wider than the room; negative sizes are raised to 0, so
    // the scale comes out 0 rather than negative.
    const double w = std::max(0.0, f.drawing.width()), h = std::max(0.0, f.drawing.height());
    const QSizeF half = projection.halfExtent();
    // The smaller ratio makes the whole extent fit: a map of half extent 2√2 by √2 in 800 by 300
    // pixels gets min(141, 106), so 106 pixels a unit.
    const double scale = std::min(w / (2.0 * half.width()), h / (2.0 * half.height()));
    // The scale is negated on y because projection units go up while pixel rows go down.
    f.toPixels = QTransform(scale, 0.0, 0.0, -scale, c.x(), c.y());
    return f;
}
