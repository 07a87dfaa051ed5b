#pragma once

#include <QString>
#include <QStringList>

// The history of the Earth laid onto one calendar year: the formation
// (EarliestDate, -4569 Ma) is 1 January at midnight, the present the last second of
// 31 December; future dates run on into the next January.
//
// Calendar values count days from 30 December 1899 at 00:00 (day 2 is
// 1 January 1900, a year of 365 days); the fraction is the time of day.

// 366.999999 - date x 364.999999 / EarliestDate, in that order.
double CalendarValue(double date);

// The names of the twelve months, January first, as the calendar text shows
// them in the language in use: in French without accents ("Fevrier",
// "Aout", "Decembre").
QStringList MonthNames();

// "dd Month hhHmm:ss" ("dd Month hh:mm:ss" in English) for a calendar value: rounded to the millisecond
// (halves to even), then day, month, hour, minute and second, the remaining
// milliseconds dropped. monthNames holds the 12 names, January first.
// Raises std::runtime_error for a value outside years 1..9999 or with fewer
// than 12 month names.
QString FormatCalendarDate(double value, const QStringList& monthNames = MonthNames());

// The digits of n, with a "0" in front below 10.
QString TwoDigits(quint16 n);
