/*
 * Computes the spiral's points in the base's frame. PolarToXY and point turn an angle, a radius
 * and a height into 3D. SpiralPoint maps a date to its place on the spiral, and the three node
 * builders give the paths the scene's pipes are built along. Throughout, height rises by one pitch
 * per full turn of angle.
 */
#include "viewer/spiral/SpiralGeometry.h"

#include "platform/scene/SceneObject.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;

QVector3D point(QPointF xy, double z)
{
    return QVector3D(float(xy.x()), float(xy.y()), float(z));
}
} // namespace

QPointF PolarToXY(double theta, double r)
{
    return QPointF(r * std::cos(theta), r * std::sin(theta));
}

QVector3D SpiralPoint(int turns, double date, double pitch, double radius)
{
    // r = k theta; length measured as s = k theta^2 / 2, so the past spiral is L = pi N R long.
    const double k = radius / (2.0 * Pi * turns);
    // With N = 5 and R = 1: k = 1/(10π) ≈ 0.0318, and length = (10π)² k / 2 = πNR ≈ 15.71.
    const double length = 2.0 * Pi * turns * 2.0 * Pi * turns * k / 2.0;
    const double a = std::log(1.0 + EarthAge);
    double theta = 0.0, r = 0.0;
    if (date <= 0.0) {
        // Date 0 gives s = length, which is θ = 2πN, the outer end. |D| = EarthAge gives s = 0,
        // the centre.
        const double s = length * (1.0 - std::log(1.0 + std::abs(date)) / a);
        // Older dates make s negative; θ and r then stay 0, which also keeps the square root off
        // negative values.
        if (s > 0.0) {
            theta = std::sqrt(2.0 * s / k);
            r = k * theta;
        }
    } else {
        // Future dates give s > length, so θ grows past 2πN.
        const double s = length * (1.0 + std::log(1.0 + date) / a);
        theta = std::sqrt(2.0 * s / k);
        // The radius stays at √(2·length·k) = 2πNk = R, the outer radius.
        r = std::sqrt(2.0 * length * k);
    }
    // θ / 2π counts turns: one turn at pitch 0.3 rises by 0.3.
    return point(PolarToXY(theta, r), pitch * theta / (2.0 * Pi));
}

std::vector<QVector3D> PastSpiralNodes(int turns, double pitch, double radius)
{
    std::vector<QVector3D> nodes;
    // There are 101 nodes with t from 0 to 1. Angle and radius both grow linearly, as r = kθ
    // requires, ending at radius R, angle 2πN and height N·H.
    for (int i = 0; i <= 100; ++i) {
        const double t = i / 100.0;
        nodes.push_back(point(PolarToXY(2.0 * Pi * turns * t, radius * t), turns * pitch * t));
    }
    return nodes;
}

std::vector<QVector3D> FutureHelixNodes(int turns, double pitch, double radius)
{
    std::vector<QVector3D> nodes;
    for (int i = 0; i <= 25; ++i) {
        // u = i/134 reaches 25/134 of another N turns: at N = 5 that is about 0.93 of a turn of
        // the outer helix.
        const double u = i / 134.0;
        nodes.push_back(point(PolarToXY(2.0 * Pi * turns + 2.0 * Pi * turns * u, radius),
                              turns * pitch + turns * pitch * u));
    }
    return nodes;
}

std::vector<QVector3D> ArrowNodes(int turns, double pitch, double radius)
{
    // The first node is where the future helix ends, since 2πN·25/134 = N·50π/134. The second lies
    // 0.4/134 of N turns further on.
    return {
        point(PolarToXY(2.0 * Pi * turns + turns * 50.0 * Pi / 134.0, radius),
              turns * pitch + turns * pitch * 25.0 / 134.0),
        point(PolarToXY(2.0 * Pi * turns + turns * 50.8 * Pi / 134.0, radius),
              turns * pitch + turns * pitch * 25.4 / 134.0),
    };
}

void PlaceSphereOnSpiral(TSceneObject& sphere, int turns, double date, double pitch, double radius)
{
    sphere.setPosition(SpiralPoint(turns, date, pitch, radius));
}
