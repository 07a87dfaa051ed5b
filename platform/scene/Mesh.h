#pragma once

#include <QVector3D>
#include <QtGlobal>
#include <vector>

// A triangle list with one normal per vertex, in its object's own frame.
struct TMesh {
    std::vector<QVector3D> positions;
    std::vector<QVector3D> normals;
    std::vector<quint32> indices; // three per triangle

    int triangleCount() const { return int(indices.size() / 3); }
};
