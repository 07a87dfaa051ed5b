#pragma once

#include <QPoint>
#include <Qt>

#include <functional>

class TSceneObject;
class TSceneSphere;
class TSpiralScene;

// The pointer over the 3D view. A move with the left button alone turns the
// spiral's frame, one with the right button alone scrolls the view; any
// other move is a hover: the event sphere under the pointer turns yellow
// (and back when the pointer leaves it). Plain code over the scene, so that
// a pointer is moved without a window; the window shows the answer.
class SpiralViewInput {
public:
    // What a move of the pointer did.
    struct Move {
        enum Kind { Turned, Scrolled, Hovered };
        Kind kind = Hovered;
        // Scrolled: the steps of the view's horizontal and vertical scroll bars.
        int scrollX = 0;
        int scrollY = 0;
        // Hovered: the event under the pointer, -1 for none.
        int eventIndex = -1;
    };

    explicit SpiralViewInput(TSpiralScene& scene) : m_scene(scene) {}

    // A button was pressed over the view: a drag starts from there.
    void Press(QPoint position);
    // The pointer moved to `position` with these buttons and keys held.
    // `pick` answers the object drawn under a point; it is asked on a hover
    // only, never during a drag.
    Move MoveTo(QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                const std::function<TSceneObject*(QPoint)>& pick);

    // The event sphere last under the pointer, if any.
    TSceneSphere* HoveredSphere() const { return m_hoveredSphere; }
    // The event spheres are about to be freed: none is under the pointer.
    void Forget() { m_hoveredSphere = nullptr; }

private:
    TSpiralScene& m_scene;
    // The pointer's last position: where the next drag step starts.
    int LastMouseX = 0;
    int LastMouseY = 0;
    TSceneSphere* m_hoveredSphere = nullptr; // HoveredSphere
};
