#include "viewer/time/DateDigits.h"

#include "common/Extended.h"
#include "common/Translations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QLocale>

namespace {

// Whole numbers beyond what a display could show are held there; the knobs
// never go past -4569..30, only a caller's SetAngleBtn can.
constexpr double Largest = 1e15;

// Below this, |date| in millionths of a thousandth fits a 64-bit integer and
// the real still has digits to spare after the ninth decimal.
constexpr double DecimalReach = 1e9;

} // namespace

qint64 ThousandthsOfDate(double date)
{
    const double size = std::fabs(date);
    if (!(size < DecimalReach)) {
        // So far out a 64-bit real has no noise below the thousandths to
        // take away: its own digits, truncated.
        if (!std::isfinite(size))
            return 0;
        const double whole = std::trunc(size);
        return qint64(std::min(whole, Largest)) * 1000 + qint64(Extended(size - whole) * 1000);
    }
    // The product in extended precision is the real one to far below the
    // millionth, so only the noise of the decimal is rounded away.
    const qint64 millionths = qint64(std::nearbyint(Extended(size) * 1'000'000'000));
    return millionths / 1'000'000;
}

DateDigits DigitsOfDate(double date)
{
    DateDigits d;
    d.Signe = date >= 0 ? QStringLiteral("+") : QStringLiteral("-");
    d.Future = date > 0;
    const qint64 thousandths = ThousandthsOfDate(date);
    d.Whole = thousandths / 1000;
    d.Thousandths = int(thousandths % 1000);
    return d;
}

int GaugeValue(double date)
{
    if (std::isnan(date))
        return 0;
    const double held = std::clamp(date, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return int(std::nearbyint(held));
}

QString DateReadout(const DateDigits& digits)
{
    // The decimal mark of the language: the readout is a text, not the
    // seven-segment display.
    return digits.Signe + QString::number(digits.Whole) + LocaleInUse().decimalPoint()
        + QString::number(digits.Thousandths).rightJustified(3, u'0') + QStringLiteral(" Ma");
}
