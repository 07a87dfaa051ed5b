#include "platform/scene/CollisionManager.h"

#include <algorithm>
#include <cmath>

namespace {

// The cell of a grid of the given cell size that holds a point; false for a
// point too far out (or not a number) to be put in a cell.
bool cellOf(const QVector3D& p, float size, qint64 cell[3])
{
    for (int k = 0; k < 3; ++k) {
        const float c = std::floor(p[k] / size);
        if (!(std::abs(c) < 1e6f))
            return false;
        cell[k] = qint64(c);
    }
    return true;
}

quint64 cellKey(qint64 x, qint64 y, qint64 z)
{
    return (quint64(x & 0x1FFFFF) << 42) | (quint64(y & 0x1FFFFF) << 21) | quint64(z & 0x1FFFFF);
}

} // namespace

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
    m_groupsValid = m_groupsValid && bounds != TCollisionBounds::Sphere;
}

TCollisionManager::Shape TCollisionManager::shapeOf(const TSceneObject& object)
{
    return {object.parent(), object.position(), HitRadius(object)};
}

void TCollisionManager::objectChanged(TSceneObject* object)
{
    const size_t slot = size_t(object->watchSlot());
    m_shapes[slot] = shapeOf(*object);
    // The marker moves at every test; only a sphere's change moves the cells.
    if (m_entries[slot].bounds == TCollisionBounds::Sphere)
        m_groupsValid = false;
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
    m_groupsValid = false;
}

float TCollisionManager::HitRadius(const TSceneObject& object)
{
    return object.hitRadius();
}

void TCollisionManager::buildGroups()
{
    m_groups.clear();
    for (size_t j = 0; j < m_entries.size(); ++j) {
        if (m_entries[j].bounds != TCollisionBounds::Sphere)
            continue;
        Group& g = m_groups[m_shapes[j].parent];
        g.slots.push_back(int(j));
        g.cellSize = std::max(g.cellSize, m_shapes[j].hitRadius);
    }
    for (auto& [parent, g] : m_groups) {
        g.cellSize = std::max(g.cellSize, 1e-6f);
        for (int j : g.slots) {
            qint64 c[3];
            if (cellOf(m_shapes[size_t(j)].position, g.cellSize, c))
                g.cells[cellKey(c[0], c[1], c[2])].push_back(j);
            else
                g.outside.push_back(j);
        }
    }
    m_groupsValid = true;
}

void TCollisionManager::CheckCollisions()
{
    if (!onCollision)
        return;
    if (!m_groupsValid)
        buildGroups();
    // Collect first, report after: a handler may change the scene.
    std::vector<std::pair<TSceneObject*, TSceneObject*>> touching;
    std::vector<int> candidates;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& p = m_entries[i];
        if (p.bounds != TCollisionBounds::Point)
            continue;
        const Shape& point = m_shapes[i];
        // Spheres of the point's own frame from the cells around it (a cell
        // is as wide as the largest hit radius), the others all.
        candidates.clear();
        for (const auto& [parent, g] : m_groups) {
            qint64 c[3];
            if (parent != point.parent || !cellOf(point.position, g.cellSize, c)) {
                candidates.insert(candidates.end(), g.slots.begin(), g.slots.end());
                continue;
            }
            for (qint64 dx = -1; dx <= 1; ++dx)
                for (qint64 dy = -1; dy <= 1; ++dy)
                    for (qint64 dz = -1; dz <= 1; ++dz) {
                        const auto it = g.cells.find(cellKey(c[0] + dx, c[1] + dy, c[2] + dz));
                        if (it != g.cells.end())
                            candidates.insert(candidates.end(), it->second.begin(), it->second.end());
                    }
            candidates.insert(candidates.end(), g.outside.begin(), g.outside.end());
        }
        // Reported in the order the spheres were added, as a full scan would.
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        const QVector3D pointWorld = p.object->absolutePosition();
        for (int j : candidates) {
            if (size_t(j) == i)
                continue;
            const Shape& sphere = m_shapes[size_t(j)];
            // Siblings share a rigid frame, so their local distance is the world distance.
            const QVector3D d = sphere.parent == point.parent
                ? sphere.position - point.position
                : m_entries[size_t(j)].object->absolutePosition() - pointWorld;
            if (d.lengthSquared() <= sphere.hitRadius * sphere.hitRadius)
                touching.emplace_back(p.object, m_entries[size_t(j)].object);
        }
    }
    for (const auto& [a, b] : touching)
        onCollision(a, b);
}
