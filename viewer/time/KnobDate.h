#pragma once

#include "common/EarthAge.h"

// The three time knobs and the date they stand for. One turn of the coarse
// knob BtnRot1 is 100 Ma, of the middle knob BtnRot2 1 Ma, of the fine knob
// BtnRot3 0.01 Ma; a knob's total angle is 2 pi Tour + Angle.

enum class TimeKnob { Coarse, Middle, Fine };

// The date (Ma) of a knob at Tour and Angle, kept to the billionth of a Ma:
// a knob set to a decimal date (a key step, a period start, a date typed in
// "Aller à...") gives back exactly that date.
double DateOfKnob(TimeKnob knob, int tour, double angle);

// The total angle that makes a knob show a date.
double KnobAngleOfDate(TimeKnob knob, double date);

// The total angle, as near that one as can be, at which the knob stands for
// the date itself or, when no angle gives it exactly, for the nearest date
// after it. The angle rounded to a 64-bit real can otherwise stand for a
// date a hair before, which is in the period before a period's start.
double KnobAngleReaching(TimeKnob knob, double date);

// The dates the knobs reach: the formation of the Earth and the farthest
// future shown.
inline constexpr double EarliestDate = -EarthAge;
inline constexpr double LatestDate = 30;

// The knobs' limits: every knob stops at LatestDate and at EarliestDate.
// Worked out from the two 64-bit reals 60 pi and -9138 pi (the two dates as
// angles of the middle knob), divided or multiplied by 100.
double KnobAngleMax(TimeKnob knob);
double KnobAngleMin(TimeKnob knob);
