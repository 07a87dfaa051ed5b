/*
 * Writes play's speed and direction as texts. It also chooses which time knob play turns, by
 * comparing the speed with the Ma that one turn of each knob covers.
 */
#include "viewer/play/PlaySpeed.h"

#include "common/Translations.h"

#include <QCoreApplication>
#include <QLocale>

QString PlaySpeedText(double maPerSecond)
{
    // The French decimal comma whatever the user's locale.
    return QCoreApplication::translate("PlaySpeed", "%1 Ma par seconde").arg(LocaleInUse().toString(maPerSecond, 'g', 6));
}

QString PlayDirectionText(PlayDirection direction)
{
    return direction == PlayDirection::Forward ? QCoreApplication::translate("PlaySpeed", "Vers le présent")
                                               : QCoreApplication::translate("PlaySpeed", "Vers le passé");
}

double MaPerTurn(TimeKnob knob)
{
    // The date the knob gives after one whole turn, at angle zero within it, is taken as its Ma
    // per turn.
    return DateOfKnob(knob, 1, 0);
}

TimeKnob KnobForSpeed(double maPerSecond)
{
    // Fine is tried before Middle. The first whose turn covers at least the speed turns at most
    // once a second; any faster speed falls to Coarse.
    for (const TimeKnob knob : {TimeKnob::Fine, TimeKnob::Middle})
        if (maPerSecond <= MaPerTurn(knob))
            return knob;
    return TimeKnob::Coarse;
}
