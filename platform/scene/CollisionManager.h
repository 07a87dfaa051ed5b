#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>
#include <unordered_map>
#include <vector>

enum class TCollisionBounds {
    Point,  // the object's centre
    Sphere, // a sphere around the centre of the object's hit radius
};

// Finds the objects that touch. Only pairs of a point against a sphere are
// looked for, never pairs of spheres. Siblings are compared in their
// parent's frame, from positions and radii the manager keeps (the objects
// tell it of their changes), and a point meets only the siblings near it.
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
    // What a test reads of an entry's object, kept side by side so that a
    // test over thousands of spheres reads one array; brought up to date by
    // every change the object announces.
    struct Shape {
        const TSceneObject* parent;
        QVector3D position; // in the parent's frame
        float hitRadius;
    };
    void forgetObject(TSceneObject* object) override;
    void objectChanged(TSceneObject* object) override;
    static Shape shapeOf(const TSceneObject& object);
    // The spheres by parent, each parent's in a grid of cells as wide as its
    // largest hit radius: a point meets only the spheres of the 27 cells
    // around it. A cell is a run of `packed`, which holds what a test reads
    // of each sphere side by side, in the order of the slots within a cell.
    // Made again at the first test after a sphere changed.
    struct Packed {
        float x, y, z;
        float hitRadius2;
        int slot;
        TSceneObject* object; // so that a report never goes back to the entries
    };
    // A sphere a point touches; ordered by slot, the order of adding.
    struct Touch {
        int slot;
        TSceneObject* object;
        bool operator<(const Touch& other) const { return slot < other.slot; }
    };
    struct Group {
        float cellSize = 0;
        std::vector<int> slots;
        std::vector<Packed> packed;
        std::unordered_map<quint64, std::pair<int, int>> cells; // [begin, end) of `packed`
        std::vector<int> outside; // too far out for a cell
    };
    void buildGroups();
    // Appends the spheres that the point of entry `point` touches, in runs
    // of rising slots; each run's end goes to `runEnds`.
    void collectTouching(size_t point, std::vector<Touch>& touched, std::vector<int>& runEnds) const;
    // Merges the runs that end at `runEnds` into one of rising slots.
    static void mergeRuns(std::vector<Touch>& touched, std::vector<int>& runEnds, std::vector<Touch>& spare);

    std::vector<Entry> m_entries;
    std::vector<Shape> m_shapes; // one per entry
    std::unordered_map<const TSceneObject*, Group> m_groups;
    // The slots of the points, in order: a test walks them, not every entry.
    // Kept with the groups (a point added later is appended).
    std::vector<int> m_points;
    // Kept between tests so that a test allocates nothing.
    std::vector<Touch> m_touchBuffer, m_spareTouches;
    std::vector<int> m_runEnds;
    std::vector<std::pair<TSceneObject*, TSceneObject*>> m_touchingBuffer;
    bool m_groupsValid = false;
};
