#pragma once

#include "viewer/palaeo/PalaeoProjection.h"
#include "viewer/palaeo/ProjectedShape.h"
#include "viewer/palaeo/SphereMaths.h"

#include <vector>

// The whole world on a flat map, Mollweide's equal-area projection: an
// ellipse 2√2 wide on each side of the centre and √2 high, longitude 0 in the
// middle, y up (north).

// The map point of a latitude and longitude (degrees). Longitudes beyond
// ±180 land outside the ellipse, where pieces cut at the map's edge continue.
QPointF Mollweide(double latDeg, double lonDeg);

// The outline of the map, a point every `stepDeg` degrees of the ellipse.
std::vector<QPointF> MollweideOutline(double stepDeg = 2.0);

// Appends a ring (closed) or line of unit vectors as drawn on the map. A ring
// that crosses the edge meridian (±180°) gives areas that run past the
// ellipse on either side: clip the drawing to MollweideOutline(). A ring
// round a pole is closed along that pole. Lines are cut at the edge meridian.
void ProjectOnMap(const Vec3* points, int count, bool closed, ProjectedShape& out);

// The flat map as the projection of a picture. Areas cut at the edge
// meridian run past the ellipse: the picture clips them to its outline.
class MapProjection : public PalaeoProjection {
public:
    QSizeF halfExtent() const override;
    QPainterPath outline() const override;
    void project(const Vec3* points, int count, bool closed, ProjectedShape& out) const override
    {
        ProjectOnMap(points, count, closed, out);
    }
    std::optional<QPointF> projectPoint(const Vec3& point) const override;
    bool areasPassOutline() const override { return true; }
    bool inOutline(QPointF p) const override;
    Key key() const override { return {1, 0.0, 0.0}; }
};
