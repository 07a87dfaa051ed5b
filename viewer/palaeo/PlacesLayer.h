#pragma once

#include "viewer/palaeo/CarriedPlaces.h"
#include "viewer/palaeo/MarkLayer.h"
#include "viewer/palaeo/PlateOfPlace.h"

#include <QPointF>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct PlateModel;

// A layer of a few named places of today (events, cities, the user's own
// place), each drawn as a labelled dot where its plate carries it at the
// frame's date. A place whose plate is not given is given the plate of the
// model's outline that holds it (or lies within 200 km), found once per model.
class PlacesLayer : public MarkLayer {
public:
    using MarkLayer::MarkLayer;

    struct Place {
        GeoPlace today;
        int plate = FindPlate; // in the frame's model; FindPlate: from the outlines
        QString label;         // written beside the dot
        QString tip;           // the tooltip
    };
    static constexpr int FindPlate = -2;

    // Of the last frame painted: the places drawn, with their pixel and label.
    struct Drawn {
        QPointF at;
        QString label;
        QString tip;
    };
    const std::vector<Drawn>& drawn() const { return m_drawn; }

    Tip tipAt(QPointF pixel) const override;

protected:
    // The places to show in a frame that has continents; `modelKey` names
    // the frame's model as the data set's files do.
    virtual void placesAt(const PalaeoFrame& frame, const QString& modelKey, std::vector<Place>& out) = 0;
    // Lets the label and the tip say where the place was carried.
    virtual void carried(const Place& place, const Vec3& then, const PalaeoFrame& frame, Drawn& drawn)
    {
        (void)place, (void)then, (void)frame, (void)drawn;
    }
    double dotRadius() const { return 4.0; }

    void paintShown(QPainter& painter, const PalaeoFrame& frame) override;
    void hidden() override { m_drawn.clear(); }

private:
    int plateOf(const PlateModel& model, const GeoPlace& place);

    std::vector<Drawn> m_drawn;
    std::vector<Place> m_places;
    PlaceCarrier m_carrier;
    // The plates found for places in the last model's outlines.
    const PlateModel* m_platesModel = nullptr;
    std::unique_ptr<PlateOfPlace> m_plateOfPlace;
    std::map<std::pair<double, double>, int> m_foundPlates;
};
