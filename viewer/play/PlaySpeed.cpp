#include "viewer/play/PlaySpeed.h"

#include <QLocale>

QString PlaySpeedText(double maPerSecond)
{
    // The French decimal comma whatever the user's locale.
    return QLocale(QLocale::French).toString(maPerSecond, 'g', 6) + QStringLiteral(" Ma par seconde");
}

QString PlayDirectionText(PlayDirection direction)
{
    return direction == PlayDirection::Forward ? QStringLiteral("Vers le présent") : QStringLiteral("Vers le passé");
}

double MaPerTurn(TimeKnob knob)
{
    return DateOfKnob(knob, 1, 0);
}

TimeKnob KnobForSpeed(double maPerSecond)
{
    for (const TimeKnob knob : {TimeKnob::Fine, TimeKnob::Middle})
        if (maPerSecond <= MaPerTurn(knob))
            return knob;
    return TimeKnob::Coarse;
}
