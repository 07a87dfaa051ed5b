#include "viewer/time/Calendar.h"

#include "common/Extended.h"
#include "viewer/time/KnobDate.h"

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

const QStringList& MonthNames()
{
    static const QStringList names = {
        QStringLiteral("Janvier"), QStringLiteral("Fevrier"),  QStringLiteral("Mars"),
        QStringLiteral("Avril"),   QStringLiteral("Mai"),      QStringLiteral("Juin"),
        QStringLiteral("Juillet"), QStringLiteral("Aout"),     QStringLiteral("Septembre"),
        QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Decembre"),
    };
    return names;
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
    return TwoDigits(quint16(date.day())) + u' ' + monthNames.at(date.month() - 1) + u' ' + TwoDigits(hour) + u'h'
        + TwoDigits(minute) + u':' + TwoDigits(second);
}
