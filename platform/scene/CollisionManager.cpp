#include "platform/scene/CollisionManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
    if (bounds == TCollisionBounds::Point)
        m_points.push_back(int(m_entries.size()) - 1);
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
    m_points.clear();
    for (size_t j = 0; j < m_entries.size(); ++j) {
        if (m_entries[j].bounds == TCollisionBounds::Point)
            m_points.push_back(int(j));
        if (m_entries[j].bounds != TCollisionBounds::Sphere)
            continue;
        Group& g = m_groups[m_shapes[j].parent];
        g.slots.push_back(int(j));
        g.cellSize = std::max(g.cellSize, m_shapes[j].hitRadius);
    }
    std::vector<std::pair<quint64, int>> keyed; // (cell, slot)
    for (auto& [parent, g] : m_groups) {
        g.cellSize = std::max(g.cellSize, 1e-6f);
        keyed.clear();
        for (int j : g.slots) {
            qint64 c[3];
            if (cellOf(m_shapes[size_t(j)].position, g.cellSize, c))
                keyed.emplace_back(cellKey(c[0], c[1], c[2]), j);
            else
                g.outside.push_back(j);
        }
        // By cell, and by slot within a cell.
        std::sort(keyed.begin(), keyed.end());
        g.packed.reserve(keyed.size());
        for (size_t k = 0; k < keyed.size(); ++k) {
            const Shape& shape = m_shapes[size_t(keyed[k].second)];
            if (k == 0 || keyed[k].first != keyed[k - 1].first)
                g.cells[keyed[k].first] = {int(k), int(k)};
            ++g.cells[keyed[k].first].second;
            g.packed.push_back({shape.position.x(), shape.position.y(), shape.position.z(),
                                shape.hitRadius * shape.hitRadius, keyed[k].second,
                                m_entries[size_t(keyed[k].second)].object});
        }
    }
    m_groupsValid = true;
}

void TCollisionManager::collectTouching(size_t i, std::vector<Touch>& touched, std::vector<int>& runEnds) const
{
    const Shape& point = m_shapes[i];
    std::optional<QVector3D> pointWorld; // worked out for the first sphere of another frame
    // Siblings share a rigid frame, so their local distance is the world
    // distance; spheres of other frames are compared in the world.
    const auto touches = [&](int j) {
        const Shape& sphere = m_shapes[size_t(j)];
        if (sphere.parent != point.parent && !pointWorld)
            pointWorld = m_entries[i].object->absolutePosition();
        const QVector3D d = sphere.parent == point.parent
            ? sphere.position - point.position
            : m_entries[size_t(j)].object->absolutePosition() - *pointWorld;
        return d.lengthSquared() <= sphere.hitRadius * sphere.hitRadius;
    };
    for (const auto& [parent, g] : m_groups) {
        qint64 c[3];
        if (parent != point.parent || !cellOf(point.position, g.cellSize, c)) {
            for (int j : g.slots)
                if (size_t(j) != i && touches(j))
                    touched.push_back({j, m_entries[size_t(j)].object});
            runEnds.push_back(int(touched.size()));
            continue;
        }
        // The spheres of the point's own frame in the cells around it (a cell
        // is as wide as the largest hit radius), read from the packed copy.
        const float px = point.position.x(), py = point.position.y(), pz = point.position.z();
        for (qint64 dx = -1; dx <= 1; ++dx)
            for (qint64 dy = -1; dy <= 1; ++dy)
                for (qint64 dz = -1; dz <= 1; ++dz) {
                    const auto it = g.cells.find(cellKey(c[0] + dx, c[1] + dy, c[2] + dz));
                    if (it == g.cells.end())
                        continue;
                    for (int k = it->second.first; k < it->second.second; ++k) {
                        const Packed& s = g.packed[size_t(k)];
                        const float ex = s.x - px, ey = s.y - py, ez = s.z - pz;
                        if (ex * ex + ey * ey + ez * ez <= s.hitRadius2)
                            touched.push_back({s.slot, s.object});
                    }
                    runEnds.push_back(int(touched.size()));
                }
        for (int j : g.outside)
            if (touches(j))
                touched.push_back({j, m_entries[size_t(j)].object});
        runEnds.push_back(int(touched.size()));
    }
}

void TCollisionManager::mergeRuns(std::vector<Touch>& touched, std::vector<int>& runEnds, std::vector<Touch>& spare)
{
    // Neighbouring runs merged two by two until one is left: the few spheres
    // touched cost their number times the log of the number of cells.
    runEnds.erase(std::unique(runEnds.begin(), runEnds.end()), runEnds.end());
    if (!runEnds.empty() && runEnds.front() == 0)
        runEnds.erase(runEnds.begin());
    while (runEnds.size() > 1) {
        spare.resize(touched.size());
        size_t kept = 0;
        int begin = 0;
        for (size_t r = 0; r < runEnds.size(); r += 2) {
            const int middle = runEnds[r];
            const int end = r + 1 < runEnds.size() ? runEnds[r + 1] : middle;
            std::merge(touched.begin() + begin, touched.begin() + middle, touched.begin() + middle, touched.begin() + end,
                       spare.begin() + begin);
            runEnds[kept++] = end;
            begin = end;
        }
        runEnds.resize(kept);
        touched.swap(spare);
    }
}

void TCollisionManager::CheckCollisions()
{
    if (!onCollision)
        return;
    if (!m_groupsValid)
        buildGroups();
    // Collect first, report after: a handler may change the scene, or test
    // again (which then starts from empty buffers of its own).
    std::vector<std::pair<TSceneObject*, TSceneObject*>> touching = std::move(m_touchingBuffer);
    std::vector<Touch> touched = std::move(m_touchBuffer);
    touching.clear();
    for (const int point : m_points) {
        const size_t i = size_t(point);
        touched.clear();
        m_runEnds.clear();
        collectTouching(i, touched, m_runEnds);
        // Reported in the order the spheres were added, as a full scan would;
        // only the spheres touched are ordered, never the ones merely near.
        mergeRuns(touched, m_runEnds, m_spareTouches);
        for (const Touch& t : touched)
            touching.emplace_back(m_entries[i].object, t.object);
    }
    m_touchBuffer = std::move(touched);
    for (const auto& [a, b] : touching)
        onCollision(a, b);
    m_touchingBuffer = std::move(touching);
}
