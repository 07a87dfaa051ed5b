#include "platform/system/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

std::function<bool(const QString&)> ShellOpenHook;

bool ShellOpen(const QString& path)
{
    if (ShellOpenHook)
        return ShellOpenHook(path);
    if (!QFileInfo(path).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}
