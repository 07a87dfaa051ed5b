/*
 * Keeps a list of registered objects with their bounds and reports each point that touches a
 * sphere. Each object stores its manager and its index in m_entries, and add and remove keep that
 * index in step; remove needs it to be current. CheckCollisions scans the list twice, nested,
 * collects the pairs, then calls onCollision for each.
 */
#include "platform/CollisionManager.h"

#include "platform/SceneShapes.h"

#include <cmath>

TCollisionManager::~TCollisionManager()
{
    // Objects that outlive the manager are left unregistered, so none of them points at it once it
    // is gone.
    for (Entry& e : m_entries) {
        e.object->m_collisionManager = nullptr;
        e.object->m_collisionSlot = -1;
    }
}

void TCollisionManager::add(TSceneObject* object, TCollisionBounds bounds)
{
    object->m_collisionManager = this;
    object->m_collisionSlot = int(m_entries.size());
    m_entries.push_back({object, bounds});
}

void TCollisionManager::remove(TSceneObject* object)
{
    // Swap with the last entry so that freeing thousands of objects stays linear.
    const int slot = object->m_collisionSlot;
    // Removing slot 0 of [A, B, C] copies C into slot 0 and sets C's index to 0, leaving [C, B];
    // removing the last entry needs no copy.
    if (slot != int(m_entries.size()) - 1) {
        m_entries[size_t(slot)] = m_entries.back();
        m_entries[size_t(slot)].object->m_collisionSlot = slot;
    }
    m_entries.pop_back();
    object->m_collisionManager = nullptr;
    object->m_collisionSlot = -1;
}

float TCollisionManager::HitRadius(const TSceneObject& object)
{
    // A sphere of radius 2 gives about 3.46; any other kind gives 0.
    if (object.kind() == TSceneObject::Kind::Sphere)
        return static_cast<const TSceneSphere&>(object).radius() * std::sqrt(3.0f);
    return 0.0f;
}

void TCollisionManager::CheckCollisions()
{
    if (!onCollision)
        return;
    // Collect first, report after: a handler may change the scene.
    std::vector<std::pair<TSceneObject*, TSceneObject*>> touching;
    for (const Entry& p : m_entries) {
        if (p.bounds != TCollisionBounds::Point)
            continue;
        const QVector3D pointWorld = p.object->absolutePosition();
        for (const Entry& s : m_entries) {
            if (s.bounds != TCollisionBounds::Sphere || s.object == p.object)
                continue;
            // Siblings share a rigid frame, so their local distance is the world distance.
            const QVector3D d = s.object->parent() == p.object->parent()
                ? s.object->position() - p.object->position()
                : s.object->absolutePosition() - pointWorld;
            // An object with sphere bounds that is not a sphere gets radius 0, so only a point at
            // exactly its centre touches it.
            const float r = s.object->kind() == TSceneObject::Kind::Sphere
                ? static_cast<const TSceneSphere*>(s.object)->radius()
                : 0.0f;
            if (d.lengthSquared() <= 3.0f * r * r) // within r * sqrt(3)
                touching.emplace_back(p.object, s.object);
        }
    }
    for (const auto& [a, b] : touching)
        onCollision(a, b);
}
