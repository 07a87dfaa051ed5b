#include "common/DataFolder.h"

#include "common/DataKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString withSeparator(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

constexpr QFile::Permissions UserFilePermissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;

QString copyError(const QString& userFolder, const QString& detail)
{
    return QCoreApplication::translate("DataFolder", "Le jeu de données n'a pas pu être copié dans\n%1\n(%2)").arg(userFolder, detail);
}

bool copyFile(const QString& from, const QString& to, const QString& userFolder, QString* error)
{
    // A file left by an earlier copy that was cut short is replaced.
    if (QFileInfo::exists(to) && !QFile::remove(to)) {
        if (error)
            *error = copyError(userFolder, to);
        return false;
    }
    QFile source(from);
    if (!source.copy(to)) {
        if (error)
            *error = copyError(userFolder, from + QStringLiteral(" : ") + source.errorString());
        return false;
    }
    // The installed files are read-only; the copy is the user's to edit.
    QFile::setPermissions(to, UserFilePermissions);
    return true;
}

// Copies the content of `from` into `to`, sub-folders included; at the top
// level the installation's files are left out, and the catalogue is left to
// the caller.
bool copyFolder(const QString& from, const QString& to, bool top, const QString& userFolder, QString* error)
{
    if (!QDir().mkpath(to)) {
        if (error)
            *error = copyError(userFolder, to);
        return false;
    }
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (top && (IsInstallationFile(name) || name == QLatin1String(CatalogueFileName)))
            continue;
        const QString target = to + u'/' + name;
        if (entry.isDir()) {
            // A linked folder could lead back here; the data set has none.
            if (entry.isSymLink())
                continue;
            if (!copyFolder(entry.filePath(), target, false, userFolder, error))
                return false;
        } else if (entry.isFile()) {
            if (!copyFile(entry.filePath(), target, userFolder, error))
                return false;
        }
    }
    return true;
}

} // namespace

QString UserDataFolder()
{
    // Quelmar's own application data folder; Tessaron, whose application
    // name differs, must find the same one.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    return withSeparator(base) + QStringLiteral("Quelmar/");
}

bool IsWritableFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    // Asks the system itself, which also knows read-only mounts.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
#else
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
#endif
}

bool HoldsDataSetCopy(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(withSeparator(folder) + QLatin1String(CatalogueFileName)).isFile();
}

DataFolders ChooseDataFolders(const QString& programFolder, const QString& userFolder)
{
    const QString program = withSeparator(programFolder);
    if (IsWritableFolder(program) || userFolder.isEmpty())
        return {program, {}};
    const QString user = withSeparator(userFolder);
    if (HoldsDataSetCopy(user))
        return {user, {}};
    return {program, user};
}

bool IsInstallationFile(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("Quelmar"),
        QStringLiteral("Tessaron"),
        QStringLiteral("Quelmar.exe"),
        QStringLiteral("Tessaron.exe"),
        QString::fromLatin1(PasswordFileName),
        QString::fromLatin1(InstallationSettingsFileName),
        QStringLiteral("translations"),
    };
    return names.contains(name, Qt::CaseInsensitive);
}

bool CopyDataSet(const QString& programFolder, const QString& userFolder, QString* error)
{
    const QString from = withSeparator(programFolder);
    const QString to = withSeparator(userFolder);
    if (!copyFolder(QDir::cleanPath(from), QDir::cleanPath(to), true, QDir::cleanPath(to), error))
        return false;
    const QString catalogue = QLatin1String(CatalogueFileName);
    const QString source = from + catalogue;
    if (QFileInfo(source).isFile())
        return copyFile(source, to + catalogue, QDir::cleanPath(to), error);
    // Without a catalogue the copy would never count as made: it gets an
    // empty one, as the program folder's missing one reads.
    QFile empty(to + catalogue);
    if (!empty.open(QIODevice::WriteOnly)) {
        if (error)
            *error = copyError(QDir::cleanPath(to), empty.fileName() + QStringLiteral(" : ") + empty.errorString());
        return false;
    }
    return true;
}
