#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>
#include <vector>

enum class TCollisionBounds {
    Point,  // the object's centre
    Sphere, // a sphere around the centre of the object's hit radius
};

// Finds the objects that touch. Only pairs of a point against a sphere are
// looked for: each point is tested against every sphere once, so a test costs
// points x spheres distance checks and never all pairs of spheres.
class TCollisionManager : private TSceneObjectWatcher {
public:
    TCollisionManager() = default;
    ~TCollisionManager();
    TCollisionManager(const TCollisionManager&) = delete;
    TCollisionManager& operator=(const TCollisionManager&) = delete;

    // Called once for each touching pair, as (point object, sphere object).
    std::function<void(TSceneObject* first, TSceneObject* second)> onCollision;

    // Gives an object its collision role until it is destroyed or removed;
    // an object takes part with one manager at a time.
    void add(TSceneObject* object, TCollisionBounds bounds);
    void remove(TSceneObject* object);

    void CheckCollisions();

    // The radius within which a point touches an object with sphere bounds.
    static float HitRadius(const TSceneObject& object);

private:
    struct Entry {
        TSceneObject* object;
        TCollisionBounds bounds;
    };
    void forgetObject(TSceneObject* object) override;

    std::vector<Entry> m_entries;
};
