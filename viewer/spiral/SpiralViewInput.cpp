/*
 * Turns each pointer move over the 3D view into a frame turn, a scroll or a hover pick; the last
 * position is where the next drag step starts, and the hovered sphere is kept so that its
 * highlight can be undone on a later move.
 */
#include "viewer/spiral/SpiralViewInput.h"

#include "viewer/spiral/SpiralScene.h"
#include "viewer/spiral/ViewControl.h"

void SpiralViewInput::Press(QPoint position)
{
    LastMouseX = position.x();
    LastMouseY = position.y();
}

SpiralViewInput::Move SpiralViewInput::MoveTo(QPoint position, Qt::MouseButtons buttons,
                                              Qt::KeyboardModifiers modifiers,
                                              const std::function<TSceneObject*(QPoint)>& pick)
{
    const int x = position.x(), y = position.y();
    Move move;
    // Both buttons at once, or any held key, is no drag and falls through to the hover path.
    if (modifiers == Qt::NoModifier && (buttons == Qt::LeftButton || buttons == Qt::RightButton)) {
        if (buttons == Qt::LeftButton) {
            LeftDragStep(*m_scene.BaseSpirale, LastMouseX, LastMouseY, x, y);
            move.kind = Move::Turned;
        } else {
            move.kind = Move::Scrolled;
            move.scrollX = RightDragScroll(LastMouseX, x);
            move.scrollY = RightDragScroll(LastMouseY, y);
        }
        LastMouseX = x;
        LastMouseY = y;
        return move;
    }

    // The old highlight is cleared first, even when the same sphere is picked again, so at most
    // one sphere stays yellow.
    if (m_hoveredSphere && m_hoveredSphere->tag != 0)
        TSpiralScene::HighlightEvent(*m_hoveredSphere, false);
    TSceneObject* picked = pick ? pick(position) : nullptr;
    if (picked && picked->tag != 0 && picked->kind() == TSceneObject::Kind::Sphere) {
        m_hoveredSphere = static_cast<TSceneSphere*>(picked);
        TSpiralScene::HighlightEvent(*m_hoveredSphere, true);
        move.eventIndex = picked->tag - 1;
    }
    return move;
}
