#pragma once

#include "platform/scene/Mesh.h"
#include "platform/scene/PipeMesh.h"
#include "platform/scene/SceneMaterial.h"
#include "platform/scene/SceneObject.h"

#include <QColor>

// An object with a surface and a material.
class TSceneShape : public TSceneObject {
public:
    using TSceneObject::TSceneObject;

    const TSceneMaterial& material() const { return m_material; }
    void setMaterial(const TSceneMaterial& m);
    // The mesh in the object's own frame.
    virtual const TMesh& mesh() const = 0;

private:
    TSceneMaterial m_material;
};

// A sphere around the frame's origin; every sphere of one tessellation
// shares one unit mesh, scaled by the radius when drawn.
class TSceneSphere : public TSceneShape {
public:
    explicit TSceneSphere(const QString& name = {});

    float radius() const { return m_radius; }
    int slices() const { return m_slices; }
    int stacks() const { return m_stacks; }
    void setRadius(float r);
    void setTessellation(int slices, int stacks);
    const TMesh& mesh() const override; // the unit sphere
    // The length of the half extent vector of the sphere's box: r * sqrt(3).
    float hitRadius() const override;

private:
    float m_radius = 0.5f;
    int m_slices = 16;
    int m_stacks = 16;
};

// A tube along nodes; its mesh is built when first asked for after a change.
class TScenePipe : public TSceneShape {
public:
    explicit TScenePipe(const QString& name = {});

    const std::vector<TPipeNode>& nodes() const { return m_nodes; }
    void clearNodes();
    void addNode(const QVector3D& p, float radiusFactor = 1.0f);
    void setNodeRadiusFactor(int index, float factor);
    float radius() const { return m_radius; }
    void setRadius(float r);
    int sides() const { return m_sides; }
    void setSides(int sides);
    int divisions() const { return m_divisions; }
    void setDivisions(int divisions);
    TPipeSplineMode splineMode() const { return m_mode; }
    void setSplineMode(TPipeSplineMode mode);

    const TMesh& mesh() const override;
    // Increases with every change of the geometry, so a renderer knows when
    // to upload again.
    quint64 geometryVersion() const { return m_version; }

private:
    void geometryChanged();

    std::vector<TPipeNode> m_nodes;
    float m_radius = 1.0f;
    int m_sides = 6;
    int m_divisions = 4;
    TPipeSplineMode m_mode = TPipeSplineMode::CubicSpline;
    quint64 m_version = 1;
    mutable quint64 m_meshVersion = 0;
    mutable TMesh m_mesh;
};

// An omnidirectional point light at the frame's origin.
class TSceneLight : public TSceneObject {
public:
    explicit TSceneLight(const QString& name = {});

    QVector4D ambient{0, 0, 0, 1};
    QVector4D diffuse{1, 1, 1, 1};
    QVector4D specular{1, 1, 1, 1};
    float constantAttenuation = 1.0f;
    float linearAttenuation = 0.0f;
    float quadraticAttenuation = 0.0f;
};

// A perspective camera that looks from its own position at its target's,
// with the world up it is given (its own up vector, taken unchanged).
class TSceneCamera : public TSceneObject {
public:
    explicit TSceneCamera(const QString& name = {});

    TSceneObject* target = nullptr;
    float depthOfView = 100.0f;
    float focalLength() const { return m_focal; }
    void setFocalLength(float f);

    QMatrix4x4 viewMatrix() const;

private:
    float m_focal = 50.0f;
};

// The whole scene: the world root (objects without a parent hang under it),
// the background colour and the global ambient light.
class TScene {
public:
    TScene();
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;

    TSceneObject& root() { return m_root; }
    const TSceneObject& root() const { return m_root; }
    QVector4D globalAmbient{0.2f, 0.2f, 0.2f, 1.0f};

    const QColor& background() const { return m_background; }
    void setBackground(const QColor& c);
    void setChangeCallback(std::function<void()> callback);

private:
    TSceneObject m_root;
    QColor m_background{0, 128, 128};
    std::function<void()> m_changed;
};

inline QVector4D ColorToVector(const QColor& c) { return {float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF())}; }
