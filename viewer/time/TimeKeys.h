#pragma once

#include "viewer/time/KnobDate.h"

#include <Qt>
#include <optional>

// The keys that move the date on the main window. A step is one turn of the
// knob whose turn is that step, as if the user had turned it once round and
// let go; the present and the period starts are reached as the other ways
// of going to a date do.
struct TimeKeyCommand {
    enum Kind { Turn, Present, PreviousPeriod, NextPeriod };
    Kind kind = Turn;
    TimeKnob knob = TimeKnob::Fine; // Turn: the knob turned
    int turns = 0;                  // Turn: +1 one turn later, -1 earlier
};

// Right / Left: 0.01 Ma later / earlier (the fine knob); Page Up / Page Down:
// 1 Ma (the middle knob); with Ctrl, 100 Ma (the coarse knob); Home: the
// present; Ctrl+Left / Ctrl+Right: the start of the previous / next period.
// Keys of the keypad count as the others. None for any other key.
std::optional<TimeKeyCommand> TimeKeyCommandOf(int key, Qt::KeyboardModifiers modifiers);
