#pragma once

#include "viewer/palaeo/ProjectedShape.h"
#include "viewer/palaeo/SphereMaths.h"

#include <QPainterPath>
#include <QSizeF>
#include <optional>

// A way of drawing the sphere in a plane: the globe seen from afar or the
// flat map of the whole world. Its units are its own, centred on (0, 0) with
// y up (north); a picture scales them so that the extent fits its drawing
// area. Every layer of the palaeogeographic picture draws through the one
// projection of the picture, so that what it adds lands on the continents.
class PalaeoProjection {
public:
    virtual ~PalaeoProjection() = default;

    // Half the width and half the height of what the projection draws.
    virtual QSizeF halfExtent() const = 0;
    // The edge of what is drawn (the globe's rim, the map's ellipse), closed.
    virtual QPainterPath outline() const = 0;

    // Appends a ring (closed: the last point joins the first) or a line of
    // unit vectors, as areas to fill and lines to stroke (see ProjectedShape).
    virtual void project(const Vec3* points, int count, bool closed, ProjectedShape& out) const = 0;
    // Where a point of the sphere is drawn; none when it is out of sight.
    virtual std::optional<QPointF> projectPoint(const Vec3& point) const = 0;

    // Whether projected areas may run past the outline (and are to be clipped
    // to it), and whether a point of the plane is inside the outline.
    virtual bool areasPassOutline() const = 0;
    virtual bool inOutline(QPointF point) const = 0;

    // Two projections with equal keys draw every point at the same place:
    // what was projected through one serves for the other.
    struct Key {
        int kind;
        double lat, lon;
        bool operator==(const Key&) const = default;
    };
    virtual Key key() const = 0;
};
