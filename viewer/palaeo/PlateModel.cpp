#include "viewer/palaeo/PlateModel.h"

#include "common/ProgramFolder.h"
#include "platform/ini/IniFile.h"
#include "viewer/palaeo/GpmlFile.h"
#include "viewer/palaeo/LongEdges.h"
#include "viewer/palaeo/NumberText.h"
#include "viewer/palaeo/PalaeoError.h"
#include "viewer/palaeo/RotationFile.h"
#include "viewer/palaeo/SharedEdges.h"

#include <QFileInfo>

namespace {

[[noreturn]] void fail(const QString& problem)
{
    throw PalaeoError(QStringLiteral("%1 : %2.").arg(QLatin1String(PlateModelFileName), problem));
}

PlateModelEntry readEntry(const IniDocument& ini, const QString& section, const QString& programFolder)
{
    PlateModelEntry entry;
    entry.id = section;
    entry.name = ini.readString(section, QStringLiteral("Nom"));
    entry.frame = ini.readString(section, QStringLiteral("Repere"));
    for (const QString& key : ini.keyNames(section)) {
        if (!key.startsWith(QLatin1String("Rotations"), Qt::CaseInsensitive))
            continue;
        const QString stored = ini.readString(section, key);
        if (!stored.isEmpty())
            entry.rotationFiles << FullDataPath(programFolder, stored);
    }
    if (entry.rotationFiles.isEmpty())
        fail(QStringLiteral("aucun fichier de rotations (clé « Rotations ») dans [%1]").arg(section));
    entry.featureFile = FullDataPath(programFolder, ini.readString(section, QStringLiteral("Contours")));
    const QString polygons = ini.readString(section, QStringLiteral("Polygones"));
    if (!polygons.isEmpty())
        entry.staticPolygonFile = FullDataPath(programFolder, polygons);

    const QString ageMax = ini.readString(section, QStringLiteral("AgeMax"));
    if (!ageMax.isEmpty()) {
        const std::optional<double> age = ReadModelNumber(ageMax.toStdString());
        if (!age || *age < 0.0)
            fail(QStringLiteral("AgeMax « %1 » n'est pas un âge en Ma dans [%2]").arg(ageMax, section));
        entry.oldestAge = *age;
    }
    return entry;
}

} // namespace

QString AgeText(double age)
{
    return QString::number(age, 'g', 10).replace(u'.', u',');
}

QString PlateModelTitle(const QString& name, std::optional<double> oldestAge, const QString& frame)
{
    QString title = name.isEmpty() ? QStringLiteral("sans nom") : name;
    if (oldestAge)
        title += QStringLiteral(" (0–%1 Ma)").arg(AgeText(*oldestAge));
    if (!frame.isEmpty())
        title += QStringLiteral(", ") + frame;
    return title;
}

std::vector<PlateModelEntry> ReadPlateModelList(const QString& programFolder)
{
    const QString iniPath = programFolder + QLatin1String(PlateModelFileName);
    if (!QFileInfo(iniPath).isFile())
        throw PalaeoError(QStringLiteral("Fichier %1 introuvable dans le dossier du programme.").arg(QLatin1String(PlateModelFileName)));
    const IniFile file(iniPath);
    if (!file.refusal().isEmpty())
        throw PalaeoError(file.refusal());
    const IniDocument& ini = file.document();
    std::vector<PlateModelEntry> models;
    for (const QString& section : ini.sectionNames())
        if (!ini.readString(section, QStringLiteral("Contours")).isEmpty())
            models.push_back(readEntry(ini, section, programFolder));
    if (models.empty())
        fail(QStringLiteral("aucun modèle (section avec une clé « Contours »)"));
    return models;
}

FeatureSet ReadOutlineFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    FeatureSet set = suffix.compare(QLatin1String("shp"), Qt::CaseInsensitive) == 0 ? ReadPlateFeatures(path)
                                                                                      : ReadGpmlFeatures(path);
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
    for (const QString& path : std::as_const(model.rotationFiles))
        ReadRotationFile(path, model.rotations);
    model.features = ReadOutlineFile(model.featureFile);
    model.oldestAge = entry.oldestAge ? *entry.oldestAge : model.rotations.oldestAbsoluteAge();
    return model;
}

PlateModel LoadPlateModel(const QString& programFolder)
{
    return LoadPlateModel(ReadPlateModelList(programFolder).front());
}

LoadedPlateModel TryLoadPlateModel(const PlateModelEntry& entry)
{
    LoadedPlateModel loaded{entry.id, nullptr, {}};
    try {
        loaded.model = std::make_shared<const PlateModel>(LoadPlateModel(entry));
    } catch (const PalaeoError& e) {
        loaded.error = e.message();
    } catch (const std::bad_alloc&) {
        loaded.error = QStringLiteral("Mémoire insuffisante pour lire le modèle %1.").arg(entry.name);
    }
    return loaded;
}
