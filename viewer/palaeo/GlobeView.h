#pragma once

#include "viewer/palaeo/PalaeoProjection.h"
#include "viewer/palaeo/ProjectedShape.h"
#include "viewer/palaeo/SphereMaths.h"

#include <optional>

// The globe seen from far away above a centre point (orthographic view), on a
// disc of radius 1: x to the right (east at the centre), y up (north at the
// centre). Only the hemisphere facing the viewer is seen.
class GlobeView {
public:
    explicit GlobeView(double centreLatDeg = 0.0, double centreLonDeg = 0.0);

    double centreLat() const { return m_lat; }
    double centreLon() const { return m_lon; }
    const Vec3& centre() const { return m_centre; }

    // (x, y) on the disc and the height towards the viewer: seen when >= 0.
    Vec3 toView(const Vec3& p) const
    {
        return {Dot(m_east, p), Dot(m_north, p), Dot(m_centre, p)};
    }
    // The point of the sphere seen at (x, y); none outside the disc.
    std::optional<Vec3> pointAt(double x, double y) const;

    // The view after a drag of (dx, dy) disc radii (y up): the globe follows the
    // hand, one radius of drag turning it one radian; the centre latitude stops
    // at the poles.
    GlobeView draggedBy(double dx, double dy) const;

private:
    double m_lat, m_lon;
    Vec3 m_centre, m_east, m_north;
};

// Appends the visible part of a ring (closed: the last point joins the first)
// or of a line of unit vectors. A ring that goes behind the globe is closed
// along the rim of the disc; the area filled is the smaller of the ring's two
// sides, as for any outline of a continent.
void ProjectOnGlobe(const GlobeView& view, const Vec3* points, int count, bool closed, ProjectedShape& out);

// The globe as the projection of a picture: the disc of radius 1.
class GlobeProjection : public PalaeoProjection {
public:
    explicit GlobeProjection(const GlobeView& view = GlobeView())
        : m_view(view)
    {
    }
    const GlobeView& view() const { return m_view; }
    void setView(const GlobeView& view) { m_view = view; }

    QSizeF halfExtent() const override { return {1.0, 1.0}; }
    QPainterPath outline() const override;
    void project(const Vec3* points, int count, bool closed, ProjectedShape& out) const override
    {
        ProjectOnGlobe(m_view, points, count, closed, out);
    }
    std::optional<QPointF> projectPoint(const Vec3& point) const override;
    bool areasPassOutline() const override { return false; }
    bool inOutline(QPointF p) const override { return p.x() * p.x() + p.y() * p.y() <= 1.0; }
    Key key() const override { return {0, m_view.centreLat(), m_view.centreLon()}; }

private:
    GlobeView m_view;
};
