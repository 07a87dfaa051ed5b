/*
 * Builds unit sphere meshes, caches one per requested tessellation and picks a coarser
 * tessellation for spheres that are small on screen.
 */
#include "platform/scene/SphereMesh.h"

#include <cmath>
#include <map>
#include <numbers>

TMesh BuildSphereMesh(int slices, int stacks)
{
    slices = qMax(slices, 3);
    stacks = qMax(stacks, 2);
    TMesh mesh;
    // With 16 slices and 16 stacks, each ring has 17 vertices and there are 17 rings: 289
    // positions.
    const int ring = slices + 1; // the seam vertex is repeated
    mesh.positions.reserve(size_t(ring * (stacks + 1)));
    for (int i = 0; i <= stacks; ++i) {
        const double phi = std::numbers::pi * (0.5 - double(i) / stacks); // +90° .. -90°
        const double y = std::sin(phi), r = std::cos(phi);
        for (int j = 0; j <= slices; ++j) {
            const double theta = 2.0 * std::numbers::pi * j / slices;
            mesh.positions.emplace_back(float(r * std::sin(theta)), float(y), float(r * std::cos(theta)));
        }
    }
    mesh.normals = mesh.positions;
    for (int i = 0; i < stacks; ++i) {
        for (int j = 0; j < slices; ++j) {
            // a and b are neighbours on ring i, and c and d are the vertices below them on ring
            // i+1.
            const quint32 a = quint32(i * ring + j), b = a + 1, c = a + quint32(ring), d = c + 1;
            // Counter-clockwise seen from outside; the pole rows have one triangle per slice.
            if (i != 0)
                mesh.indices.insert(mesh.indices.end(), {a, c, b});
            // Row 0 drops a,c,b and the last row drops b,c,d, because one edge of each would lie
            // on a pole. So 16×16 gives 2·256 − 32 = 480 triangles.
            if (i != stacks - 1)
                mesh.indices.insert(mesh.indices.end(), {b, c, d});
        }
    }
    return mesh;
}

const TMesh& SharedSphereMesh(int slices, int stacks)
{
    // std::map nodes never move, so the returned references stay valid as more entries are added.
    // The key is the unclamped request, so (2,1) and (3,2) are separate entries with equal meshes.
    static std::map<std::pair<int, int>, TMesh> cache;
    auto it = cache.find({slices, stacks});
    if (it == cache.end())
        it = cache.emplace(std::pair{slices, stacks}, BuildSphereMesh(slices, stacks)).first;
    return it->second;
}

std::pair<int, int> SphereDetailForSize(int slices, int stacks, float pixelRadius)
{
    if (pixelRadius >= 12.0f)
        return {slices, stacks};
    // Example for 16×16: at a radius of 8 pixels, share 3 gives (9, 9). At 3 pixels, share 2 gives
    // 32/5 = 6 slices, raised to the floor of 8, and 6 stacks, so (8, 6).
    const int share = pixelRadius >= 5.0f ? 3 : 2; // fifths of the full tessellation
    return {qMin(slices, qMax(8, slices * share / 5)), qMin(stacks, qMax(6, stacks * share / 5))};
}
