/*
 * Turns a pointer position into world rays and finds the nearest visible sphere or pipe that they
 * hit. PickNearest casts four rays. pickIn walks the object tree depth first, carrying the
 * parent's world matrix and a shared PickState that keeps the smallest hit distance over all rays.
 * Spheres are tested as true spheres in world space. Pipes are tested by mapping each ray into the
 * object's frame and running it against the mesh triangles, which RayMesh prunes by the mesh
 * bounds when present.
 */
#include "platform/scene/Picking.h"

#include "platform/scene/Projection.h"
#include "platform/scene/SceneShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

TRay RayThroughPoint(const TSceneCamera& camera, QSize viewport, QPointF point)
{
    const TFrustum f = PerspectiveFrustum(viewport, camera.focalLength(), camera.depthOfView);
    // Maps pixel coordinates to -1..1 with y flipped, so the left and bottom edges give -1. Scaled
    // by the near-plane half extents, this is a point on the near plane in eye space, which looks
    // along -z. Example: a width of 800 and x = 400 give nx = 0, the centre.
    const double nx = 2.0 * point.x() / std::max(viewport.width(), 1) - 1.0;
    const double ny = 1.0 - 2.0 * point.y() / std::max(viewport.height(), 1);
    const QVector3D eyeDir(float(nx * f.right), float(ny * f.top), float(-f.nearPlane));
    const QMatrix4x4 toWorld = camera.viewMatrix().inverted();
    // The eye sits at the origin of eye space, so its world position is the inverse view matrix
    // applied to zero; mapVector drops the translation for the direction.
    return {toWorld.map(QVector3D(0, 0, 0)), toWorld.mapVector(eyeDir).normalized()};
}

std::optional<float> RaySphere(const TRay& ray, const QVector3D& centre, float radius)
{
    const QVector3D oc = ray.origin - centre;
    const float b = QVector3D::dotProduct(oc, ray.direction);
    const float c = oc.lengthSquared() - radius * radius;
    // The direction is unit, so the quadratic is t² + 2bt + c = 0 and its roots are -b ± sqrt(b² -
    // c). Example: origin at z = 5 looking down -z at a unit sphere at zero gives b = -5, c = 24,
    // disc = 1 and t = 4.
    const float disc = b * b - c;
    if (disc < 0.0f)
        return std::nullopt;
    const float s = std::sqrt(disc);
    // The nearer root is taken unless it lies behind the origin. In that case the origin is inside
    // the sphere and the far root, the exit point, is returned. When both roots lie behind, there
    // is no hit.
    const float t = -b - s >= 0.0f ? -b - s : -b + s;
    if (t < 0.0f)
        return std::nullopt;
    return t;
}

