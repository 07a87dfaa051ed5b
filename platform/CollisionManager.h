#pragma once

#include <functional>
#include <vector>

class TSceneObject;

enum class TCollisionBounds {
    Point,  // the object's centre
    Sphere, // a sphere around the centre through the corners of the object's box
};

// Finds the objects that touch. Only pairs of a point against a sphere are
// looked for: each point is tested against every sphere once, so a test costs
// points x spheres distance checks and never all pairs of spheres.
class TCollisionManager {
public:
    TCollisionManager() = default;
    ~TCollisionManager();
    TCollisionManager(const TCollisionManager&) = delete;
    TCollisionManager& operator=(const TCollisionManager&) = delete;

    // Called once for each touching pair, as (point object, sphere object).
    std::function<void(TSceneObject* first, TSceneObject* second)> onCollision;

    void CheckCollisions();

    // Hit radius of an object with sphere bounds: the length of the half
    // extent vector of its box, for a sphere of radius r that is r * sqrt(3).
    static float HitRadius(const TSceneObject& object);

private:
    friend class TSceneObject;
    struct Entry {
        TSceneObject* object;
        TCollisionBounds bounds;
    };
    void add(TSceneObject* object, TCollisionBounds bounds);
    void remove(TSceneObject* object);

    std::vector<Entry> m_entries;
};
