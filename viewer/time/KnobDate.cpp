#include "viewer/time/KnobDate.h"

#include "common/Extended.h"
#include "viewer/knob/KnobTurn.h"

#include <cmath>
#include <limits>

namespace {

// One turn of the middle knob is 1 Ma: 2 pi times the dates, that is 60 pi
// and -9138 pi.
const double Max60Pi = double(2 * Extended(LatestDate) * Pi);
const double Min9138Pi = double(2 * Extended(EarliestDate) * Pi);

} // namespace

// Each expression in extended precision, stored as a 64-bit real: the middle
// knob stopped at its maximum then stands for exactly +30 Ma.
double DateOfKnob(TimeKnob knob, int tour, double angle)
{
    const Extended turns = tour + angle / TwoPi;
    switch (knob) {
    case TimeKnob::Coarse:
        return double(turns * 100);
    case TimeKnob::Middle:
        return double(turns * 1);
    case TimeKnob::Fine:
        break;
    }
    return double(turns / 100);
}

double KnobAngleOfDate(TimeKnob knob, double date)
{
    switch (knob) {
    case TimeKnob::Coarse:
        return double(date * TwoPi / 100);
    case TimeKnob::Middle:
        return double(date * TwoPi);
    case TimeKnob::Fine:
        break;
    }
    return double(date * TwoPi * 100);
}

double KnobAngleReaching(TimeKnob knob, double date)
{
    // The date a knob at this total angle stands for, after the knob's own
    // split into turns; an angle the knob cannot split stands for nothing.
    const auto dateAt = [knob](double angle) {
        int tour = 0;
        double teta0 = 0;
        if (!SplitAngle(angle, tour, teta0))
            return std::numeric_limits<double>::quiet_NaN();
        return DateOfKnob(knob, tour, teta0);
    };
    const double inf = std::numeric_limits<double>::infinity();
    double angle = KnobAngleOfDate(knob, date);
    if (!std::isfinite(angle) || std::isnan(dateAt(angle)))
        return angle;
    // A few steps of the last bit either way are all the rounding can cost.
    for (int step = 0; step < 16 && dateAt(angle) < date; ++step)
        angle = std::nextafter(angle, inf);
    for (int step = 0; step < 16; ++step) {
        const double lower = std::nextafter(angle, -inf);
        if (!(dateAt(lower) >= date))
            break;
        angle = lower;
    }
    return angle;
}

double KnobAngleMax(TimeKnob knob)
{
    switch (knob) {
    case TimeKnob::Coarse:
        return double(Extended(Max60Pi) / 100);
    case TimeKnob::Middle:
        return Max60Pi;
    case TimeKnob::Fine:
        break;
    }
    return double(Extended(Max60Pi) * 100);
}

double KnobAngleMin(TimeKnob knob)
{
    switch (knob) {
    case TimeKnob::Coarse:
        return double(Extended(Min9138Pi) / 100);
    case TimeKnob::Middle:
        return Min9138Pi;
    case TimeKnob::Fine:
        break;
    }
    return double(Extended(Min9138Pi) * 100);
}
