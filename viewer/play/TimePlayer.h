#pragma once

#include "viewer/play/PlaySpeed.h"
#include "viewer/time/KnobDate.h"

#include <optional>

class PlayClock;

// Where play has brought the date: the knob that turns, the total angle it
// stands at and the date it gives there, as the recompute reads it from
// that knob. `ended`: the knob reached the dial's end and play stopped.
struct PlayStep {
    double date = 0;
    TimeKnob knob = TimeKnob::Middle;
    double angle = 0;
    bool ended = false;
};

// Time that runs on its own: from the date it starts at, the date moves at
// a steady speed measured on the clock, never per frame. Each `step` gives
// the date the clock has reached, as a turn of the matching knob gives it,
// so a late frame skips the dates in between: nothing is queued. Play stops
// by itself at the knobs' limits (-4569 and +30 Ma), where a knob blocks.
class TimePlayer {
public:
    explicit TimePlayer(const PlayClock& clock) : m_clock(clock) {}

    // Ma per second, above 0; a change during play takes effect from the
    // date reached.
    void setSpeed(double maPerSecond);
    double speed() const { return m_speed; }
    void setDirection(PlayDirection direction);
    PlayDirection direction() const { return m_direction; }

    // Starts from a date. False, and no play, when the knob already stands
    // at the end of the dial the direction leads to.
    bool start(double date);
    void stop() { m_playing = false; }
    bool playing() const { return m_playing; }

    // The date for the clock's present moment; none when play is stopped or
    // the date has not moved since the last step.
    std::optional<PlayStep> step();

private:
    // Play goes on from the date last given, from now.
    void restartFromLastStep();

    const PlayClock& m_clock;
    double m_speed = DefaultPlaySpeed;
    PlayDirection m_direction = PlayDirection::Forward;
    bool m_playing = false;
    TimeKnob m_knob = TimeKnob::Middle;
    double m_startAngle = 0;
    qint64 m_startNs = 0;
    double m_lastAngle = 0;
    double m_lastDate = 0;
};
