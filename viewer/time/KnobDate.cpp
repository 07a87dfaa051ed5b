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

namespace {

// A date is kept to the billionth of a Ma (about a third of a second of the
// one-year calendar), far below anything shown: the angle of a knob set to a
// decimal date stands for that date to a few units of its last bits, and the
// date it gives back is that decimal's own 64-bit real, not a neighbour (-3500
// would read -3499,999... otherwise). Beyond 2^53 billionths, it is kept as it is.
double onDateGrid(Extended date)
{
    const Extended billionths = std::nearbyint(date * 1'000'000'000);
    if (!(std::fabs(billionths) < Extended(1ULL << 53)))
        return double(date);
    // An integer divided by 10^9, both exact: the nearest 64-bit real.
    return double(billionths) / 1e9;
}

// The first date of the grid at or after `date`.
double gridDateNotBefore(double date)
{
    const double nearest = onDateGrid(date);
    if (!(nearest < date))
        return nearest;
    return double(std::nearbyint(Extended(date) * 1'000'000'000) + 1) / 1e9;
}

} // namespace

// Each expression in extended precision, then brought to the date grid: the
// middle knob stopped at its maximum stands for exactly +30 Ma, and so does
// the coarse knob, whose limit angle is a hair past it.
double DateOfKnob(TimeKnob knob, int tour, double angle)
{
    const Extended turns = tour + angle / TwoPi;
    switch (knob) {
    case TimeKnob::Coarse:
        return onDateGrid(turns * 100);
    case TimeKnob::Middle:
        return onDateGrid(turns * 1);
    case TimeKnob::Fine:
        break;
    }
    return onDateGrid(turns / 100);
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
    // The knobs give dates of the grid only: a date between two of them is
    // reached at the one after it.
    double angle = KnobAngleOfDate(knob, gridDateNotBefore(date));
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
