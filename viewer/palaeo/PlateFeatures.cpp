/*
 * Reads a polygon shapefile of plate outlines into a FeatureSet through shapelib. The .shp and
 * .dbf are opened with error hooks that print nothing, and the three attribute fields are located
 * once. Each record's parts then become rings of unit vectors appended to the set's shared point
 * array. Reader holds the file name for the French PalaeoError texts. Every handle and shape
 * object is held by a unique_ptr with its shapelib closer, so the files are closed even when an
 * error is thrown midway.
 */
#include "viewer/palaeo/PlateFeatures.h"

#include "viewer/palaeo/NumberText.h"
#include "viewer/palaeo/PalaeoError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <shapefil.h>
#include <string>

namespace {

// shapelib reports its own troubles on the standard error; ours are raised
// with the file's name instead.
void quietError(const char*) { }

SAHooks quietHooks()
{
    // Starts from shapelib's default file hooks, so only the error report is replaced.
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.Error = quietError;
    return hooks;
}

// Deleters for unique_ptr, so SHPClose, DBFClose and SHPDestroyObject run on every way out, thrown
// errors included.
struct ShpCloser {
    void operator()(SHPInfo* h) const { SHPClose(h); }
};
struct DbfCloser {
    void operator()(DBFInfo* h) const { DBFClose(h); }
};
struct ObjectDestroyer {
    void operator()(SHPObject* o) const { SHPDestroyObject(o); }
};

// The attribute as stored, blanks around it removed. shapelib hands out a
// buffer that its next read overwrites: this is a copy.
std::string trimmed(DBFHandle dbf, int record, int field)
{
    const char* raw = DBFReadStringAttribute(dbf, record, field);
    // A null pointer from shapelib reads as an empty text.
    std::string_view text = raw ? std::string_view(raw) : std::string_view();
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

QString quoted(const std::string& text)
{
    // At most the first 24 characters are quoted, read as Latin-1, which keeps a long attribute
    // from swelling the message; the text abc gives « abc ».
    return QStringLiteral("« %1 »").arg(QString::fromLatin1(text.data(), qsizetype(std::min<size_t>(text.size(), 24))));
}

class Reader {
public:
    explicit Reader(const QString& shpPath)
        : m_name(QFileInfo(shpPath).fileName())
    {
    }

    [[noreturn]] void fail(const QString& problem) const
    {
        // Every failure is thrown, so the caller gets either a whole set or nothing.
        throw PalaeoError(QCoreApplication::translate("PlateFeatures", "Fichier de contours %1 : %2.").arg(m_name, problem));
    }
    [[noreturn]] void failRecord(int record, const QString& problem) const
    {
        // Records count from 0 here but from 1 in the message, so record 0 is reported as record
        // 1.
        throw PalaeoError(QCoreApplication::translate("PlateFeatures", "Fichier de contours %1, enregistrement %2 : %3.").arg(m_name).arg(record + 1).arg(problem));
    }

    int field(DBFHandle dbf, const char* name) const
    {
        // shapelib gives a negative index when the table has no field of that name.
        const int index = DBFGetFieldIndex(dbf, name);
        if (index < 0)
            fail(QCoreApplication::translate("PlateFeatures", "la table des attributs n'a pas de champ %1").arg(QString::fromLatin1(name)));
        return index;
    }

    double number(DBFHandle dbf, int record, int field, const char* name) const
    {
        // Read as text: shapelib's own reading of numbers follows the
        // user's locale.
        const std::string text = trimmed(dbf, record, field);
        const std::optional<double> v = ReadModelNumber(text);
        if (!v)
            failRecord(record, QCoreApplication::translate("PlateFeatures", "%1 %2 n'est pas un nombre").arg(QString::fromLatin1(name), quoted(text)));
        return *v;
    }

    int plate(DBFHandle dbf, int record, int field) const
    {
        const std::string text = trimmed(dbf, record, field);
        const std::optional<int> p = ReadPlateNumber(text);
        if (!p)
            failRecord(record, QCoreApplication::translate("PlateFeatures", "numéro de plaque PLATEID1 %1 invalide").arg(quoted(text)));
        return *p;
    }

private:
    QString m_name;
};

bool isPolygonType(int type)
{
    return type == SHPT_POLYGON || type == SHPT_POLYGONZ || type == SHPT_POLYGONM;
}

} // namespace

FeatureSet ReadPlateFeatures(const QString& shpPath)
{
    const Reader reader(shpPath);
    // Checked first, so a missing file gets its own message before shapelib tries to open it.
    if (!QFileInfo::exists(shpPath))
        reader.fail(QCoreApplication::translate("PlateFeatures", "fichier introuvable"));
    SAHooks hooks = quietHooks();
    // The path in the file system's 8-bit encoding, as shapelib's char pointer interface takes it.
    const QByteArray path = QFile::encodeName(shpPath);
    const std::unique_ptr<SHPInfo, ShpCloser> shp(SHPOpenLL(path.constData(), "rb", &hooks));
    if (!shp)
        reader.fail(QCoreApplication::translate("PlateFeatures", "fichier ou index (.shx) illisible"));
    // Opened from the same .shp path; shapelib finds the .dbf beside it.
    const std::unique_ptr<DBFInfo, DbfCloser> dbf(DBFOpenLL(path.constData(), "rb", &hooks));
    if (!dbf)
        reader.fail(QCoreApplication::translate("PlateFeatures", "table des attributs (.dbf) introuvable ou illisible"));

    int records = 0, type = 0;
    // Only the record count and the shape type are asked for; the bounds are not.
    SHPGetInfo(shp.get(), &records, &type, nullptr, nullptr);
    if (!isPolygonType(type))
        reader.fail(QCoreApplication::translate("PlateFeatures", "ne contient pas de polygones"));
    // Attributes are read at each shape's index, so the table needs at least as many rows; rows
    // beyond the shapes are never read.
    if (DBFGetRecordCount(dbf.get()) < records)
        reader.fail(QCoreApplication::translate("PlateFeatures", "la table des attributs a moins d'enregistrements que de formes"));
    const int plateField = reader.field(dbf.get(), "PLATEID1");
    const int fromField = reader.field(dbf.get(), "FROMAGE");
    const int toField = reader.field(dbf.get(), "TOAGE");

    FeatureSet set;
    for (int r = 0; r < records; ++r) {
        const std::unique_ptr<SHPObject, ObjectDestroyer> shape(SHPReadObject(shp.get(), r));
        if (!shape)
            reader.failRecord(r, QCoreApplication::translate("PlateFeatures", "forme illisible"));
        // A null shape or one without points is skipped without any error, and its attributes are
        // never read.
        if (shape->nSHPType == SHPT_NULL || shape->nVertices == 0)
            continue;
        if (!isPolygonType(shape->nSHPType))
            reader.failRecord(r, QCoreApplication::translate("PlateFeatures", "la forme n'est pas un polygone"));

        PlateFeature feature;
        feature.plate = reader.plate(dbf.get(), r, plateField);
        feature.fromAge = reader.number(dbf.get(), r, fromField, "FROMAGE");
        feature.toAge = reader.number(dbf.get(), r, toField, "TOAGE");
        // Rings are appended to the shared set, so the feature records where its own rings begin;
        // ringCount is the growth of set.rings once every part is read.
        feature.firstRing = int(set.rings.size());

        for (int part = 0; part < shape->nParts; ++part) {
            const int begin = shape->panPartStart[part];
            // A part runs from its start to the next part's start, and the last part runs to
            // nVertices. With starts {0, 5} and 9 vertices, the parts are [0,5) and [5,9).
            const int end = part + 1 < shape->nParts ? shape->panPartStart[part + 1] : shape->nVertices;
            // Checks the indexes read from the file before they reach padfX and padfY.
            if (begin < 0 || end > shape->nVertices || begin > end)
                reader.failRecord(r, QCoreApplication::translate("PlateFeatures", "parties de la forme incohérentes"));
            FeatureRing ring{int(set.points.size()), 0};
            for (int i = begin; i < end; ++i) {
                const double lon = shape->padfX[i], lat = shape->padfY[i];
                // Longitude need only be finite; latitude must also lie within -90 to 90.
                if (!std::isfinite(lon) || !std::isfinite(lat) || lat < -90.0 || lat > 90.0)
                    reader.failRecord(r, QCoreApplication::translate("PlateFeatures", "point hors du globe (longitude %1, latitude %2)").arg(lon).arg(lat));
                // The closing point repeats the first one.
                if (i == end - 1 && i > begin && lon == shape->padfX[begin] && lat == shape->padfY[begin])
                    break;
                // Points go straight into the shared array; ring.firstPoint marks where this ring
                // began.
                set.points.push_back(UnitVector(lat, lon));
                ++ring.pointCount;
            }
            // A triangle stored as four points, the first repeated, keeps three and stays. A ring
            // with fewer points is dropped and the array is cut back to its firstPoint, so no
            // stray points stay between rings.
            if (ring.pointCount < 3) {
                set.points.resize(size_t(ring.firstPoint));
                continue;
            }
            set.rings.push_back(ring);
        }
        feature.ringCount = int(set.rings.size()) - feature.firstRing;
        // A record whose parts were all dropped adds no feature, though its attributes were
        // already checked.
        if (feature.ringCount > 0)
            set.features.push_back(feature);
    }
    return set;
}
