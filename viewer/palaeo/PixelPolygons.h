#pragma once

#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <vector>

// Points of a projection (y up) to pixels: a scale and a shift, written out
// rather than through a general transform, as every point goes through it.
struct ToPixels {
    double sx, sy, dx, dy;
    explicit ToPixels(const QTransform& t)
        : sx(t.m11()), sy(t.m22()), dx(t.dx()), dy(t.dy())
    {
    }
    QPointF operator()(const QPointF& p) const { return {sx * p.x() + dx, sy * p.y() + dy}; }
};

// Points closer than this to the last one kept (in pixels, across plus
// down) are left out: the outlines hold far more points than a screen shows,
// and every point costs the filling and the stroking.
inline constexpr double PixelStep = 0.9;

// A projected ring or line in pixels, thinned to what a screen shows; the
// last point is always kept.
template <class Points>
QPolygonF InPixels(const Points& points, const ToPixels& t)
{
    QPolygonF polygon;
    const size_t n = points.size();
    polygon.reserve(qsizetype(n));
    for (size_t i = 0; i < n; ++i) {
        const QPointF p = t(points[i]);
        if (!polygon.isEmpty() && i + 1 < n) {
            const QPointF& kept = polygon.constLast();
            if (std::abs(p.x() - kept.x()) + std::abs(p.y() - kept.y()) < PixelStep)
                continue;
        }
        polygon.append(p);
    }
    return polygon;
}

// Appends the projected lines in pixels, leaving out those that come down to
// a point.
inline void AddLinesInPixels(std::vector<QPolygonF>& out, const std::vector<std::vector<QPointF>>& lines,
                             const ToPixels& t)
{
    for (const auto& line : lines)
        if (QPolygonF polygon = InPixels(line, t); polygon.size() >= 2)
            out.push_back(std::move(polygon));
}
