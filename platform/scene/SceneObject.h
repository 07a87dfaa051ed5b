#pragma once

#include <QMatrix4x4>
#include <QString>
#include <QVector3D>
#include <functional>
#include <memory>
#include <vector>

class TSceneObject;

// Something that keeps scene objects in a list of its own (the collision
// manager does) and must forget an object when it is destroyed, and may keep
// what it needs of it as long as no change is announced.
class TSceneObjectWatcher {
public:
    virtual void forgetObject(TSceneObject* object) = 0;
    // The object's frame, size, visibility or parent changed.
    virtual void objectChanged(TSceneObject* object) = 0;

protected:
    ~TSceneObjectWatcher() = default;
};

// A node of the 3D scene: a frame given by position, direction and up in its
// parent's frame (local X = up x direction, local Y = up, local Z =
// direction), children drawn after it, a name and a tag. Children belong to
// their parent and are destroyed with it.
class TSceneObject {
public:
    enum class Kind { Dummy, Sphere, Pipe, Light, Camera };

    explicit TSceneObject(Kind kind, const QString& name = {});
    virtual ~TSceneObject();
    TSceneObject(const TSceneObject&) = delete;
    TSceneObject& operator=(const TSceneObject&) = delete;

    Kind kind() const { return m_kind; }
    // Unique over the program's run, unlike an address that may be reused.
    quint64 uid() const { return m_uid; }

    QString name;
    int tag = 0;

    // Whether the object itself is drawn; its children are drawn regardless.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    const QVector3D& position() const { return m_position; }
    const QVector3D& direction() const { return m_direction; }
    const QVector3D& up() const { return m_up; }
    void setPosition(const QVector3D& p);
    void setDirection(const QVector3D& d);
    void setUp(const QVector3D& u);

    // Rotations of the frame about its own current axes, in degrees, by the
    // right-hand rule: pitch about direction x up, turn about up, roll about
    // direction.
    void Pitch(float degrees);
    void Turn(float degrees);
    void Roll(float degrees);
    // The stored angles (normalised to -180 .. 180); setting one rotates by
    // the difference from the stored value, so the result depends on order.
    float pitchAngle() const { return m_pitch; }
    float turnAngle() const { return m_turn; }
    float rollAngle() const { return m_roll; }
    void setPitchAngle(float degrees);
    void setTurnAngle(float degrees);
    void setRollAngle(float degrees);

    // Local frame to parent frame.
    QMatrix4x4 localMatrix() const;
    // Local frame to world.
    QMatrix4x4 absoluteMatrix() const;
    QVector3D absolutePosition() const;

    TSceneObject* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<TSceneObject>>& children() const { return m_children; }
    template <class T>
    T* addChild(std::unique_ptr<T> child)
    {
        T* raw = child.get();
        adopt(std::move(child));
        return raw;
    }
    void destroyChild(TSceneObject* child);
    // Destroys the given children in one pass, in their order among the children.
    void destroyChildren(const std::vector<TSceneObject*>& children);

    // How near a point must come to touch the object in collision tests;
    // 0 for an object without extent.
    virtual float hitRadius() const { return 0.0f; }

    // The one watcher told when this object changes or is destroyed, and the
    // watcher's own index for it (-1 when there is no watcher).
    TSceneObjectWatcher* watcher() const { return m_watcher; }
    int watchSlot() const { return m_watchSlot; }
    void setWatcher(TSceneObjectWatcher* watcher, int slot);

    // The scene's change callback; called by every visible change below this
    // node so that a view can repaint.
    void setChangeCallback(std::function<void()> callback) { m_changed = std::move(callback); }

protected:
    void notifyChange();

private:
    void adopt(std::unique_ptr<TSceneObject> child);

    Kind m_kind;
    quint64 m_uid;
    bool m_visible = true;
    QVector3D m_position{0, 0, 0};
    QVector3D m_direction{0, 0, 1};
    QVector3D m_up{0, 1, 0};
    float m_pitch = 0, m_turn = 0, m_roll = 0;
    TSceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<TSceneObject>> m_children;
    std::function<void()> m_changed;
    TSceneObjectWatcher* m_watcher = nullptr;
    int m_watchSlot = -1;
};

// Angle in degrees brought into -180 .. 180.
float NormalizeDegrees(float degrees);
