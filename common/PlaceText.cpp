#include "common/PlaceText.h"

#include "common/DateText.h"

std::optional<GeoPlace> PlaceFromTexts(QStringView latitude, QStringView longitude)
{
    const std::optional<double> lat = ReadDateText(latitude);
    const std::optional<double> lon = ReadDateText(longitude);
    // The comparisons also turn away an overflow to infinity.
    if (!lat || !lon || !(*lat >= -90.0 && *lat <= 90.0) || !(*lon >= -180.0 && *lon <= 180.0))
        return std::nullopt;
    return GeoPlace{*lat, *lon};
}
