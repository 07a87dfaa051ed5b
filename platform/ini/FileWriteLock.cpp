#include "platform/ini/FileWriteLock.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <fcntl.h>
#include <pthread.h>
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

// The signal that ends a waiting thread's wait: its handler does nothing, and
// it is installed without SA_RESTART, so the wait returns with EINTR.
int interruptSignal()
{
    static const int signal = [] {
        const int number = SIGRTMIN + 3;
        struct sigaction action {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(number, &action, nullptr);
        return number;
    }();
    return signal;
}

// What a waiting thread and the writer that started it share.
struct Wait {
    std::mutex mutex;
    std::condition_variable done;
    int fd = -1;
    bool finished = false;
    std::atomic<bool> abandoned = false;
};

// Takes the lock in the kernel's own wait, which wakes the moment the lock is
// released (polling would almost never find free the short gap between two
// writes of a busy writer), until the writer abandons the wait.
void waitInThread(const QByteArray& path, Wait& wait)
{
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, interruptSignal());
    ::pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
    int fd = openLockFile(path);
    if (fd >= 0) {
        int status;
        do
            status = ::flock(fd, LOCK_EX);
        while (status != 0 && errno == EINTR && !wait.abandoned);
        if (status != 0 && !withoutLocks(errno)) {
            ::close(fd);
            fd = -1;
        }
    }
    const std::lock_guard<std::mutex> lock(wait.mutex);
    wait.fd = fd;
    wait.finished = true;
    wait.done.notify_one();
}

// Waits for the lock another writer holds, up to `waitMs`, and returns the
// descriptor that holds it, or -1. The wait runs on a thread of its own;
// when the time is up, the thread is interrupted and joined: a refused write
// leaves nothing behind.
int waitForLock(const QByteArray& path, int waitMs)
{
    Wait wait;
    interruptSignal();
    std::thread waiter(waitInThread, std::cref(path), std::ref(wait));
    std::unique_lock<std::mutex> lock(wait.mutex);
    const auto finished = [&wait] { return wait.finished; };
    if (!wait.done.wait_for(lock, std::chrono::milliseconds(qMax(waitMs, 0)), finished)) {
        wait.abandoned = true;
        // A signal that comes before the thread is in its wait is lost: it
        // is sent again until the thread is out.
        do
            ::pthread_kill(waiter.native_handle(), interruptSignal());
        while (!wait.done.wait_for(lock, std::chrono::milliseconds(5), finished));
    }
    lock.unlock();
    waiter.join();
    // A lock had just as the time was up is as good as any.
    return wait.fd;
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
