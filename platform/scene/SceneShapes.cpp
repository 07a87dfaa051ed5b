/*
 * Scene objects with a surface, lights, cameras and the scene root, built on the frame and change
 * notification of TSceneObject. Setters store a value and call notifyChange so that a view can
 * repaint. Spheres borrow a shared unit mesh, while pipes rebuild their own mesh lazily by
 * comparing a change counter with the counter of the last build. TScene owns the root and sends
 * the root's change callback, and its own background changes, to one callback.
 */
#include "platform/scene/SceneShapes.h"

#include "platform/scene/SphereMesh.h"

#include <cmath>

void TSceneShape::setMaterial(const TSceneMaterial& m)
{
    // Written as a negated == so the material type needs only operator==; an equal material causes
    // no notification.
    if (!(m_material == m)) {
        m_material = m;
        notifyChange();
    }
}

TSceneSphere::TSceneSphere(const QString& name) : TSceneShape(Kind::Sphere, name) {}

// Notifies on every call, even when the radius is the same.
void TSceneSphere::setRadius(float r)
{
    m_radius = r;
    notifyChange();
}

void TSceneSphere::setTessellation(int slices, int stacks)
{
    m_slices = slices;
    m_stacks = stacks;
    notifyChange();
}

// The slices and stacks are passed as stored; the shared cache clamps them when it builds a mesh.
const TMesh& TSceneSphere::mesh() const
{
    return SharedSphereMesh(m_slices, m_stacks);
}

float TSceneSphere::hitRadius() const
{
    return m_radius * std::sqrt(3.0f);
}

TScenePipe::TScenePipe(const QString& name) : TSceneShape(Kind::Pipe, name) {}

// Every geometry setter ends here, so m_version goes up once per change and mesh() sees that it is
// stale.
void TScenePipe::geometryChanged()
{
    ++m_version;
    notifyChange();
}

void TScenePipe::clearNodes()
{
    m_nodes.clear();
    geometryChanged();
}

void TScenePipe::addNode(const QVector3D& p, float radiusFactor)
{
    m_nodes.push_back({p, radiusFactor});
    geometryChanged();
}

void TScenePipe::setNodeRadiusFactor(int index, float factor)
{
    // at() throws std::out_of_range for an index outside the nodes (a negative one becomes a huge
    // size_t), before the version is raised.
    m_nodes.at(size_t(index)).radiusFactor = factor;
    geometryChanged();
}

void TScenePipe::setRadius(float r)
{
    m_radius = r;
    geometryChanged();
}

void TScenePipe::setSides(int sides)
{
    m_sides = sides;
    geometryChanged();
}

void TScenePipe::setDivisions(int divisions)
{
    m_divisions = divisions;
    geometryChanged();
}

void TScenePipe::setSplineMode(TPipeSplineMode mode)
{
    m_mode = mode;
    geometryChanged();
}

const TMesh& TScenePipe::mesh() const
{
    // m_version starts at 1 and m_meshVersion at 0, so the first call always builds. After that, a
    // build happens only after a change, and the returned reference stays the same member.
    if (m_meshVersion != m_version) {
        m_mesh = BuildPipeMesh(SamplePipe(m_nodes, m_radius, m_divisions, m_mode), m_sides);
        BoundMesh(m_mesh); // picking passes whole runs of triangles
        m_meshVersion = m_version;
    }
    return m_mesh;
}

TSceneLight::TSceneLight(const QString& name) : TSceneObject(Kind::Light, name) {}

TSceneCamera::TSceneCamera(const QString& name) : TSceneObject(Kind::Camera, name) {}

void TSceneCamera::setFocalLength(float f)
{
    if (m_focal != f) {
        m_focal = f;
        notifyChange();
    }
}

QMatrix4x4 TSceneCamera::viewMatrix() const
{
    const QVector3D eye = absolutePosition();
    // Without a target, the camera looks one unit along its local Z axis, mapped to world by its
    // absolute matrix.
    const QVector3D centre = target ? target->absolutePosition() : eye + absoluteMatrix().mapVector({0, 0, 1});
    QMatrix4x4 m;
    m.lookAt(eye, centre, up());
    return m;
}

TScene::TScene() : m_root(TSceneObject::Kind::Dummy, QStringLiteral("World")) {}

void TScene::setBackground(const QColor& c)
{
    m_background = c;
    // The background is not an object in the tree, so it calls the scene callback directly rather
    // than through the root.
    if (m_changed)
        m_changed();
}

void TScene::setChangeCallback(std::function<void()> callback)
{
    m_changed = std::move(callback);
    // The root's callback holds this scene's address and reads m_changed at each call, so a later
    // callback replaces the earlier one without touching the root again.
    m_root.setChangeCallback([this] {
        if (m_changed)
            m_changed();
    });
}
