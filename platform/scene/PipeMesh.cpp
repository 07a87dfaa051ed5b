/*
 * Turns pipe nodes into a sampled centre line and then into a tube mesh. SamplePipe either returns
 * the nodes themselves with tangents from their neighbours, or evaluates four cubic splines over
 * the node index: x, y, z and the radius factor. BuildPipeMesh then sweeps a ring of vertices
 * along the samples, carrying one normal from sample to sample, and joins each pair of consecutive
 * rings with two triangles per side.
 */
#include "platform/scene/PipeMesh.h"

#include "platform/scene/CubicSpline.h"

#include <cmath>
#include <numbers>

namespace {

TCubicSpline coordinateSpline(const std::vector<TPipeNode>& nodes, int axis)
{
    std::vector<double> v;
    v.reserve(nodes.size());
    for (const TPipeNode& n : nodes)
        v.push_back(axis < 3 ? double(n.position[axis]) : double(n.radiusFactor));
    return TCubicSpline(std::move(v));
}

QVector3D anyPerpendicular(const QVector3D& t)
{
    // The helper must not be nearly parallel to t, or the cross product would be near zero. The y
    // axis replaces x when |t.x| >= 0.9, that is within about 26 degrees of the x axis.
    const QVector3D helper = std::abs(t.x()) < 0.9f ? QVector3D(1, 0, 0) : QVector3D(0, 1, 0);
    return QVector3D::crossProduct(t, helper).normalized();
}

} // namespace

std::vector<TPipeSample> SamplePipe(const std::vector<TPipeNode>& nodes, float radius, int divisions,
                                    TPipeSplineMode mode)
{
    std::vector<TPipeSample> out;
    const int n = int(nodes.size());
    if (n < 2)
        return out;
    if (mode == TPipeSplineMode::Lines) {
        for (int i = 0; i < n; ++i) {
            // End nodes take a one-sided difference; inner nodes take the chord between their two
            // neighbours.
            const QVector3D before = nodes[size_t(qMax(i - 1, 0))].position;
            const QVector3D after = nodes[size_t(qMin(i + 1, n - 1))].position;
            out.push_back({nodes[size_t(i)].position, (after - before).normalized(),
                           radius * nodes[size_t(i)].radiusFactor});
        }
        return out;
    }
    divisions = qMax(divisions, 1);
    const TCubicSpline sx = coordinateSpline(nodes, 0), sy = coordinateSpline(nodes, 1),
                       sz = coordinateSpline(nodes, 2), sr = coordinateSpline(nodes, 3);
    // Example: 3 nodes with 4 divisions give 9 samples at t = 0, 0.25, ..., 2, the last landing
    // exactly on the last node.
    const int count = (n - 1) * divisions + 1;
    out.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        const double t = double(k) / divisions;
        const QVector3D tangent(float(sx.derivative(t)), float(sy.derivative(t)), float(sz.derivative(t)));
        out.push_back({QVector3D(float(sx.value(t)), float(sy.value(t)), float(sz.value(t))),
                       tangent.normalized(), radius * float(sr.value(t))});
    }
    return out;
}

TMesh BuildPipeMesh(const std::vector<TPipeSample>& samples, int sides)
{
    TMesh mesh;
    sides = qMax(sides, 3);
    if (samples.size() < 2)
        return mesh;
    QVector3D normal = anyPerpendicular(samples.front().tangent);
    for (const TPipeSample& s : samples) {
        // Parallel transport: remove the part of the previous normal along the new tangent.
        QVector3D projected = normal - QVector3D::dotProduct(normal, s.tangent) * s.tangent;
        // If the tangent has turned so that the previous normal lies along it, nothing is left
        // after projection, so a fresh perpendicular is chosen.
        normal = projected.lengthSquared() > 1e-12f ? projected.normalized() : anyPerpendicular(s.tangent);
        // Tangent and normal are unit and perpendicular, so the binormal is unit and completes a
        // right-handed frame.
        const QVector3D binormal = QVector3D::crossProduct(s.tangent, normal);
        for (int j = 0; j < sides; ++j) {
            const double a = 2.0 * std::numbers::pi * j / sides;
            const QVector3D radial = float(std::cos(a)) * normal + float(std::sin(a)) * binormal;
            mesh.positions.push_back(s.centre + s.radius * radial);
            // The radial direction is unit, so it serves directly as the vertex normal.
            mesh.normals.push_back(radial);
        }
    }
    const quint32 ring = quint32(sides);
    for (quint32 k = 0; k + 1 < quint32(samples.size()); ++k) {
        for (quint32 j = 0; j < ring; ++j) {
            // Ring k holds vertices k*sides to k*sides+sides-1, and (j+1) % ring closes the ring.
            // Example: with 3 sides, ring 0 side 2 joins vertices 2 and 0 to 5 and 3.
            const quint32 a = k * ring + j, b = k * ring + (j + 1) % ring;
            const quint32 c = a + ring, d = b + ring;
            mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
        }
    }
    return mesh;
}
