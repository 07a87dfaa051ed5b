#pragma once

#include "viewer/palaeo/LayerSettings.h"
#include "viewer/palaeo/PlacesLayer.h"

#include <optional>

// "Mon lieu": the user's own place, shown at every date with its name, the
// age and the latitude it had then ("Paris, il y a 200 Ma : 30° N").
class MyPlaceLayer : public PlacesLayer {
public:
    using PlacesLayer::PlacesLayer;
    void setPlace(std::optional<MyPlace> place) { m_place = std::move(place); }
    const std::optional<MyPlace>& place() const { return m_place; }

    // The label of the place at a date, where its latitude was then.
    static QString labelAt(const QString& name, double date, double latitude);

    QString legendText() const override;

protected:
    void carried(const Place& place, const Vec3& then, const PalaeoFrame& frame, Drawn& drawn) override;
    void placesAt(const PalaeoFrame& frame, const QString& modelKey, std::vector<Place>& out) override;

private:
    std::optional<MyPlace> m_place;
};
