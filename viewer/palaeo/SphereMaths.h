#pragma once

// Points of the sphere as unit vectors and rotations as unit quaternions.
// Axes: x towards latitude 0 / longitude 0, y towards longitude 90° E, z towards
// the north pole. Angles in the interfaces are in degrees.

#include <numbers>

inline constexpr double Pi = std::numbers::pi;
inline constexpr double Rad = Pi / 180.0; // one degree in radians

// An angle in radians brought into (-pi, pi].
inline double WrapAngle(double a)
{
    while (a > Pi)
        a -= 2.0 * Pi;
    while (a <= -Pi)
        a += 2.0 * Pi;
    return a;
}

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 UnitVector(double latDeg, double lonDeg);
double LatitudeOf(const Vec3& v);  // degrees, -90..90
double LongitudeOf(const Vec3& v); // degrees, -180..180
// Great-circle angle between two unit vectors, in degrees.
double AngleBetween(const Vec3& a, const Vec3& b);

// For a ring that goes once round `reference`: the area (steradians) of the
// side of the ring that holds `reference`. The ring's pieces of the sphere are
// the two sides; a ring drawn as an outline bounds the smaller one.
double AreaRoundPoint(const Vec3& reference, const Vec3* ring, int count);

// A rotation as a unit quaternion w + xi + yj + zk.
struct Quaternion {
    double w = 1, x = 0, y = 0, z = 0;

    static Quaternion identity() { return {}; }
    // Rotation by angleDeg degrees (counter-clockwise seen from outside the
    // sphere above the pole) about the pole at (latDeg, lonDeg).
    static Quaternion fromPole(double latDeg, double lonDeg, double angleDeg);

    Vec3 rotate(const Vec3& v) const;
};

// a * b: the rotation b, then the rotation a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);

// The rotation a fraction f (0..1) of the way from a to b along the shorter
// great-circle path between them (q and -q are the same rotation).
Quaternion Slerp(const Quaternion& a, Quaternion b, double f);

// The same rotation as a 3 x 3 matrix (row-major): nine multiplications a
// point, cheaper than the quaternion product when many points share one
// rotation.
struct RotationMatrix {
    double m[9];
    explicit RotationMatrix(const Quaternion& q);
    Vec3 apply(const Vec3& v) const
    {
        return {m[0] * v.x + m[1] * v.y + m[2] * v.z,
                m[3] * v.x + m[4] * v.y + m[5] * v.z,
                m[6] * v.x + m[7] * v.y + m[8] * v.z};
    }
};
