#pragma once

#include "viewer/time/KnobDate.h"

#include <QString>
#include <array>

// Which way play moves the date.
enum class PlayDirection {
    Forward,  // towards the present, then the future: later dates
    Backward, // towards the past: earlier dates
};

// The speeds offered, in Ma per second of the clock.
inline constexpr std::array<double, 4> PlaySpeeds = {0.1, 1, 10, 100};
inline constexpr double DefaultPlaySpeed = 1;

// "0,1 Ma par seconde", "10 Ma par seconde".
QString PlaySpeedText(double maPerSecond);
// "Vers le présent", "Vers le passé".
QString PlayDirectionText(PlayDirection direction);

// The knob that play turns at a speed: the finest one that turns at most
// once a second, so that it is seen turning, as a hand would turn it.
TimeKnob KnobForSpeed(double maPerSecond);
// Ma in one turn of a knob.
double MaPerTurn(TimeKnob knob);
