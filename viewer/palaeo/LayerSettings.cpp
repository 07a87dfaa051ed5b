/*
 * Keeps layer choices and the user's place in the settings from UserPreferences, under keys built
 * from a fixed prefix, the layer id and a field name. A layer with no saved "Affichee" value
 * counts as never saved. The place is written as text and read back through PlaceFromTexts.
 */
#include "viewer/palaeo/LayerSettings.h"

#include "viewer/palaeo/UserPreferences.h"

namespace {

QString layerKey(const QString& layerId, const char* key)
{
    // For a layer id "fossiles" and the field "Couleur", the key is
    // "Paleogeographie/Couches/fossiles/Couleur".
    return QStringLiteral("Paleogeographie/Couches/") + layerId + u'/' + QLatin1String(key);
}

const QString PlaceGroup = QStringLiteral("Paleogeographie/MonLieu");

} // namespace

std::optional<LayerChoice> SavedLayerChoice(const QString& layerId)
{
    const QSettings settings = UserPreferences();
    const QVariant shown = settings.value(layerKey(layerId, "Affichee"));
    // Only the shown flag decides whether a choice exists; a missing or unreadable colour still
    // yields a choice, with an invalid QColor.
    if (!shown.isValid())
        return std::nullopt;
    LayerChoice choice;
    choice.shown = shown.toBool();
    choice.colour = QColor::fromString(settings.value(layerKey(layerId, "Couleur")).toString());
    return choice;
}

void SaveLayerChoice(const QString& layerId, const LayerChoice& choice)
{
    QSettings settings = UserPreferences();
    settings.setValue(layerKey(layerId, "Affichee"), choice.shown);
    settings.setValue(layerKey(layerId, "Couleur"), choice.colour.name());
}

std::optional<MyPlace> SavedMyPlace()
{
    QSettings settings = UserPreferences();
    settings.beginGroup(PlaceGroup);
    // Stored as the data files store places, whatever the user's locale.
    const std::optional<GeoPlace> place = PlaceFromTexts(settings.value(QStringLiteral("Latitude")).toString(),
                                                         settings.value(QStringLiteral("Longitude")).toString());
    // When PlaceFromTexts gives no place, the saved name is dropped as well.
    if (!place)
        return std::nullopt;
    return MyPlace{settings.value(QStringLiteral("Nom")).toString(), *place};
}

void SaveMyPlace(const std::optional<MyPlace>& place)
{
    QSettings settings = UserPreferences();
    if (!place) {
        // Removing the whole group drops the name, latitude and longitude together.
        settings.remove(PlaceGroup);
        return;
    }
    settings.beginGroup(PlaceGroup);
    settings.setValue(QStringLiteral("Nom"), place->name);
    // Ten significant digits, written by QString::number, so with a dot whatever the locale.
    settings.setValue(QStringLiteral("Latitude"), QString::number(place->place.latitude, 'g', 10));
    settings.setValue(QStringLiteral("Longitude"), QString::number(place->place.longitude, 'g', 10));
}
