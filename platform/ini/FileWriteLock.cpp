#include "platform/ini/FileWriteLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the lock file, making it when it is missing. Read access is enough
// for the lock, so a lock file made by another user serves everyone; a
// planted link or pipe is never followed or waited on.
int openLockFile(const QByteArray& path)
{
    constexpr int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(path.constData(), flags | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) {
        // Whatever the creator's umask, every user who may change the file
        // must be able to open its lock.
        ::fchmod(fd, 0644);
    } else if (errno == EEXIST) {
        fd = ::open(path.constData(), flags);
    }
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QString FileWriteLock::lockFileName(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".quelmar-lock");
}

FileWriteLock::FileWriteLock(const QString& fileName, int waitMs)
{
    m_fd = openLockFile(QFile::encodeName(lockFileName(fileName)));
    if (m_fd < 0)
        return;
    // flock, not fcntl: its lock belongs to this open file, so closing any
    // other descriptor of the same file elsewhere in the program keeps it.
    const QDeadlineTimer deadline(waitMs);
    unsigned long pauseUs = 200;
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_result = Result::Locked;
            return;
        }
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) {
            // A file system without locks (some network mounts): writing
            // goes on as it did before there was a lock, rather than never.
            m_result = Result::Locked;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (deadline.hasExpired()) {
            m_result = Result::Busy;
            break;
        }
        QThread::usleep(pauseUs);
        pauseUs = qMin<unsigned long>(pauseUs * 2, 2000);
    }
    ::close(m_fd);
    m_fd = -1;
}

FileWriteLock::~FileWriteLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}
