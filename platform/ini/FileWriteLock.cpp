#include "platform/ini/FileWriteLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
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

// A file system without locks (some network mounts): writing goes on as it
// did before there was a lock, rather than never.
bool withoutLocks(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

// What a waiting thread and the writer that started it share.
struct Wait {
    std::mutex mutex;
    std::condition_variable done;
    int fd = -1;
    bool finished = false;
    bool abandoned = false;
};

// Waits for the lock another writer holds, up to `waitMs`, and returns the
// descriptor that holds it, or -1. A thread sleeps in the kernel's wait,
// which wakes it the moment the lock is released: polling would almost
// never find free the short gap between two writes of a busy writer. A
// thread still waiting when the time is up lets go of the lock as soon as
// it has it.
int waitForLock(const QByteArray& path, int waitMs)
{
    auto wait = std::make_shared<Wait>();
    std::thread([wait, path] {
        int fd = openLockFile(path);
        if (fd >= 0) {
            int status;
            do
                status = ::flock(fd, LOCK_EX);
            while (status != 0 && errno == EINTR);
            if (status != 0 && !withoutLocks(errno)) {
                ::close(fd);
                fd = -1;
            }
        }
        const std::lock_guard<std::mutex> lock(wait->mutex);
        if (wait->abandoned) {
            if (fd >= 0)
                ::close(fd);
            return;
        }
        wait->fd = fd;
        wait->finished = true;
        wait->done.notify_one();
    }).detach();
    std::unique_lock<std::mutex> lock(wait->mutex);
    if (!wait->done.wait_for(lock, std::chrono::milliseconds(qMax(waitMs, 0)), [&] { return wait->finished; })) {
        wait->abandoned = true;
        return -1;
    }
    return wait->fd;
}

} // namespace

QString FileWriteLock::lockFileName(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".quelmar-lock");
}

FileWriteLock::FileWriteLock(const QString& fileName, int waitMs)
{
    const QByteArray path = QFile::encodeName(lockFileName(fileName));
    m_fd = openLockFile(path);
    if (m_fd < 0)
        return;
    // flock, not fcntl: its lock belongs to this open file, so closing any
    // other descriptor of the same file elsewhere in the program keeps it.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0 || withoutLocks(errno)) {
        m_result = Result::Locked;
        return;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(m_fd);
    m_fd = -1;
    if (!busy)
        return;
    m_fd = waitForLock(path, waitMs);
    m_result = m_fd >= 0 ? Result::Locked : Result::Busy;
}

FileWriteLock::~FileWriteLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}
