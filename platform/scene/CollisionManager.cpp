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
    m_shapes.push_back(shapeOf(*object));
}

TCollisionManager::Shape TCollisionManager::shapeOf(const TSceneObject& object)
{
    return {object.parent(), object.position(), HitRadius(object)};
}

void TCollisionManager::objectChanged(TSceneObject* object)
{
    m_shapes[size_t(object->watchSlot())] = shapeOf(*object);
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
        m_shapes[size_t(slot)] = m_shapes.back();
        m_entries[size_t(slot)].object->setWatcher(this, slot);
    }
    m_entries.pop_back();
    m_shapes.pop_back();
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
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        const Entry& p = m_entries[i];
        if (p.bounds != TCollisionBounds::Point)
            continue;
        const QVector3D pointWorld = p.object->absolutePosition();
        const Shape& point = m_shapes[i];
        for (size_t j = 0; j < n; ++j) {
            const Entry& s = m_entries[j];
            if (s.bounds != TCollisionBounds::Sphere || j == i)
                continue;
            const Shape& sphere = m_shapes[j];
            // Siblings share a rigid frame, so their local distance is the world distance.
            const QVector3D d = sphere.parent == point.parent ? sphere.position - point.position
                                                              : s.object->absolutePosition() - pointWorld;
            if (d.lengthSquared() <= sphere.hitRadius * sphere.hitRadius)
                touching.emplace_back(p.object, s.object);
        }
    }
    for (const auto& [a, b] : touching)
        onCollision(a, b);
}
