#include "viewer/palaeo/SphereMaths.h"

#include <algorithm>
#include <cmath>

Vec3 UnitVector(double latDeg, double lonDeg)
{
    const double lat = latDeg * Rad, lon = lonDeg * Rad;
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

double LatitudeOf(const Vec3& v)
{
    return std::atan2(v.z, std::hypot(v.x, v.y)) / Rad;
}

double LongitudeOf(const Vec3& v)
{
    return std::atan2(v.y, v.x) / Rad;
}

double AngleBetween(const Vec3& a, const Vec3& b)
{
    // atan2 of |a x b| and a.b keeps its precision for small and large angles.
    const Vec3 c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    return std::atan2(std::sqrt(Dot(c, c)), Dot(a, b)) / Rad;
}

double AreaRoundPoint(const Vec3& reference, const Vec3* ring, int count)
{
    // The signed areas of the triangles (reference, p[i], p[i+1]) add up to
    // the area of the side round the reference (Van Oosterom and Strackee's
    // formula for each triangle).
    const Vec3& a = reference;
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const Vec3& b = ring[i];
        const Vec3& c = ring[(i + 1) % count];
        const Vec3 bc{b.y * c.z - b.z * c.y, b.z * c.x - b.x * c.z, b.x * c.y - b.y * c.x};
        sum += 2.0 * std::atan2(Dot(a, bc), 1.0 + Dot(a, b) + Dot(b, c) + Dot(c, a));
    }
    return std::abs(sum);
}

Quaternion Quaternion::fromPole(double latDeg, double lonDeg, double angleDeg)
{
    const Vec3 axis = UnitVector(latDeg, lonDeg);
    const double half = angleDeg * Rad / 2.0;
    const double s = std::sin(half);
    return {std::cos(half), s * axis.x, s * axis.y, s * axis.z};
}

Vec3 Quaternion::rotate(const Vec3& v) const
{
    // v + 2w (u x v) + 2 u x (u x v), u the vector part: q v q* without
    // building the products.
    const double tx = 2.0 * (y * v.z - z * v.y);
    const double ty = 2.0 * (z * v.x - x * v.z);
    const double tz = 2.0 * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty),
            v.y + w * ty + (z * tx - x * tz),
            v.z + w * tz + (x * ty - y * tx)};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b)
{
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quaternion Slerp(const Quaternion& a, Quaternion b, double f)
{
    double dot = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (dot < 0.0) {
        b = {-b.w, -b.x, -b.y, -b.z};
        dot = -dot;
    }
    double wa = 1.0 - f, wb = f;
    // Nearly equal rotations: the straight blend, normalised below, is as
    // good and avoids dividing by a vanishing sine.
    if (dot < 0.9999999) {
        const double theta = std::acos(std::min(dot, 1.0));
        const double s = std::sin(theta);
        wa = std::sin((1.0 - f) * theta) / s;
        wb = std::sin(f * theta) / s;
    }
    Quaternion q{wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z};
    const double n = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    return {q.w / n, q.x / n, q.y / n, q.z / n};
}

RotationMatrix::RotationMatrix(const Quaternion& q)
{
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    m[0] = 1 - 2 * (y * y + z * z);
    m[1] = 2 * (x * y - w * z);
    m[2] = 2 * (x * z + w * y);
    m[3] = 2 * (x * y + w * z);
    m[4] = 1 - 2 * (x * x + z * z);
    m[5] = 2 * (y * z - w * x);
    m[6] = 2 * (x * z - w * y);
    m[7] = 2 * (y * z + w * x);
    m[8] = 1 - 2 * (x * x + y * y);
}
