#include "viewer/time/Calendar.h"

#include "common/Extended.h"
#include "viewer/time/KnobDate.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>
#include <stdexcept>

namespace {

constexpr qint64 MsPerDay = 86400000;
const QDate DayZero(1899, 12, 30);

} // namespace

double CalendarValue(double date)
{
    // Worked out in extended precision like the knobs, so that the value is
    // the one the calendar has always shown to the last digit.
    return double(366.999999L - Extended(date) * 364.999999L / Extended(EarliestDate));
}

QStringList MonthNames()
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Calendar", "Janvier"), QT_TRANSLATE_NOOP("Calendar", "Fevrier"),
        QT_TRANSLATE_NOOP("Calendar", "Mars"),    QT_TRANSLATE_NOOP("Calendar", "Avril"),
        QT_TRANSLATE_NOOP("Calendar", "Mai"),     QT_TRANSLATE_NOOP("Calendar", "Juin"),
        QT_TRANSLATE_NOOP("Calendar", "Juillet"), QT_TRANSLATE_NOOP("Calendar", "Aout"),
        QT_TRANSLATE_NOOP("Calendar", "Septembre"), QT_TRANSLATE_NOOP("Calendar", "Octobre"),
        QT_TRANSLATE_NOOP("Calendar", "Novembre"), QT_TRANSLATE_NOOP("Calendar", "Decembre"),
    };
    QStringList list;
    for (const char* name : names)
        list.append(QCoreApplication::translate("Calendar", name));
    return list;
}

QString TwoDigits(quint16 n)
{
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

QString FormatCalendarDate(double value, const QStringList& monthNames)
{
    if (monthNames.size() < 12)
        throw std::runtime_error("month names missing");
    // Days 1 January of year 1 and 31 December 9999.
    if (!std::isfinite(value) || value < -693593.0 || value >= 2958466.0)
        throw std::runtime_error("calendar value out of range");
    const qint64 ms = qint64(std::nearbyint(Extended(value) * MsPerDay));
    qint64 day = ms / MsPerDay;
    qint64 time = ms % MsPerDay;
    if (time < 0) { // before day 0: the day before, the time counted from its midnight
        time += MsPerDay;
        day -= 1;
    }
    const QDate date = DayZero.addDays(day);
    const quint16 hour = quint16(time / 3600000);
    const quint16 minute = quint16(time / 60000 % 60);
    const quint16 second = quint16(time / 1000 % 60);
    // "31 Decembre 23h59:59" in French, "31 December 23:59:59" in English.
    return QCoreApplication::translate("Calendar", "%1 %2 %3h%4:%5")
        .arg(TwoDigits(quint16(date.day())), monthNames.at(date.month() - 1), TwoDigits(hour), TwoDigits(minute),
             TwoDigits(second));
}
