#include "viewer/palaeo/CitiesLayer.h"

#include "viewer/palaeo/LayerTexts.h"

void CitiesLayer::placesAt(const PalaeoFrame&, const QString& modelKey, std::vector<Place>& out)
{
    for (const TodayCity& city : m_cities) {
        // A model the file gives no plates for finds them in its outlines.
        const int plate = city.plateIn(modelKey);
        out.push_back({city.place, plate >= 0 ? plate : FindPlate, city.name,
                       city.name + QStringLiteral("\nLieu actuel : ")
                           + PlaceText(city.place.latitude, city.place.longitude)});
    }
}
