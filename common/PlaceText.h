#pragma once

#include <QStringView>
#include <optional>

// A place of today's Earth, in decimal degrees: latitude north positive,
// longitude east positive.
struct GeoPlace {
    double latitude = 0.0;
    double longitude = 0.0;
};

// The place a data file gives by the texts of two keys (an event's "Latitude"
// and "Longitude"), each read by the rule of the data files' numbers (the
// date text rule: either decimal separator). None when either text is
// missing or unreadable, or out of range (latitude -90..90, longitude
// -180..180): a data file either places a fact or says nothing of its place.
std::optional<GeoPlace> PlaceFromTexts(QStringView latitude, QStringView longitude);
