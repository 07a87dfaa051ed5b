/*
 * Lists each city as a place for the layer, named in the current language, with a second text
 * adding its place today; a city the file gives no plate for in this model gets FindPlate.
 */
#include "viewer/palaeo/CitiesLayer.h"

#include "common/Translations.h"
#include "viewer/palaeo/LayerTexts.h"

#include <QCoreApplication>

void CitiesLayer::placesAt(const PalaeoFrame&, const QString& modelKey, std::vector<Place>& out)
{
    for (const TodayCity& city : m_cities) {
        // A model the file gives no plates for finds them in its outlines.
        const int plate = city.plateIn(modelKey);
        const QString name = city.nameIn(LanguageCode(CurrentLanguage()));
        out.push_back({city.place, plate >= 0 ? plate : FindPlate, name,
                       name + QCoreApplication::translate("LayerTexts", "\nLieu actuel : ")
                           + PlaceText(city.place.latitude, city.place.longitude)});
    }
}
