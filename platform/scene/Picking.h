#pragma once

#include <QPointF>
#include <QSize>
#include <QVector3D>
#include <optional>

class TScene;
class TSceneCamera;
class TSceneObject;
struct TMesh;

struct TRay {
    QVector3D origin;
    QVector3D direction; // unit
};

// The world ray from the eye through a point of the viewport (pixel
// coordinates from the top left corner; pixel (i, j) covers i..i+1, j..j+1).
TRay RayThroughPoint(const TSceneCamera& camera, QSize viewport, QPointF point);

// Distance along the ray to the first hit, if any.
std::optional<float> RaySphere(const TRay& ray, const QVector3D& centre, float radius);
std::optional<float> RayTriangle(const TRay& ray, const QVector3D& a, const QVector3D& b, const QVector3D& c);
// Tests only the triangles of the runs whose bounds the ray meets, when the
// mesh has bounds (BoundMesh).
std::optional<float> RayMesh(const TRay& ray, const TMesh& mesh);

// The drawn object nearest to the eye within the 2 x 2 pixel square around
// the pointer (pixels pointer - 1 and pointer in each direction), or none.
// Spheres are hit as true spheres, pipes by their triangles.
TSceneObject* PickNearest(const TScene& scene, const TSceneCamera& camera, QSize viewport, QPoint pointer);
