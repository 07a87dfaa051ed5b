#pragma once

#include "platform/scene/CollisionManager.h"
#include "platform/scene/SceneShapes.h"

#include <QList>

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

    // An event sphere's material: the marker's, with the past spiral's
    // blending and the event colours.
    static TSceneMaterial EventMaterial(const TSceneMaterial& markerMaterial, const TSceneMaterial& pastMaterial);
    // A material with the event colours, or the yellow of the event under
    // the pointer; the rest of the material is kept.
    static TSceneMaterial EventColours(TSceneMaterial material);
    static TSceneMaterial HighlightMaterial(TSceneMaterial material);
    // The event sphere under the pointer turns yellow, and back.
    static void HighlightEvent(TSceneSphere& sphere, bool highlighted);

    // A new event sphere for event `index` (0-based) at a date, added after
    // the other children of the base frame.
    TSceneSphere* CreateEventSphere(int index, double date);
    // The spheres of the events shown, in event order (event i's sphere has
    // the tag i + 1; an event whose date does not read has none): made
    // together from the event list, and freed together before the list is
    // made anew.
    QList<TSceneSphere*> EventSpheres;
    void FreeEventSpheres();

    // Initial frame of the base: what "Origine" brings back.
    static constexpr float BaseY = -0.200000003f;
    void ResetBaseFrame();
};

// Fills the node lists of the three tubes and sets their radii; the arrow
// takes a copy of the marker's material.
void BuildSpiralPipes(TSpiralScene& scene, int turns, double pitch, double radius);
