#pragma once

#include "viewer/palaeo/CityPlaces.h"
#include "viewer/palaeo/PlacesLayer.h"

// "Villes d'aujourd'hui": the cities of the data set, each carried back by
// the plate the data set gives it in the frame's model, named.
class CitiesLayer : public PlacesLayer {
public:
    using PlacesLayer::PlacesLayer;
    void setCities(QList<TodayCity> cities) { m_cities = std::move(cities); }

protected:
    void placesAt(const PalaeoFrame& frame, const QString& modelKey, std::vector<Place>& out) override;

private:
    QList<TodayCity> m_cities;
};
