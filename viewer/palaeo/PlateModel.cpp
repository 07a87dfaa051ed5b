/*
 * Turns the plate model file into model entries and the entries into loaded models.
 * ReadPlateModelList makes one entry per section with a Contours key, through readEntry.
 * LoadPlateModel reads an entry's rotation files into one rotation model and its outlines through
 * ReadOutlineFile. TryLoadPlateModel wraps that for use on another thread, turning a PalaeoError
 * or an allocation failure into text.
 */
#include "viewer/palaeo/PlateModel.h"

#include "common/ProgramFolder.h"
#include "common/Translations.h"
#include "platform/ini/IniFile.h"
#include "viewer/palaeo/GpmlFile.h"
#include "viewer/palaeo/LongEdges.h"
#include "viewer/palaeo/NumberText.h"
#include "viewer/palaeo/PalaeoError.h"
#include "viewer/palaeo/RotationFile.h"
#include "viewer/palaeo/SharedEdges.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

[[noreturn]] void fail(const QString& problem)
{
    // The file's name, then the problem: Plaques.ini : followed by the text given and a full stop.
    throw PalaeoError(QStringLiteral("%1 : %2.").arg(QLatin1String(PlateModelFileName), problem));
}

PlateModelEntry readEntry(const IniDocument& ini, const QString& section, const QString& programFolder)
{
    PlateModelEntry entry;
    entry.id = section;
    entry.name = ini.readString(section, QStringLiteral("Nom"));
    entry.frame = ini.readString(section, QStringLiteral("Repere"));
    // Every key whose name starts with Rotations, in any case, is a rotation file, taken in the
    // order keyNames gives; empty values are skipped.
    for (const QString& key : ini.keyNames(section)) {
        if (!key.startsWith(QLatin1String("Rotations"), Qt::CaseInsensitive))
            continue;
        const QString stored = ini.readString(section, key);
        if (!stored.isEmpty())
            entry.rotationFiles << FullDataPath(programFolder, stored);
    }
    // Checked after the loop, so a section whose Rotations keys are all empty fails too.
    if (entry.rotationFiles.isEmpty())
        fail(QCoreApplication::translate("PlateModel", "aucun fichier de rotations (clé « Rotations ») dans [%1]").arg(section));
    // Not checked for emptiness here: ReadPlateModelList only calls readEntry for sections whose
    // Contours is not empty.
    entry.featureFile = FullDataPath(programFolder, ini.readString(section, QStringLiteral("Contours")));
    const QString polygons = ini.readString(section, QStringLiteral("Polygones"));
    if (!polygons.isEmpty())
        entry.staticPolygonFile = FullDataPath(programFolder, polygons);

    // Without AgeMax, oldestAge stays unset and LoadPlateModel takes the age from the rotations. A
    // negative or unreadable value makes the whole list fail.
    const QString ageMax = ini.readString(section, QStringLiteral("AgeMax"));
    if (!ageMax.isEmpty()) {
        const std::optional<double> age = ReadModelNumber(ageMax.toStdString());
        if (!age || *age < 0.0)
            fail(QCoreApplication::translate("PlateModel", "AgeMax « %1 » n'est pas un âge en Ma dans [%2]").arg(ageMax, section));
        entry.oldestAge = *age;
    }
    return entry;
}

} // namespace

QString AgeText(double age)
{
    // Ten significant digits, then the point replaced by the decimal separator of the locale in
    // use: 2.5 becomes 2,5 under a French locale.
    return QString::number(age, 'g', 10).replace(u'.', LocaleInUse().decimalPoint());
}

// The reference frames "Plaques.ini" names for the bundled models, for the
// catalogues of the other languages.
[[maybe_unused]] constexpr const char* BundledFrames[] = {QT_TRANSLATE_NOOP("PlateModel", "repère du manteau"),
                                                          QT_TRANSLATE_NOOP("PlateModel", "repère paléomagnétique")};

