/*
 * Implements a scene object's frame (position, direction and up), its place in a tree of owned
 * children, and its change notices. Each setter that changes the frame calls notifyChange, which
 * tells the object's single watcher and then the nearest change callback up the parent chain.
 * Pitch, turn and roll angles are applied as rotations relative to the last stored angle. The
 * matrices are recomputed through the parent chain on every call.
 */
#include "platform/scene/SceneObject.h"

#include <QQuaternion>
#include <algorithm>
#include <atomic>
#include <unordered_set>
#include <cmath>

namespace {
// The counter is atomic, so concurrent constructions still take distinct ids; ids start at 1.
std::atomic<quint64> nextUid{1};
}

float NormalizeDegrees(float degrees)
{
    // fmod keeps the sign of degrees, so a lies in (-360, 360) before folding into [-180, 180].
    // Examples: 540 gives 180, which stays; -270 gives 90.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f)
        a -= 360.0f;
    else if (a < -180.0f)
        a += 360.0f;
    return a;
}

TSceneObject::TSceneObject(Kind kind, const QString& name)
    : name(name), m_kind(kind), m_uid(nextUid++)
{
}

TSceneObject::~TSceneObject()
{
    // The watcher is told before the object goes away.
    if (m_watcher)
        m_watcher->forgetObject(this);
}

void TSceneObject::setVisible(bool visible)
{
    if (m_visible != visible) {
        m_visible = visible;
        notifyChange();
    }
}

void TSceneObject::setPosition(const QVector3D& p)
{
    if (m_position != p) {
        m_position = p;
        notifyChange();
    }
}

void TSceneObject::setDirection(const QVector3D& d)
{
    // Unlike position and visibility, direction and up notify even when the value does not change.
    m_direction = d;
    notifyChange();
}

void TSceneObject::setUp(const QVector3D& u)
{
    m_up = u;
    notifyChange();
}

void TSceneObject::Pitch(float degrees)
{
    // right is perpendicular to both direction and up, so pitch rotates both of them about it.
    // Turn rotates only the direction about up, and roll only up about the direction.
    const QVector3D right = QVector3D::crossProduct(m_direction, m_up).normalized();
    const QQuaternion q = QQuaternion::fromAxisAndAngle(right, degrees);
    m_up = q.rotatedVector(m_up);
    m_direction = q.rotatedVector(m_direction);
    notifyChange();
}

void TSceneObject::Turn(float degrees)
{
    const QQuaternion q = QQuaternion::fromAxisAndAngle(m_up.normalized(), degrees);
    m_direction = q.rotatedVector(m_direction);
    notifyChange();
}

void TSceneObject::Roll(float degrees)
{
    const QQuaternion q = QQuaternion::fromAxisAndAngle(m_direction.normalized(), degrees);
    m_up = q.rotatedVector(m_up);
    notifyChange();
}

void TSceneObject::setPitchAngle(float degrees)
{
    if (degrees != m_pitch) {
        // The rotation is the difference from the stored angle, and the stored angle is then
        // folded. Example: a stored 170 set to 190 rotates by 20 and stores -170.
        Pitch(degrees - m_pitch);
        m_pitch = NormalizeDegrees(degrees);
    }
}

void TSceneObject::setTurnAngle(float degrees)
{
    if (degrees != m_turn) {
        Turn(degrees - m_turn);
        m_turn = NormalizeDegrees(degrees);
    }
}

void TSceneObject::setRollAngle(float degrees)
{
    if (degrees != m_roll) {
        Roll(degrees - m_roll);
        m_roll = NormalizeDegrees(degrees);
    }
}

QMatrix4x4 TSceneObject::localMatrix() const
{
    // Orthonormal axes built from direction and up, so a slightly skewed up
    // vector (as stored frames often carry) still gives a rigid frame.
    const QVector3D z = m_direction.normalized();
    // y = z × x is unit already, because z and x are unit and perpendicular.
    const QVector3D x = QVector3D::crossProduct(m_up, z).normalized();
    const QVector3D y = QVector3D::crossProduct(z, x);
    // QMatrix4x4 takes its values row by row, so x, y and z become columns and the position
    // becomes the translation column.
    return QMatrix4x4(x.x(), y.x(), z.x(), m_position.x(),
                      x.y(), y.y(), z.y(), m_position.y(),
                      x.z(), y.z(), z.z(), m_position.z(),
                      0, 0, 0, 1);
}

QMatrix4x4 TSceneObject::absoluteMatrix() const
{
    // The world matrix is rebuilt through every ancestor on each call.
    return m_parent ? m_parent->absoluteMatrix() * localMatrix() : localMatrix();
}

QVector3D TSceneObject::absolutePosition() const
{
    // The position lies in the parent's frame, so only the parent's matrix is needed to map it.
    return m_parent ? m_parent->absoluteMatrix().map(m_position) : m_position;
}

void TSceneObject::adopt(std::unique_ptr<TSceneObject> child)
{
    child->m_parent = this;
    // The child's watcher hears of the new parent at once, before the child joins the list.
    if (child->m_watcher)
        child->m_watcher->objectChanged(child.get());
    m_children.push_back(std::move(child));
    notifyChange();
}

void TSceneObject::destroyChild(TSceneObject* child)
{
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == child) {
            // Erasing the unique_ptr destroys the child and its subtree. A pointer that is not a
            // child is ignored, and nothing is notified.
            m_children.erase(it);
            notifyChange();
            return;
        }
    }
}

void TSceneObject::destroyChildren(const std::vector<TSceneObject*>& children)
{
    if (children.empty())
        return;
    // A set makes the removal a single pass. Duplicates and non-children have no effect, but the
    // parent still notifies.
    const std::unordered_set<TSceneObject*> doomed(children.begin(), children.end());
    std::erase_if(m_children, [&](const std::unique_ptr<TSceneObject>& c) { return doomed.contains(c.get()); });
    notifyChange();
}

void TSceneObject::setWatcher(TSceneObjectWatcher* watcher, int slot)
{
    m_watcher = watcher;
    // The slot is kept only while there is a watcher; -1 marks none.
    m_watchSlot = watcher ? slot : -1;
}

void TSceneObject::notifyChange()
{
    if (m_watcher)
        m_watcher->objectChanged(this);
    // Walks up from this object and calls only the first change callback it finds, so a nearer
    // callback shadows those of its ancestors.
    for (TSceneObject* o = this; o; o = o->m_parent) {
        if (o->m_changed) {
            o->m_changed();
            return;
        }
    }
}
