/*
 * Finds the scale's period start nearest a date on one side; both public functions share one scan
 * of the start texts, which reads each one and keeps the closest start lying beyond SameDateMa.
 */
#include "viewer/time/PeriodSteps.h"

#include "common/DateText.h"
#include "viewer/time/KnobDate.h"

namespace {

// The start nearest the date on one side; the list need not be sorted.
std::optional<double> nearestStart(const QStringList& startTexts, double date, bool before)
{
    std::optional<double> best;
    for (const QString& text : startTexts) {
        const std::optional<double> start = ReadDateText(text);
        if (!start || *start < EarliestDate || *start > LatestDate)
            continue;
        // Stepping back from -65.5, a start of -65.5000000001 lies within SameDateMa and is
        // skipped, and -66 wins over -100 as the larger of the starts before it.
        const bool onSide = before ? *start < date - SameDateMa : *start > date + SameDateMa;
        if (onSide && (!best || (before ? *start > *best : *start < *best)))
            best = start;
    }
    return best;
}

} // namespace

std::optional<double> PreviousPeriodStart(const QStringList& startTexts, double date)
{
    return nearestStart(startTexts, date, true);
}

std::optional<double> NextPeriodStart(const QStringList& startTexts, double date)
{
    return nearestStart(startTexts, date, false);
}
