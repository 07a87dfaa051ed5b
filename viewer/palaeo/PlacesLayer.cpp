/*
 * Draws the layer's places. paintShown asks the subclass for the frame's places and finds the
 * plate of any place marked FindPlate through plateOf. It then carries each place with the frame
 * model's rotations, projects it, and keeps its pixel in m_drawn, drawing every dot before any
 * label. plateOf keeps one plate finder per model. tipAt reads m_drawn, so it answers for the last
 * frame painted.
 */
#include "viewer/palaeo/PlacesLayer.h"

#include "viewer/palaeo/PalaeoFrame.h"
#include "viewer/palaeo/PalaeoProjection.h"
#include "viewer/palaeo/PlateModel.h"

#include <QPainter>
#include <cmath>

void PlacesLayer::paintShown(QPainter& painter, const PalaeoFrame& frame)
{
    // Cleared first, so a frame without continents leaves no dots for tipAt to find.
    m_drawn.clear();
    if (!frame.reconstruction || !frame.model)
        return;
    m_places.clear();
    placesAt(frame, PlateModelKey(*frame.model), m_places);
    m_carrier.reset(frame.model->rotations, -frame.date);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Place& place : m_places) {
        const int plate = place.plate == FindPlate ? plateOf(*frame.model, place.today) : place.plate;
        const std::optional<Vec3> at = m_carrier.carry(plate, place.today);
        // A place the rotations cannot carry, or one the projection cannot show, gets no entry in
        // m_drawn, so it has no dot and no tooltip.
        if (!at)
            continue;
        const std::optional<QPointF> unit = frame.projection->projectPoint(*at);
        if (!unit)
            continue;
        Drawn drawn{frame.toPixels.map(*unit), place.label, place.tip};
        carried(place, *at, frame, drawn);
        m_drawn.push_back(std::move(drawn));
    }
    // The dots first, then the labels over every dot, none over another.
    for (const Drawn& d : m_drawn)
        drawDot(painter, d.at, dotRadius());
    // Gathers the rectangles of the labels written so far, handed to each drawLabel call in turn.
    std::vector<QRectF> labels;
    for (const Drawn& d : m_drawn)
        drawLabel(painter, d.at, dotRadius(), d.label, frame.fontPixels, frame.area, labels);
}

int PlacesLayer::plateOf(const PlateModel& model, const GeoPlace& place)
{
    // Another model rebuilds the finder from its outlines and forgets the plates found in the
    // previous one.
    if (m_platesModel != &model) {
        m_platesModel = &model;
        m_plateOfPlace = std::make_unique<PlateOfPlace>(model.features);
        m_foundPlates.clear();
    }
    // Cached by exact latitude and longitude, so places at the same coordinates share one search.
    const auto key = std::make_pair(place.latitude, place.longitude);
    auto found = m_foundPlates.find(key);
    if (found == m_foundPlates.end())
        found = m_foundPlates.emplace(key, (*m_plateOfPlace)(place.latitude, place.longitude)).first;
    return found->second;
}

MarkLayer::Tip PlacesLayer::tipAt(QPointF pixel) const
{
    Tip best;
    // Only a dot within 3 pixels of its rim answers. The `<=` lets a later dot at an equal
    // distance win, so the dot drawn last, on top, gives the tip.
    double bestDistance = dotRadius() + 3.0;
    for (const Drawn& d : m_drawn) {
        const double distance = std::hypot(d.at.x() - pixel.x(), d.at.y() - pixel.y());
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = {d.tip, distance};
        }
    }
    return best;
}
