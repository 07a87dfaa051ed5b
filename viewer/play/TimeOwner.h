#pragma once

#include "viewer/play/TimePlayer.h"
#include "viewer/time/KnobDate.h"

#include <array>
#include <optional>

// What the three knobs must do after the date moved: the total angles to
// give them (without firing their angle change) and their diodes' blinking,
// indexed by TimeKnob. Unset: left as they are.
struct KnobSync {
    std::array<std::optional<double>, 3> angle;
    std::array<std::optional<bool>, 3> blink;

    // This one's orders, then the other's where it gives any.
    KnobSync& operator+=(const KnobSync& later);
};

// The one owner of the date. Every way of moving it goes through here: a
// knob turned (by the pointer, by the keys, or blocked at a limit), a knob
// let go, a jump to a date (the scale window, "Aller à...", the period
// keys), the reset and time running on its own; each gives the date and
// what the knobs must show. Whatever the user does to the date stops play.
//
// The date itself is the viewer's (the reference given): this only moves it.
class TimeOwner {
public:
    TimeOwner(double& date, const PlayClock& clock) : m_date(date), m_player(clock) {}

    double date() const { return m_date; }

    // A knob stands at Tour and Angle: the date is the one it gives; the
    // coarser knobs follow it and the finer ones blink, lagging behind.
    KnobSync turned(TimeKnob source, int tour, double angle);
    // A knob is let go: the knobs that lagged are brought to the date.
    KnobSync released(TimeKnob knob) const;
    // The date as the middle knob turned there and let go gives it, at the
    // date itself rather than a hair before it. Stops play.
    KnobSync goTo(double date);
    // The present, every knob at 0. Stops play.
    KnobSync reset();

    // ---- Time running on its own ---------------------------------------------
    TimePlayer& player() { return m_player; }
    const TimePlayer& player() const { return m_player; }
    // Starts from the current date; false at the end of the dial the
    // direction leads to.
    bool play() { return m_player.start(m_date); }
    void stop() { m_player.stop(); }
    bool playing() const { return m_player.playing(); }
    // The date for the clock's present moment, as the matching knob turned
    // there and let go gives it: every knob shows it at once, so play can
    // stop or the displays be refreshed at any moment. None when play is
    // stopped or the date has not moved.
    std::optional<KnobSync> playStep();

private:
    double& m_date;
    TimePlayer m_player;
};
