#pragma once

#include "platform/scene/CollisionManager.h"
#include "platform/scene/SceneShapes.h"

// The scene of the 3D view: light, the spiral's base frame with the past
// spiral, the marker, the future helix, the arrow and the event spheres, and
// the camera on its target frame. Objects are drawn in this order.
class TSpiralScene {
public:
    TSpiralScene();

    TScene GLScene1;
    TSceneLight* GLLightSource1;
    TSceneObject* BaseSpirale;
    TScenePipe* Spirale;
    TSceneSphere* SpherePos;
    TScenePipe* Spirale2;
    TScenePipe* Fleche;
    TSceneObject* CibleCamera;
    TSceneCamera* GLCamera1;
    TCollisionManager CollisionManager1;

    // Materials and the marker's collision role that event spheres copy.
    static TSceneMaterial EventMaterial(const TSceneMaterial& markerMaterial, const TSceneMaterial& pastMaterial);
    static TSceneMaterial HighlightMaterial(TSceneMaterial eventMaterial);

    // A new event sphere for event `index` (0-based) at a date, added after
    // the other children of the base frame.
    TSceneSphere* CreateEventSphere(int index, double date);

    // Initial frame of the base: what "Origine" brings back.
    static constexpr float BaseY = -0.200000003f;
    void ResetBaseFrame();
};

// Fills the node lists of the three tubes and sets their radii; the arrow
// takes a copy of the marker's material.
void BuildSpiralPipes(TSpiralScene& scene, int turns, double pitch, double radius);
