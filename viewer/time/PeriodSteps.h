#pragma once

#include <QStringList>
#include <optional>

// Stepping through the starts of the scale's periods (ListBox1), from a date:
// the start just before it or just after it. Only starts that are dates and
// lie within the knobs' reach (EarliestDate..LatestDate) count.
//
// A start within SameDateMa of the date is where the date already is: going
// to a start through the knobs lands within a few units of the last place of
// the start, and the next step must not stop there again.
inline constexpr double SameDateMa = 1e-9;

std::optional<double> PreviousPeriodStart(const QStringList& startTexts, double date);
std::optional<double> NextPeriodStart(const QStringList& startTexts, double date);
