/*
 * Only CSIDL_PERSONAL is known: it maps to Qt's writable documents location.
 */
#include "platform/system/SpecialFolderPath.h"

#include <QStandardPaths>

QString SpecialFolderPath(int folder)
{
    if (folder != CSIDL_PERSONAL)
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
