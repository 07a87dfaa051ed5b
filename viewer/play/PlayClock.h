#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// The clock that play reads: nanoseconds on a steady clock, from any origin.
// Tests give the player a clock of their own.
class PlayClock {
public:
    virtual ~PlayClock() = default;
    virtual qint64 nowNs() const = 0;
};

// The system's monotonic clock.
class SteadyPlayClock : public PlayClock {
public:
    SteadyPlayClock() { m_timer.start(); }
    qint64 nowNs() const override { return m_timer.nsecsElapsed(); }

private:
    QElapsedTimer m_timer;
};
