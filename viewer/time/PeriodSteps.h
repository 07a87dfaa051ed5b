#pragma once

#include <QStringList>
#include <optional>

// Stepping through the starts of the scale's periods (ListBox1), from a date:
// the start just before it or just after it. Only starts that are dates and
// lie within the knobs' reach (EarliestDate..LatestDate) count.
//
// A start within SameDateMa of the date is where the date already is: the
// knobs keep a date to the billionth of a Ma (DateOfKnob), so going to a
// start written with more decimals lands up to that far from it, and the
// next step must not stop there again.
inline constexpr double SameDateMa = 1e-9;

std::optional<double> PreviousPeriodStart(const QStringList& startTexts, double date);
std::optional<double> NextPeriodStart(const QStringList& startTexts, double date);
