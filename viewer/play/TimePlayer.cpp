#include "viewer/play/TimePlayer.h"

#include "common/Extended.h"
#include "viewer/knob/KnobTurn.h"
#include "viewer/play/PlayClock.h"

namespace {

constexpr double NsPerSecond = 1e9;

// The date a knob standing at a total angle gives: the knob's own split into
// whole turns and the angle within the turn, then the recompute's reading.
// Every angle within the knobs' limits splits.
double dateAtAngle(TimeKnob knob, double angle)
{
    int tour = 0;
    double teta0 = 0;
    SplitAngle(angle, tour, teta0);
    return DateOfKnob(knob, tour, teta0);
}

} // namespace

void TimePlayer::setSpeed(double maPerSecond)
{
    if (!(maPerSecond > 0) || maPerSecond == m_speed)
        return;
    m_speed = maPerSecond;
    restartFromLastStep();
}

void TimePlayer::setDirection(PlayDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    restartFromLastStep();
}

void TimePlayer::restartFromLastStep()
{
    if (m_playing)
        start(m_lastDate);
}

bool TimePlayer::start(double date)
{
    m_knob = KnobForSpeed(m_speed);
    const double angle = KnobAngleOfDate(m_knob, date);
    // At the end of the dial: at the knob's limit, or at the date it gives
    // there (the knobs keep dates to the billionth of a Ma, so the coarse
    // knob's limit, a hair past +30 Ma, gives +30 itself).
    const bool forward = m_direction == PlayDirection::Forward;
    const double limit = forward ? KnobAngleMax(m_knob) : KnobAngleMin(m_knob);
    const double limitDate = dateAtAngle(m_knob, limit);
    const bool atEnd = forward ? angle >= limit || date >= limitDate : angle <= limit || date <= limitDate;
    m_playing = !atEnd;
    m_startAngle = angle;
    m_startNs = m_clock.nowNs();
    m_lastAngle = angle;
    m_lastDate = date;
    return m_playing;
}

std::optional<PlayStep> TimePlayer::step()
{
    if (!m_playing)
        return std::nullopt;
    const double seconds = double(m_clock.nowNs() - m_startNs) / NsPerSecond;
    const double turnsPerSecond = m_speed / MaPerTurn(m_knob);
    const double sign = m_direction == PlayDirection::Forward ? 1 : -1;
    PlayStep step;
    step.knob = m_knob;
    step.angle = m_startAngle + sign * turnsPerSecond * double(TwoPi) * seconds;
    // Where a turned knob blocks, as at the end of a drag.
    if (step.angle >= KnobAngleMax(m_knob)) {
        step.angle = KnobAngleMax(m_knob);
        step.ended = true;
    } else if (step.angle <= KnobAngleMin(m_knob)) {
        step.angle = KnobAngleMin(m_knob);
        step.ended = true;
    }
    if (step.angle == m_lastAngle && !step.ended)
        return std::nullopt;
    step.date = dateAtAngle(m_knob, step.angle);
    m_lastAngle = step.angle;
    m_lastDate = step.date;
    if (step.ended)
        m_playing = false;
    return step;
}
