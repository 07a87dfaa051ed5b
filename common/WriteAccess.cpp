/*
 * Checks the running user's write permission on a file and on its folder, using stat and access on
 * the encoded path. A missing entry counts as no refusal, so MayReplaceFile is false only when one
 * of the two is refused.
 */
#include "common/WriteAccess.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Access { Allowed, Refused, Missing };

Access accessOf(const QString& path, int mode, bool folder)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return errno == ENOENT ? Access::Missing : Access::Refused;
    if ((folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) || !(st.st_mode & S_IWUSR))
        return Access::Refused;
    return ::access(native.constData(), mode) == 0 ? Access::Allowed : Access::Refused;
}

} // namespace

bool MayReplaceFile(const QString& path)
{
    const QFileInfo info(path);
    return accessOf(info.absoluteFilePath(), W_OK, false) != Access::Refused
        && accessOf(info.absolutePath(), W_OK | X_OK, true) != Access::Refused;
}
