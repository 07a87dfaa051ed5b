#pragma once

#include <QVector3D>
#include <QtGlobal>
#include <vector>

// A triangle list with one normal per vertex, in its object's own frame.
struct TMesh {
    std::vector<QVector3D> positions;
    std::vector<QVector3D> normals;
    std::vector<quint32> indices; // three per triangle
    // Spheres around runs of consecutive triangles, so that a ray passes a
    // whole run at once (see BoundMesh); empty when not made.
    struct Bounds {
        QVector3D centre;
        float radius;
        size_t firstIndex, indexCount;
    };
    std::vector<Bounds> bounds;

    int triangleCount() const { return int(indices.size() / 3); }
};

// Fills the mesh's bounds: one sphere per run of trianglesPerRun triangles.
void BoundMesh(TMesh& mesh, int trianglesPerRun = 32);
