/*
 * Builds bounding spheres that let a ray test skip whole runs of triangles. Each run of
 * consecutive indices gets one sphere, centred on the run's axis-aligned box.
 */
#include "platform/scene/Mesh.h"

#include <algorithm>

void BoundMesh(TMesh& mesh, int trianglesPerRun)
{
    mesh.bounds.clear();
    const size_t step = size_t(std::max(trianglesPerRun, 1)) * 3;
    for (size_t first = 0; first < mesh.indices.size(); first += step) {
        const size_t end = std::min(first + step, mesh.indices.size());
        // The box is seeded with the run's first vertex, so no sentinel extremes are needed.
        QVector3D lo = mesh.positions[mesh.indices[first]], hi = lo;
        for (size_t i = first; i < end; ++i) {
            const QVector3D& p = mesh.positions[mesh.indices[i]];
            lo = QVector3D(std::min(lo.x(), p.x()), std::min(lo.y(), p.y()), std::min(lo.z(), p.z()));
            hi = QVector3D(std::max(hi.x(), p.x()), std::max(hi.y(), p.y()), std::max(hi.z(), p.z()));
        }
        const QVector3D centre = (lo + hi) / 2;
        float radius = 0;
        for (size_t i = first; i < end; ++i)
            radius = std::max(radius, (mesh.positions[mesh.indices[i]] - centre).length());
        // The radius is widened slightly so that rounding does not leave the farthest vertex just
        // outside the sphere. The last run may hold fewer triangles than the others.
        mesh.bounds.push_back({centre, radius * 1.0001f + 1e-6f, first, end - first});
    }
}
