#include "viewer/time/DateDigits.h"

#include "common/Extended.h"

#include <cmath>
#include <limits>

#include <QLocale>

namespace {

// Whole numbers beyond what a display could show are held there; the knobs
// never go past -4569..30, only a caller's SetAngleBtn can.
constexpr double Largest = 1e15;

} // namespace

DateDigits DigitsOfDate(double date)
{
    DateDigits d;
    d.Signe = date >= 0 ? QStringLiteral("+") : QStringLiteral("-");
    d.Future = date > 0;
    if (!std::isfinite(date))
        return d;
    const double whole = std::trunc(date);
    d.Whole = qint64(std::min(std::fabs(whole), Largest));
    // date - trunc(date) is exact, and so is its product by 1000 in extended
    // precision: the truncation sees the real decimals of the 64-bit date
    // (-5.332 is stored a hair above it and shows 331).
    d.Thousandths = int(std::fabs(Extended(date - whole) * 1000));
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
    return digits.Signe + QString::number(digits.Whole) + QLocale().decimalPoint()
        + QString::number(digits.Thousandths).rightJustified(3, u'0') + QStringLiteral(" Ma");
}
