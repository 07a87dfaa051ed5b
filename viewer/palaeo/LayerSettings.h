#pragma once

#include "common/PlaceText.h"

#include <QColor>
#include <QString>
#include <optional>

// What the user chose for the layers of the palaeogeography window, kept
// between runs among the user's preferences of the program: each layer on or
// off and its colour, by the layer's id, and the user's own place.
struct LayerChoice {
    bool shown = true;
    QColor colour;
};
std::optional<LayerChoice> SavedLayerChoice(const QString& layerId);
void SaveLayerChoice(const QString& layerId, const LayerChoice& choice);

// "Mon lieu": a place of today with the name the user gave it.
struct MyPlace {
    QString name;
    GeoPlace place;
};
std::optional<MyPlace> SavedMyPlace();
// Forgets the place when given none.
void SaveMyPlace(const std::optional<MyPlace>& place);