std::optional<float> RayTriangle(const TRay& ray, const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    // Moller-Trumbore, both faces.
    const QVector3D e1 = b - a, e2 = c - a;
    const QVector3D p = QVector3D::crossProduct(ray.direction, e2);
    const float det = QVector3D::dotProduct(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle's plane. Taking the
    // absolute value lets back faces, whose determinant is negative, count as hits too.
    if (std::abs(det) < 1e-12f)
        return std::nullopt;
    const float inv = 1.0f / det;
    const QVector3D s = ray.origin - a;
    // u and v are barycentric coordinates of the hit point; it lies inside the triangle only when
    // u, v >= 0 and u + v <= 1.
    const float u = QVector3D::dotProduct(s, p) * inv;
    if (u < 0.0f || u > 1.0f)
        return std::nullopt;
    const QVector3D q = QVector3D::crossProduct(s, e1);
    const float v = QVector3D::dotProduct(ray.direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f)
        return std::nullopt;
    const float t = QVector3D::dotProduct(e2, q) * inv;
    if (t < 0.0f)
        return std::nullopt;
    return t;
}

namespace {

void rayTriangles(const TRay& ray, const TMesh& mesh, size_t first, size_t end, std::optional<float>& best)
{
    // The condition i + 2 < end drops any trailing partial triangle.
    for (size_t i = first; i + 2 < end; i += 3) {
        const auto t = RayTriangle(ray, mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                                   mesh.positions[mesh.indices[i + 2]]);
        // best is shared across every run of the mesh, so it ends as the smallest distance over
        // all tested triangles.
        if (t && (!best || *t < *best))
            best = t;
    }
}

} // namespace

std::optional<float> RayMesh(const TRay& ray, const TMesh& mesh)
{
    std::optional<float> best;
    if (mesh.bounds.empty()) {
        rayTriangles(ray, mesh, 0, mesh.indices.size(), best);
        return best;
    }
    // Only whether the ray meets a run's sphere matters here; the distance to the sphere is not
    // used.
    for (const TMesh::Bounds& b : mesh.bounds)
        if (RaySphere(ray, b.centre, b.radius))
            rayTriangles(ray, mesh, b.firstIndex, b.firstIndex + b.indexCount, best);
    return best;
}

namespace {

struct PickState {
    const TRay* rays;
    int rayCount;
    TSceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
};

void pickIn(const TSceneObject& object, const QMatrix4x4& parentMatrix, PickState& st)
{
    // A sphere without children needs only its centre, not its whole frame.
    if (object.kind() == TSceneObject::Kind::Sphere && object.children().empty()) {
        if (!object.visible())
            return;
        // Mapping the position through the parent matrix gives the same world centre as the full
        // frame would, because the local matrix's translation is the position.
        const QVector3D centre = parentMatrix.map(object.position());
        const float radius = static_cast<const TSceneSphere&>(object).radius();
        for (int i = 0; i < st.rayCount; ++i) {
            const auto t = RaySphere(st.rays[i], centre, radius);
            if (t && *t < st.bestDistance) {
                st.bestDistance = *t;
                st.best = const_cast<TSceneObject*>(&object);
            }
        }
        return;
    }
    // m is this object's world matrix and becomes the parent matrix of its children.
    const QMatrix4x4 m = parentMatrix * object.localMatrix();
    // Only spheres and pipes are hit-tested. Other kinds and invisible objects are not hit
    // themselves, but their children are still searched.
    const bool drawn = object.visible()
        && (object.kind() == TSceneObject::Kind::Sphere || object.kind() == TSceneObject::Kind::Pipe);
    if (drawn) {
        auto* self = const_cast<TSceneObject*>(&object);
        if (object.kind() == TSceneObject::Kind::Sphere) {
            const auto& sphere = static_cast<const TSceneSphere&>(object);
            const QVector3D centre = m.map(QVector3D(0, 0, 0));
            for (int i = 0; i < st.rayCount; ++i) {
                const auto t = RaySphere(st.rays[i], centre, sphere.radius());
                if (t && *t < st.bestDistance) {
                    st.bestDistance = *t;
                    st.best = self;
                }
            }
        } else {
            // Frames are rigid, so distances along the ray are the same in the object's frame.
            const QMatrix4x4 inv = m.inverted();
            const TMesh& mesh = static_cast<const TSceneShape&>(object).mesh();
            for (int i = 0; i < st.rayCount; ++i) {
                // The inverse of a rigid matrix keeps the direction unit, as RaySphere inside
                // RayMesh assumes.
                const TRay local{inv.map(st.rays[i].origin), inv.mapVector(st.rays[i].direction)};
                const auto t = RayMesh(local, mesh);
                if (t && *t < st.bestDistance) {
                    st.bestDistance = *t;
                    st.best = self;
                }
            }
        }
    }
    for (const auto& child : object.children())
        pickIn(*child, m, st);
}

} // namespace

TSceneObject* PickNearest(const TScene& scene, const TSceneCamera& camera, QSize viewport, QPoint pointer)
{
    TRay rays[4];
    int n = 0;
    // Half-pixel offsets put the four rays at the centres of pixels pointer-1 and pointer on each
    // axis.
    for (double dy : {-0.5, 0.5})
        for (double dx : {-0.5, 0.5})
            rays[n++] = RayThroughPoint(camera, viewport, QPointF(pointer.x() + dx, pointer.y() + dy));
    // bestDistance starts at the float maximum, so any hit wins; best stays null when nothing is
    // hit.
    PickState st{rays, n};
    pickIn(scene.root(), QMatrix4x4(), st);
    return st.best;
}
