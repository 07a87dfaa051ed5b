#include "viewer/palaeo/PlateModel.h"

#include "common/ProgramFolder.h"
#include "platform/ini/IniFile.h"
#include "viewer/palaeo/NumberText.h"
#include "viewer/palaeo/PalaeoError.h"
#include "viewer/palaeo/RotationFile.h"

#include <QFileInfo>

namespace {

const QString Section = QStringLiteral("Modele");

[[noreturn]] void fail(const QString& problem)
{
    throw PalaeoError(QStringLiteral("%1 : %2.").arg(QLatin1String(PlateModelFileName), problem));
}

} // namespace

PlateModel LoadPlateModel(const QString& programFolder)
{
    const QString iniPath = programFolder + QLatin1String(PlateModelFileName);
    if (!QFileInfo(iniPath).isFile())
        throw PalaeoError(QStringLiteral("Fichier %1 introuvable dans le dossier du programme.").arg(QLatin1String(PlateModelFileName)));
    const IniFile file(iniPath);
    if (!file.refusal().isEmpty())
        throw PalaeoError(file.refusal());
    const IniDocument& ini = file.document();
    if (!ini.sectionExists(Section))
        fail(QStringLiteral("section [%1] absente").arg(Section));

    PlateModel model;
    model.name = ini.readString(Section, QStringLiteral("Nom"));
    for (const QString& key : ini.keyNames(Section)) {
        if (!key.startsWith(QLatin1String("Rotations"), Qt::CaseInsensitive))
            continue;
        const QString stored = ini.readString(Section, key);
        if (!stored.isEmpty())
            model.rotationFiles << FullDataPath(programFolder, stored);
    }
    if (model.rotationFiles.isEmpty())
        fail(QStringLiteral("aucun fichier de rotations (clé « Rotations ») dans [%1]").arg(Section));
    const QString contours = ini.readString(Section, QStringLiteral("Contours"));
    if (contours.isEmpty())
        fail(QStringLiteral("clé « Contours » absente de [%1]").arg(Section));
    model.featureFile = FullDataPath(programFolder, contours);

    for (const QString& path : std::as_const(model.rotationFiles))
        ReadRotationFile(path, model.rotations);
    model.features = ReadPlateFeatures(model.featureFile);

    const QString ageMax = ini.readString(Section, QStringLiteral("AgeMax"));
    if (ageMax.isEmpty()) {
        model.oldestAge = model.rotations.oldestAbsoluteAge();
    } else {
        const std::optional<double> age = ReadModelNumber(ageMax.toStdString());
        if (!age || *age < 0.0)
            fail(QStringLiteral("AgeMax « %1 » n'est pas un âge en Ma").arg(ageMax));
        model.oldestAge = *age;
    }
    return model;
}
