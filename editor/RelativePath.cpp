#include "editor/RelativePath.h"

#include <QStringList>

namespace {

// "C:" for a path written with a drive letter, empty otherwise.
QString driveOf(const QString& path)
{
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter())
        return path.left(2).toUpper();
    return {};
}

// The folders of a path, its drive left out.
QStringList folderParts(const QString& folder)
{
    return folder.mid(driveOf(folder).size()).split(u'/', Qt::SkipEmptyParts);
}

} // namespace

QString RelativeDataPath(const QString& programFolder, const QString& filePath)
{
    if (driveOf(programFolder) != driveOf(filePath))
        return filePath;

    const qsizetype slash = filePath.lastIndexOf(u'/');
    const QString fileName = filePath.mid(slash + 1);
    const QStringList from = folderParts(programFolder);
    const QStringList to = folderParts(filePath.left(slash + 1));

    // Folder names are compared as the file system compares them: with
    // regard to letter case here, so that "Images" and "images" beside each
    // other stay two folders.
    qsizetype shared = 0;
    while (shared < from.size() && shared < to.size() && from[shared] == to[shared])
        ++shared;

    QString relative;
    for (qsizetype k = shared; k < from.size(); ++k)
        relative += QStringLiteral("..\\");
    for (qsizetype k = shared; k < to.size(); ++k)
        relative += to[k] + u'\\';
    return relative + fileName;
}
