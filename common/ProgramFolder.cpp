#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ProgramFolder()
{
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

namespace {

// Finds `name` in `dir` without regard to letter case; empty when absent.
QString findEntryIgnoringCase(const QString& dir, const QString& name)
{
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

} // namespace

QString FullDataPath(const QString& programFolder, const QString& storedName)
{
    QString stored = storedName;
    stored.replace(u'\\', u'/');
    const QString joined = programFolder + stored;
    if (stored.isEmpty() || QFileInfo::exists(joined))
        return joined;

    // Walk the stored components below the program folder, matching each one
    // without regard to case. "." and ".." are kept as written.
    QString path = programFolder;
    if (!path.endsWith(u'/'))
        path += u'/';
    const QStringList parts = stored.split(u'/');
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QString& part = parts[k];
        QString next = part;
        if (!part.isEmpty() && part != u"." && part != u".." && !QFileInfo::exists(path + part)) {
            next = findEntryIgnoringCase(path, part);
            if (next.isEmpty())
                return joined;
        }
        path += next;
        if (k + 1 < parts.size())
            path += u'/';
    }
    return path;
}
