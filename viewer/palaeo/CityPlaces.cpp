/*
 * Reads the cities file into TodayCity records, and looks up a city's plate by model key and its
 * name by language code, both matched without regard to case against the suffixes of the file's
 * keys.
 */
#include "viewer/palaeo/CityPlaces.h"

#include "common/DataKeys.h"
#include "common/IntText.h"
#include "platform/ini/IniFile.h"

namespace {

const QString PlatePrefix = QStringLiteral("Plaque.");
const QString NamePrefix = QStringLiteral("Nom.");

} // namespace

int TodayCity::plateIn(QStringView modelKey) const
{
    // The first match wins, so of two keys differing only in case the one listed first is
    // returned.
    for (const auto& [key, plate] : plates) {
        if (QStringView(key).compare(modelKey, Qt::CaseInsensitive) == 0)
            return plate;
    }
    return -1;
}

QString TodayCity::nameIn(QStringView language) const
{
    for (const auto& [code, text] : names) {
        if (QStringView(code).compare(language, Qt::CaseInsensitive) == 0)
            return text;
    }
    return name;
}

QList<TodayCity> ReadCities(const QString& path)
{
    const IniFile file(path);
    const IniDocument& ini = file.document();
    QList<TodayCity> cities;
    // Sections come in the order sectionNames gives; one whose Latitude and Longitude
    // PlaceFromTexts does not accept is skipped whole.
    for (const QString& name : ini.sectionNames()) {
        const std::optional<GeoPlace> place = PlaceFromTexts(ini.readString(name, QLatin1String(PlaceLatitudeKey)),
                                                             ini.readString(name, QLatin1String(PlaceLongitudeKey)));
        if (!place)
            continue;
        TodayCity city{name, *place, {}, {}};
        for (const QString& key : ini.keyNames(name)) {
            if (key.startsWith(NamePrefix, Qt::CaseInsensitive)) {
                // A blank name is dropped, so nameIn falls back to the section's name for that
                // language.
                if (const QString text = ini.readString(name, key).trimmed(); !text.isEmpty())
                    city.names.append({key.mid(NamePrefix.size()), text});
                continue;
            }
            if (!key.startsWith(PlatePrefix, Qt::CaseInsensitive))
                continue;
            // An unreadable or negative plate is left out, so plateIn answers -1 for that model,
            // as for an absent key.
            const std::optional<qint32> plate = IntFromText(ini.readString(name, key));
            if (plate && *plate >= 0)
                city.plates.append({key.mid(PlatePrefix.size()), *plate});
        }
        cities.append(city);
    }
    return cities;
}
