#include "viewer/time/KnobDate.h"

#include "common/Extended.h"

namespace {

const double Max60Pi = double(60 * Pi);
const double Min9138Pi = double(-9138 * Pi);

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
