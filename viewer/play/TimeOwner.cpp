/*
 * Keeps the three time knobs agreeing with the one date. Each move of the date is answered by a
 * KnobSync naming the knobs to set and the ones to blink or stop blinking. goTo, reset and
 * playStep build theirs by adding together the syncs of turned and released with +=, so the later
 * order wins knob by knob. goTo and reset stop play first; playStep does not.
 */
#include "viewer/play/TimeOwner.h"

#include "viewer/knob/KnobTurn.h"

namespace {

// The enumerator's value, used as the index into KnobSync's arrays.
constexpr size_t at(TimeKnob knob)
{
    return size_t(knob);
}

} // namespace

KnobSync& KnobSync::operator+=(const KnobSync& later)
{
    for (size_t i = 0; i < angle.size(); ++i) {
        // Only the entries the later sync sets override; an unset one keeps this sync's order.
        if (later.angle[i])
            angle[i] = later.angle[i];
        if (later.blink[i])
            blink[i] = later.blink[i];
    }
    return *this;
}

KnobSync TimeOwner::turned(TimeKnob source, int tour, double angle)
{
    m_date = DateOfKnob(source, tour, angle);
    KnobSync sync;
    // Coarser knobs are set to the new date's angle, while finer knobs blink because their angle
    // now lags behind the date.
    switch (source) {
    case TimeKnob::Coarse:
        sync.blink[at(TimeKnob::Middle)] = true;
        sync.blink[at(TimeKnob::Fine)] = true;
        break;
    case TimeKnob::Middle:
        sync.angle[at(TimeKnob::Coarse)] = KnobAngleOfDate(TimeKnob::Coarse, m_date);
        sync.blink[at(TimeKnob::Fine)] = true;
        break;
    case TimeKnob::Fine:
        sync.angle[at(TimeKnob::Coarse)] = KnobAngleOfDate(TimeKnob::Coarse, m_date);
        sync.angle[at(TimeKnob::Middle)] = KnobAngleOfDate(TimeKnob::Middle, m_date);
        break;
    }
    return sync;
}

KnobSync TimeOwner::released(TimeKnob knob) const
{
    // The fine knob is where a refresh takes the date from again: it must
    // stand for the date itself, not a hair before it in the period before.
    KnobSync sync;
    // Only the knobs finer than the one let go are set again and stop blinking.
    if (knob == TimeKnob::Coarse) {
        sync.angle[at(TimeKnob::Middle)] = KnobAngleOfDate(TimeKnob::Middle, m_date);
        sync.blink[at(TimeKnob::Middle)] = false;
    }
    if (knob != TimeKnob::Fine) {
        sync.angle[at(TimeKnob::Fine)] = KnobAngleReaching(TimeKnob::Fine, m_date);
        sync.blink[at(TimeKnob::Fine)] = false;
    }
    return sync;
}

KnobSync TimeOwner::goTo(double date)
{
    stop();
    // The middle knob's total angle for the date is split into whole turns and the angle within
    // the turn, the same arguments a hand-turned knob gives turned.
    const double angle = KnobAngleReaching(TimeKnob::Middle, date);
    int tour = 0;
    double teta0 = 0;
    SplitAngle(angle, tour, teta0);
    KnobSync sync;
    sync.angle[at(TimeKnob::Middle)] = angle;
    // The middle angle set above stays, because turned and released order only the other knobs.
    sync += turned(TimeKnob::Middle, tour, teta0);
    sync += released(TimeKnob::Middle);
    return sync;
}

KnobSync TimeOwner::reset()
{
    stop();
    KnobSync sync;
    for (const TimeKnob knob : {TimeKnob::Coarse, TimeKnob::Middle, TimeKnob::Fine})
        sync.angle[at(knob)] = 0;
    // Sets m_date to what the fine knob gives at tour 0, angle 0. turned also sets the coarse and
    // middle angles for that date, and those override the zeros above.
    sync += turned(TimeKnob::Fine, 0, 0);
    return sync;
}

std::optional<KnobSync> TimeOwner::playStep()
{
    // Empty while play is stopped or when the angle has not moved since the last step.
    const std::optional<PlayStep> step = m_player.step();
    if (!step)
        return std::nullopt;
    int tour = 0;
    double teta0 = 0;
    SplitAngle(step->angle, tour, teta0);
    KnobSync sync;
    sync.angle[at(step->knob)] = step->angle;
    sync += turned(step->knob, tour, teta0);
    // Releasing the played knob at once brings the finer knobs to the date, so every knob shows it
    // after each step.
    sync += released(step->knob);
    return sync;
}
