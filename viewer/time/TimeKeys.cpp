/*
 * Maps a key and its modifiers to a date command: plain arrows and Page keys turn the fine and
 * middle knobs, Ctrl with the Page keys turns the coarse one, and Ctrl with the arrows steps
 * through the periods.
 */
#include "viewer/time/TimeKeys.h"

std::optional<TimeKeyCommand> TimeKeyCommandOf(int key, Qt::KeyboardModifiers modifiers)
{
    // Clearing the keypad flag lets the keypad's arrows and Page keys match; any other modifier
    // left, such as Shift, falls through to the final none.
    modifiers &= ~Qt::KeypadModifier;
    const auto turn = [](TimeKnob knob, int turns) { return TimeKeyCommand{TimeKeyCommand::Turn, knob, turns}; };
    if (modifiers == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Right:
            return turn(TimeKnob::Fine, +1);
        case Qt::Key_Left:
            return turn(TimeKnob::Fine, -1);
        case Qt::Key_PageUp:
            return turn(TimeKnob::Middle, +1);
        case Qt::Key_PageDown:
            return turn(TimeKnob::Middle, -1);
        case Qt::Key_Home:
            return TimeKeyCommand{TimeKeyCommand::Present};
        default:
            return std::nullopt;
        }
    }
    if (modifiers == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_PageUp:
            return turn(TimeKnob::Coarse, +1);
        case Qt::Key_PageDown:
            return turn(TimeKnob::Coarse, -1);
        case Qt::Key_Left:
            return TimeKeyCommand{TimeKeyCommand::PreviousPeriod};
        case Qt::Key_Right:
            return TimeKeyCommand{TimeKeyCommand::NextPeriod};
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}
