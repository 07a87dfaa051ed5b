/*
 * Reads latitude and longitude texts by the same comma-or-dot rule as dates and rejects values
 * beyond ±90 or ±180 degrees. A place needs both texts to read.
 */
#include "common/PlaceText.h"

#include "common/DateText.h"

#include <cmath>

namespace {

std::optional<double> degreesWithin(QStringView text, double limit)
{
    const std::optional<double> degrees = ReadDateText(text);
    // The comparison also turns away an overflow to infinity.
    if (!degrees || !(std::fabs(*degrees) <= limit))
        return std::nullopt;
    return degrees;
}

} // namespace

std::optional<double> ReadLatitudeText(QStringView text)
{
    return degreesWithin(text, LatitudeLimit);
}

std::optional<double> ReadLongitudeText(QStringView text)
{
    return degreesWithin(text, LongitudeLimit);
}

std::optional<GeoPlace> PlaceFromTexts(QStringView latitude, QStringView longitude)
{
    const std::optional<double> lat = ReadLatitudeText(latitude);
    const std::optional<double> lon = ReadLongitudeText(longitude);
    // One bad text drops the whole place, so a latitude of 45 with an unreadable longitude gives
    // no place.
    if (!lat || !lon)
        return std::nullopt;
    return GeoPlace{*lat, *lon};
}
