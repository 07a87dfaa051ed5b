#pragma once

#include "viewer/data/Tables.h"

#include <QString>
#include <QStringList>

// The personal event file (".cal"): one section per event in list order,
// named by the event's date text, holding the key Evenement with its text
// and, for an event given a place, the keys Latitude and Longitude.
// It is the user's own document: read like any event file, up to the size
// of a document, and written without a lock file beside it.

// Reads a personal event file into the table, replacing what it held. A file
// refused for what it is (not a regular file, or too large) or for what it
// holds (something, but no section with an event text: a text, a picture,
// any other file) leaves the table as it was, and the French text that says
// so is returned (empty otherwise). A file with nothing in it, or none, is an
// empty list, as an empty personal spiral is saved.
QString LoadCalFile(const QString& fileName, EventTable& events);

// The date text of an event added at a date, also the date the event dialog
// shows: the digits the date displays show, exactly three decimals with a
// decimal comma whatever the user's locale, and never more than seven
// significant digits (cut, not rounded, like the third decimal). -65 gives
// "-65,000", -4550 gives "-4550,000", -143.1 "-143,100"; a date that has no
// thousandth is "0,000", without a sign. `date` is finite.
QString EventDateText(double date);

// Another text of the same date: the mantissa one digit longer ("-65,000"
// gives "-65,0000", "-66" gives "-66,0"). A text that cannot be read, which
// counts as -1, gives "-1,0".
QString LongerDateText(const QString& dateText);

// The section names of a list of date texts. Two events of the same date
// text would be one section in the file and the first would be lost, so each
// repeated text is made longer, keeping its date, until no name of the list
// has it (names compare as the file compares them: case and surrounding
// blanks aside). The other texts are kept as they are.
QStringList CalSectionNames(const QStringList& dateTexts);

// Writes the events as the whole new content of the file, in one atomic
// replacement. False when the file cannot be written; it is then left as it
// was.
bool WriteCalFile(const QString& fileName, const EventTable& events);
