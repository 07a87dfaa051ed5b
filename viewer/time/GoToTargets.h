#pragma once

#include "viewer/data/Tables.h"

#include <QList>
#include <QString>

// The places the "Aller à..." dialog reaches by name: the periods of the
// scale at each of its five levels, and the events.

enum class GoToKind { Eon, Ere, Systeme, Serie, Etage, Evenement };

struct GoToTarget {
    QString name;     // as the data file writes it
    GoToKind kind;
    QString dateText; // the start of the period or the event's date, as written
    double date = 0;
};

// Each period once per level: a run of consecutive rows that carry the same
// names down to that level is one period, which starts at the oldest row of
// the run. Then each event, in file order. Periods and events whose date text
// is not a date are left out.
QList<GoToTarget> GoToTargets(const ScaleTable& scale, const EventTable& events);

// A text as names are compared: case, accents and the ligatures oe and ae
// set aside, so that "cretace" finds "Crétacé".
QString FoldForSearch(QStringView text);

// The targets whose name holds the typed text (folded), best first: the name
// itself, then names that begin with it, then the others; periods before
// events and older before younger within each. Nothing for an empty text.
QList<int> MatchGoToTargets(const QList<GoToTarget>& targets, QStringView typed);

// What the typed text of the dialog leads to. A date in Ma, read by the date
// text rule, is taken as such; otherwise a name that is the typed text, or
// else the one name that holds it.
struct GoToAnswer {
    enum Status {
        Found,      // go to `date`
        Empty,      // nothing typed
        OutOfRange, // a date, or the date of the named target, outside the knobs' reach
        Unknown,    // no name holds the text
        Ambiguous,  // several names do
    };
    Status status = Empty;
    double date = 0;
    int target = -1; // the named target, if any
};

GoToAnswer ResolveGoTo(const QList<GoToTarget>& targets, QStringView typed);

// The answer for a target chosen from the list.
GoToAnswer ChooseGoTo(const QList<GoToTarget>& targets, int target);

// How a target is listed: its name, then its kind and date, e.g.
// "Jurassique (système, -201,4 Ma)".
QString GoToLabel(const GoToTarget& target);
