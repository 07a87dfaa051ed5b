#include "platform/scene/CollisionManager.h"

TCollisionManager::~TCollisionManager()
{
    for (Entry& e : m_entries)
        e.object->setWatcher(nullptr, -1);
}

void TCollisionManager::add(TSceneObject* object, TCollisionBounds bounds)
{
    if (TSceneObjectWatcher* previous = object->watcher())
        previous->forgetObject(object);
    object->setWatcher(this, int(m_entries.size()));
    m_entries.push_back({object, bounds});
}

void TCollisionManager::remove(TSceneObject* object)
{
    if (object->watcher() == this)
        forgetObject(object);
}

void TCollisionManager::forgetObject(TSceneObject* object)
{
    // Swap with the last entry so that freeing thousands of objects stays linear.
    const int slot = object->watchSlot();
    if (slot != int(m_entries.size()) - 1) {
        m_entries[size_t(slot)] = m_entries.back();
        m_entries[size_t(slot)].object->setWatcher(this, slot);
    }
    m_entries.pop_back();
    object->setWatcher(nullptr, -1);
}

float TCollisionManager::HitRadius(const TSceneObject& object)
{
    return object.hitRadius();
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
            const float hit = HitRadius(*s.object);
            if (d.lengthSquared() <= hit * hit)
                touching.emplace_back(p.object, s.object);
        }
    }
    for (const auto& [a, b] : touching)
        onCollision(a, b);
}
