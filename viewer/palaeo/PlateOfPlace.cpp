#include "viewer/palaeo/PlateOfPlace.h"

#include <algorithm>
#include <cmath>

namespace {

Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 normalised(const Vec3& v)
{
    const double n = std::sqrt(Dot(v, v));
    return n > 0.0 ? Vec3{v.x / n, v.y / n, v.z / n} : Vec3{0.0, 0.0, 1.0};
}

// The turns a ring makes round a point, seen from outside the sphere: the
// sum of the angles its edges subtend there. 0 outside, +-1 inside.
double windingRound(const Vec3& p, const Vec3* ring, int count)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const Vec3& a = ring[i];
        const Vec3& b = ring[(i + 1) % count];
        const double da = Dot(a, p), db = Dot(b, p);
        const Vec3 ta{a.x - da * p.x, a.y - da * p.y, a.z - da * p.z};
        const Vec3 tb{b.x - db * p.x, b.y - db * p.y, b.z - db * p.z};
        sum += std::atan2(Dot(p, cross(ta, tb)), Dot(ta, tb));
    }
    return sum / (2.0 * Pi);
}

// The angle (degrees) from a point to the shorter great-circle arc a-b.
double angleToArc(const Vec3& p, const Vec3& a, const Vec3& b)
{
    const Vec3 n = cross(a, b);
    if (Dot(n, n) > 1e-24) {
        const Vec3 normal = normalised(n);
        const double h = Dot(p, normal);
        const Vec3 foot{p.x - h * normal.x, p.y - h * normal.y, p.z - h * normal.z};
        // The foot lies on the arc when it is after a and before b.
        if (Dot(cross(a, foot), normal) >= 0.0 && Dot(cross(foot, b), normal) >= 0.0)
            return std::asin(std::min(1.0, std::abs(h))) / Rad;
    }
    return std::min(AngleBetween(p, a), AngleBetween(p, b));
}

} // namespace

PlateOfPlace::PlateOfPlace(const FeatureSet& features)
    : m_features(features)
{
    for (const PlateFeature& feature : features.features) {
        if (!feature.presentAt(0.0))
            continue;
        for (int r = feature.firstRing; r < feature.firstRing + feature.ringCount; ++r) {
            const FeatureRing& ring = features.rings[size_t(r)];
            if (!ring.closed || ring.pointCount < 3) // a line holds no place
                continue;
            const Vec3* points = features.points.data() + ring.firstPoint;
            Vec3 sum;
            for (int i = 0; i < ring.pointCount; ++i) {
                sum.x += points[i].x;
                sum.y += points[i].y;
                sum.z += points[i].z;
            }
            Cap cap{normalised(sum), 1.0, 0.0, r, feature.plate};
            for (int i = 0; i < ring.pointCount; ++i)
                cap.radius = std::max(cap.radius, AngleBetween(cap.centre, points[i]));
            // An edge bulges past its ends by less than this on any ring of
            // ordinary spacing; a ring as wide as a hemisphere is never skipped.
            cap.radius += 1.0;
            cap.cosRadius = cap.radius >= 180.0 ? -1.0 : std::cos(cap.radius * Rad);
            m_caps.push_back(cap);
        }
    }
}

int PlateOfPlace::operator()(double latitude, double longitude) const
{
    const Vec3 p = UnitVector(latitude, longitude);
    for (const Cap& cap : m_caps) {
        if (Dot(cap.centre, p) < cap.cosRadius)
            continue;
        const FeatureRing& ring = m_features.rings[size_t(cap.ring)];
        if (std::abs(windingRound(p, m_features.points.data() + ring.firstPoint, ring.pointCount)) > 0.5)
            return cap.plate;
    }
    int nearest = -1;
    double best = NearbyReach;
    const double reachCos = std::cos(NearbyReach * Rad);
    for (const Cap& cap : m_caps) {
        // Skip the rings whose cap, grown by the reach, misses the place.
        if (cap.radius + NearbyReach < 180.0 && Dot(cap.centre, p) < std::cos((cap.radius + NearbyReach) * Rad))
            continue;
        const FeatureRing& ring = m_features.rings[size_t(cap.ring)];
        const Vec3* points = m_features.points.data() + ring.firstPoint;
        for (int i = 0; i < ring.pointCount; ++i) {
            const Vec3& a = points[i];
            const Vec3& b = points[(i + 1) % ring.pointCount];
            if (Dot(a, p) < reachCos && Dot(b, p) < reachCos && AngleBetween(a, b) < NearbyReach)
                continue; // a short edge whose two ends are out of reach
            const double d = angleToArc(p, a, b);
            if (d <= best) {
                best = d;
                nearest = cap.plate;
            }
        }
    }
    return nearest;
}
