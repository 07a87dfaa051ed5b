/*
 * The user's own place as a places layer. placesAt() offers the single stored place, the base
 * layer carries it back to the frame's date, and carried() then writes its label and tooltip from
 * where it lies at that date.
 */
#include "viewer/palaeo/MyPlaceLayer.h"

#include "viewer/palaeo/LayerTexts.h"
#include "viewer/palaeo/PalaeoFrame.h"

#include <QCoreApplication>

QString MyPlaceLayer::labelAt(const QString& name, double date, double latitude)
{
    const QString who = name.isEmpty() ? QCoreApplication::translate("LayerTexts", "Mon lieu") : name;
    // Dates are negative in the past, so -200 is written from 200 Ma; a date of 0 or later reads
    // "aujourd'hui".
    const QString when = date < 0.0 ? QCoreApplication::translate("LayerTexts", "il y a %1 Ma").arg(MaText(-date)) : QCoreApplication::translate("LayerTexts", "aujourd'hui");
    // The whole line is one translatable pattern, so a language can reorder name, date and
    // latitude.
    return QCoreApplication::translate("LayerTexts", "%1, %2 : %3").arg(who, when, LatitudeText(latitude));
}

void MyPlaceLayer::carried(const Place& place, const Vec3& then, const PalaeoFrame& frame, Drawn& drawn)
{
    // The latitude comes from `then`, the place carried back, not from today's position.
    drawn.label = labelAt(m_place->name, frame.date, LatitudeOf(then));
    // The tooltip adds the position the place has today.
    drawn.tip = drawn.label + QCoreApplication::translate("LayerTexts", "\nLieu actuel : ")
        + PlaceText(place.today.latitude, place.today.longitude);
}

void MyPlaceLayer::placesAt(const PalaeoFrame&, const QString&, std::vector<Place>& out)
{
    // With no place chosen, the layer offers nothing to draw.
    if (!m_place)
        return;
    // Its label says where it was: written once it is carried back.
    out.push_back({m_place->place, FindPlate, QString(), QString()});
}

QString MyPlaceLayer::legendText() const
{
    // With no place, the legend says none was chosen instead of showing a name.
    if (!m_place)
        return QCoreApplication::translate("LayerTexts", "non choisi");
    return m_place->name;
}
