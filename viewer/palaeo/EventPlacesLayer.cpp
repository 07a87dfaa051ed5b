/*
 * Shows the events whose date is near the frame's date as places, each labelled with its shortened
 * text and explained by its full text, its age and its place today.
 */
#include "viewer/palaeo/EventPlacesLayer.h"

#include "viewer/palaeo/LayerTexts.h"
#include "viewer/palaeo/PalaeoFrame.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

bool EventPlacesLayer::showsAt(double eventDate, double date)
{
    // Example: an event at -300 Ma has a window of 6 Ma and shows from -306 to -294; one at -20 Ma
    // would have 0.4, so the floor of 1 Ma applies.
    const double window = std::max(1.0, 0.02 * std::abs(eventDate));
    return std::abs(date - eventDate) <= window;
}

void EventPlacesLayer::placesAt(const PalaeoFrame& frame, const QString&, std::vector<Place>& out)
{
    for (const Event& event : m_events) {
        if (!showsAt(event.date, frame.date))
            continue;
        QString label = event.text.simplified();
        // A label over 48 characters becomes its first 47 plus an ellipsis, 48 in all.
        if (label.size() > 48)
            label = label.left(47) + u'…';
        // A past date is shown as an age ago, by its negation; zero and later as a plain date.
        const QString when = event.date < 0.0 ? QCoreApplication::translate("LayerTexts", "Il y a %1 Ma").arg(MaText(-event.date))
                                              : QCoreApplication::translate("LayerTexts", "Date : %1 Ma").arg(MaText(event.date));
        out.push_back({event.place, FindPlate, label,
                       event.text + u'\n' + when + QCoreApplication::translate("LayerTexts", "\nLieu actuel : ")
                           + PlaceText(event.place.latitude, event.place.longitude)});
    }
}

QString EventPlacesLayer::legendText() const
{
    // No legend text while no event is drawn, rather than a zero.
    if (drawn().empty())
        return {};
    return QString::number(drawn().size());
}
