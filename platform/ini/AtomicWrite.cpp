#include "platform/ini/AtomicWrite.h"

#include "common/FileSizeSignal.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

const QString TemporaryInfix = QStringLiteral(".quelmar-tmp-");
constexpr int RandomLength = 8;
const char RandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString temporaryPrefix(const QString& fileName)
{
    return u'.' + QFileInfo(fileName).fileName() + TemporaryInfix;
}

// Writes the runs in order, as many as the system takes in one call.
bool writeAll(int fd, const QList<QByteArrayView>& pieces)
{
    std::vector<iovec> runs;
    runs.reserve(size_t(pieces.size()));
    for (const QByteArrayView piece : pieces)
        if (!piece.isEmpty())
            runs.push_back({const_cast<char*>(piece.data()), size_t(piece.size())});
    size_t next = 0;
    while (next < runs.size()) {
        const int count = int(std::min<size_t>(runs.size() - next, IOV_MAX));
        const ssize_t n = ::writev(fd, runs.data() + next, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        // Past the runs written whole, into the one written in part.
        size_t done = size_t(n);
        while (next < runs.size() && done >= runs[next].iov_len)
            done -= runs[next++].iov_len;
        if (done > 0) {
            runs[next].iov_base = static_cast<char*>(runs[next].iov_base) + done;
            runs[next].iov_len -= done;
        }
    }
    return true;
}

// Whether the writer of a temporary file is gone: nobody holds its lock.
bool isAbandoned(int folderFd, const char* name)
{
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    ::close(fd);
    return free;
}

// Temporary files of this file left by a writer that was killed before it
// could rename them. Only regular files of the exact name pattern that no
// writer holds, and only the running user's unless the program runs as root.
void removeLeftovers(const QByteArray& folder, const QString& fileName)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const QByteArray prefix = QFile::encodeName(temporaryPrefix(fileName));
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        if (::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) != 0)
            continue;
        if (!IsTemporaryFileOf(QFile::decodeName(entry->d_name), fileName))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (user != 0 && st.st_uid != user)
            continue;
        if (isAbandoned(::dirfd(dir), entry->d_name))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Locks a new temporary file for as long as it is open. A file that another
// writer judged a leftover between its making and its lock (which then fails,
// or finds it removed) is given up for another name. On a file system
// without locks the file goes unlocked.
bool lockTemporary(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

// Makes a new temporary file beside the file, locked; its path goes to `path`.
int createTemporary(const QString& fileName, mode_t mode, QByteArray* path)
{
    const QString stem = QFileInfo(fileName).absolutePath() + u'/' + temporaryPrefix(fileName);
    QRandomGenerator* random = QRandomGenerator::system();
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = stem;
        for (int i = 0; i < RandomLength; ++i)
            name += QLatin1Char(RandomLetters[random->bounded(int(sizeof(RandomLetters) - 1))]);
        *path = QFile::encodeName(name);
        const int fd = ::open(path->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return fd;
        if (fd >= 0 && lockTemporary(fd))
            return fd;
        if (fd >= 0)
            ::close(fd);
    }
    return -1;
}

// The new file takes the replaced file's mode, owner and group. Only root may
// give a file away; others keep at least the group when they belong to it.
bool keepOwnerAndMode(int fd, const struct stat& old)
{
    if (::geteuid() == 0)
        (void)::fchown(fd, old.st_uid, old.st_gid);
    else if (old.st_gid != ::getegid())
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    return ::fchmod(fd, old.st_mode & 0777) == 0;
}

// Makes the rename itself last. File systems that cannot flush a folder say
// so with an error that is no failure of the write.
bool syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool ok = ::fsync(fd) == 0 || (errno != EIO && errno != ENOSPC && errno != EDQUOT);
    ::close(fd);
    return ok;
}

FileStamp stampOf(const struct stat& st)
{
    FileStamp stamp;
    stamp.device = qint64(st.st_dev);
    stamp.inode = qint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stamp.valid = true;
    return stamp;
}

} // namespace

FileStamp StampOfFile(const QString& fileName)
{
    struct stat st {};
    return ::stat(QFile::encodeName(fileName).constData(), &st) == 0 ? stampOf(st) : FileStamp();
}

FileStamp StampOfOpenFile(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? stampOf(st) : FileStamp();
}

QString FileToReplace(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

bool IsTemporaryFileOf(const QString& entryName, const QString& fileName)
{
    const QString prefix = temporaryPrefix(fileName);
    if (entryName.size() != prefix.size() + RandomLength || !entryName.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < entryName.size(); ++i) {
        const QChar c = entryName[i];
        if (c.unicode() >= 128 || !std::isalnum(c.unicode()))
            return false;
    }
    return true;
}

bool ReplaceFileContent(const QString& fileName, const QByteArray& bytes)
{
    return ReplaceFileContent(fileName, QList<QByteArrayView>{QByteArrayView(bytes)});
}

bool ReplaceFileContent(const QString& fileName, const QList<QByteArrayView>& pieces)
{
    IgnoreFileSizeSignal();
    const QString target = FileToReplace(fileName);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const QByteArray targetPath = QFile::encodeName(target);
    removeLeftovers(folder, target);

    struct stat old {};
    const bool replacing = ::stat(targetPath.constData(), &old) == 0;
    QByteArray temporary;
    // A new file gets the usual mode of new files; a replaced file's content
    // is never readable by more users than before, not even for a moment.
    const int fd = createTemporary(target, replacing ? 0600 : 0666, &temporary);
    if (fd < 0)
        return false;
    bool ok = (!replacing || keepOwnerAndMode(fd, old)) && writeAll(fd, pieces)
        && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), targetPath.constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    return syncFolder(folder);
}