QString PlateModelTitle(const QString& name, std::optional<double> oldestAge, const QString& frame)
{
    QString title = name.isEmpty() ? QCoreApplication::translate("PlateModel", "sans nom") : name;
    // The name M with oldest age 1000 gives M (0–1000 Ma). A frame adds a comma and its
    // translation, which is the frame as written when the catalogue has none.
    if (oldestAge)
        title += QStringLiteral(" (0–%1 Ma)").arg(AgeText(*oldestAge));
    // The reference frames of the bundled models (BundledFrames) are said in
    // the language in use; a frame of the user's own is shown as written.
    if (!frame.isEmpty())
        title += QStringLiteral(", ") + QCoreApplication::translate("PlateModel", frame.toUtf8().constData());
    return title;
}

std::vector<PlateModelEntry> ReadPlateModelList(const QString& programFolder)
{
    const QString iniPath = programFolder + QLatin1String(PlateModelFileName);
    // Checked before IniFile reads it, so a missing file gets this message rather than the
    // reader's refusal.
    if (!QFileInfo(iniPath).isFile())
        throw PalaeoError(QCoreApplication::translate("PlateModel", "Fichier %1 introuvable dans le dossier du programme.").arg(QLatin1String(PlateModelFileName)));
    const IniFile file(iniPath);
    if (!file.refusal().isEmpty())
        throw PalaeoError(file.refusal());
    const IniDocument& ini = file.document();
    std::vector<PlateModelEntry> models;
    // Sections without Contours are passed over; one faulty model section makes the whole list
    // fail.
    for (const QString& section : ini.sectionNames())
        if (!ini.readString(section, QStringLiteral("Contours")).isEmpty())
            models.push_back(readEntry(ini, section, programFolder));
    if (models.empty())
        fail(QCoreApplication::translate("PlateModel", "aucun modèle (section avec une clé « Contours »)"));
    return models;
}

FeatureSet ReadOutlineFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    // Any suffix other than shp, in any case, is read as GPML.
    FeatureSet set = suffix.compare(QLatin1String("shp"), Qt::CaseInsensitive) == 0 ? ReadPlateFeatures(path)
                                                                                      : ReadGpmlFeatures(path);
    // Points are added along long edges before shared edges are searched, so FindSharedEdges works
    // on the final points.
    AddPointsAlongLongEdges(set);
    FindSharedEdges(set);
    return set;
}

PlateModel LoadPlateModel(const PlateModelEntry& entry)
{
    PlateModel model;
    model.id = entry.id;
    model.name = entry.name;
    model.frame = entry.frame;
    model.rotationFiles = entry.rotationFiles;
    model.featureFile = entry.featureFile;
    model.staticPolygonFile = entry.staticPolygonFile;
    // Every rotation file goes into the same model.rotations, in list order.
    for (const QString& path : std::as_const(model.rotationFiles))
        ReadRotationFile(path, model.rotations);
    model.features = ReadOutlineFile(model.featureFile);
    // The rotations are all read by now, so their oldest absolute age stands in for a missing
    // AgeMax.
    model.oldestAge = entry.oldestAge ? *entry.oldestAge : model.rotations.oldestAbsoluteAge();
    return model;
}

PlateModel LoadPlateModel(const QString& programFolder)
{
    // ReadPlateModelList throws rather than return no models, so front() always has an entry.
    return LoadPlateModel(ReadPlateModelList(programFolder).front());
}

LoadedPlateModel TryLoadPlateModel(const PlateModelEntry& entry)
{
    // The id is set even when reading fails, so the caller can tell which model's reading ended.
    LoadedPlateModel loaded{entry.id, nullptr, {}};
    try {
        loaded.model = std::make_shared<const PlateModel>(LoadPlateModel(entry));
    } catch (const PalaeoError& e) {
        loaded.error = e.message();
    } catch (const std::bad_alloc&) {
        loaded.error = QCoreApplication::translate("PlateModel", "Mémoire insuffisante pour lire le modèle %1.").arg(entry.name);
    }
    return loaded;
}
