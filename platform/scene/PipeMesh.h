#pragma once

#include "platform/scene/Mesh.h"

#include <QVector3D>
#include <vector>

struct TPipeNode {
    QVector3D position;
    float radiusFactor = 1.0f;
};

enum class TPipeSplineMode {
    Lines,       // straight segments between the nodes
    CubicSpline, // natural cubic spline per coordinate by node index
};

// One sampled point of a pipe's centre line.
struct TPipeSample {
    QVector3D centre;
    QVector3D tangent; // unit
    float radius = 0.0f;
};

// The centre line: for a spline, samples at parameter steps of 1/divisions
// (so (n - 1) * divisions + 1 samples); for lines, the nodes themselves. The
// radius factor is interpolated like the positions.
std::vector<TPipeSample> SamplePipe(const std::vector<TPipeNode>& nodes, float radius, int divisions,
                                    TPipeSplineMode mode);

// Rings of `sides` vertices perpendicular to the tangent at each sample,
// joined into a tube with no end discs. The rings are carried along the
// curve by parallel transport so the tube does not twist.
TMesh BuildPipeMesh(const std::vector<TPipeSample>& samples, int sides);
