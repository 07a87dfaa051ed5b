#pragma once

#include <QStringView>
#include <optional>

// A place of today's Earth, in decimal degrees: latitude north positive,
// longitude east positive.
struct GeoPlace {
    double latitude = 0.0;
    double longitude = 0.0;
};

// The place of a fact in a data file: the keys Latitude and Longitude (an
// event's optional place, a city's place), in decimal degrees, read by the
// date text rule of the data files (either decimal separator, never the
// locale). A text that does not read or lies out of range is no place.

inline constexpr double LatitudeLimit = 90;
inline constexpr double LongitudeLimit = 180;

// -90 (south pole) to 90 (north pole).
std::optional<double> ReadLatitudeText(QStringView text);
// -180 (west) to 180 (east).
std::optional<double> ReadLongitudeText(QStringView text);

// Both texts read, or none: a data file either places a fact or says nothing
// of its place.
std::optional<GeoPlace> PlaceFromTexts(QStringView latitude, QStringView longitude);
