#pragma once

#include "viewer/palaeo/PlacesLayer.h"

#include <QList>

// The events that have a place ("Événements"), each shown while the date is
// near it: within 1 Ma of it, or 2 % of its age when that is more, labelled
// with its text.
class EventPlacesLayer : public PlacesLayer {
public:
    using PlacesLayer::PlacesLayer;

    struct Event {
        double date; // Ma, negative in the past
        QString text;
        GeoPlace place;
    };
    void setEvents(QList<Event> events) { m_events = std::move(events); }
    const QList<Event>& events() const { return m_events; }

    // Whether an event of `eventDate` shows at `date`.
    static bool showsAt(double eventDate, double date);

    QString legendText() const override;

protected:
    void placesAt(const PalaeoFrame& frame, const QString& modelKey, std::vector<Place>& out) override;

private:
    QList<Event> m_events;
};
