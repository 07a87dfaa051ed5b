/*
 * Densifies the long edges of every ring. The points are copied ring by ring into a new array,
 * with points on the great circle inserted after the start of each long edge. Each ring's
 * firstPoint and pointCount are then reset to its new span.
 */
#include "viewer/palaeo/LongEdges.h"

#include <cmath>

void AddPointsAlongLongEdges(FeatureSet& set, double stepDeg)
{
    const double step = stepDeg * Rad;
    std::vector<Vec3> points;
    points.reserve(set.points.size());
    for (FeatureRing& ring : set.rings) {
        const int first = int(points.size());
        // An open line has one edge fewer: its last point is copied but starts no edge.
        const int edges = ring.closed ? ring.pointCount : ring.pointCount - 1;
        for (int i = 0; i < ring.pointCount; ++i) {
            const Vec3& a = set.points[size_t(ring.firstPoint + i)];
            points.push_back(a);
            if (i >= edges)
                continue;
            const Vec3& b = set.points[size_t(ring.firstPoint + (i + 1) % ring.pointCount)];
            const double angle = AngleBetween(a, b) * Rad;
            // Half a turn has no one great circle: such an edge is left as it is.
            if (!(angle > step) || angle > Pi - 1e-6)
                continue;
            // With a 1° step, a 3.5° edge gives ceil(3.5) = 4 parts, so 3 new points at a quarter,
            // half and three quarters of the arc.
            const int parts = int(std::ceil(angle / step));
            const double s = std::sin(angle);
            for (int k = 1; k < parts; ++k) {
                const double t = double(k) / parts;
                // The weights sin((1-t)θ)/sinθ and sin(tθ)/sinθ put each new point on the arc
                // between a and b, still of unit length.
                const double wa = std::sin((1.0 - t) * angle) / s, wb = std::sin(t * angle) / s;
                points.push_back({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z});
            }
        }
        // The ring is renumbered into the new array, which replaces set.points only after all
        // rings have been copied.
        ring.firstPoint = first;
        ring.pointCount = int(points.size()) - first;
    }
    set.points = std::move(points);
}
