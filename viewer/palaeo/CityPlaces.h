#pragma once

#include "common/PlaceText.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

// The cities of today the globe can carry back ("Villes d'aujourd'hui"): the
// file "Villes.ini" of the program folder, one section per city named after
// it, with its place today (keys "Latitude" and "Longitude", read as every
// number of the data files) and the plate that carries it in each plate
// model (keys "Plaque.<model key>", such as "Plaque.Merdith2021"); its name
// in another language, where it differs, under "Nom.<language code>"
// ("Nom.en=Cairo").
inline constexpr const char* CitiesFileName = "Villes.ini";

struct TodayCity {
    QString name;
    GeoPlace place;
    QList<QPair<QString, int>> plates; // model key, plate
    QList<QPair<QString, QString>> names; // language code, name in that language

    // The city's name in a language ("fr", "en"): its own name when the
    // file gives none other.
    QString nameIn(QStringView language) const;

    // The city's plate in a model; -1 when the file gives none.
    int plateIn(QStringView modelKey) const;
};

// The cities of the file in file order. A missing file gives none; a section
// without a readable place is left out, and a plate that does not read is
// no plate.
QList<TodayCity> ReadCities(const QString& path);
