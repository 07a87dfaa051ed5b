#include "common/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileReadResult openFailure(int error)
{
    return error == ENOENT || error == ENOTDIR ? FileReadResult::Missing : FileReadResult::Unreadable;
}

// What the file's status says before anything is read of it. A folder reads
// as a file that cannot be read, as it always has: a data set whose
// catalogue entry lacks a name reads the program folder itself, as empty.
FileReadResult judge(const struct stat& st, qint64 maxBytes)
{
    if (S_ISDIR(st.st_mode))
        return FileReadResult::Unreadable;
    if (!S_ISREG(st.st_mode))
        return FileReadResult::NotRegular;
    return qint64(st.st_size) > maxBytes ? FileReadResult::TooLarge : FileReadResult::Read;
}

} // namespace

RegularFile::RegularFile(const QString& path, qint64 maxBytes)
    : m_maxBytes(maxBytes)
{
    const QByteArray native = QFile::encodeName(path);
    // Judged before it is opened: opening a pipe waits for a writer, and
    // opening a device may do something of its own.
    struct stat st {};
    if (path.isEmpty() || ::stat(native.constData(), &st) != 0) {
        m_result = path.isEmpty() ? FileReadResult::Missing : openFailure(errno);
        return;
    }
    m_result = judge(st, maxBytes);
    if (m_result != FileReadResult::Read)
        return;
    // Without waiting, and judged again: the name may lead elsewhere now.
    m_fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        m_result = openFailure(errno);
        return;
    }
    if (::fstat(m_fd, &st) != 0)
        m_result = FileReadResult::Unreadable;
    else
        m_result = judge(st, maxBytes);
    if (m_result != FileReadResult::Read) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_size = qint64(st.st_size);
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray RegularFile::readAll()
{
    if (m_fd < 0 || m_result != FileReadResult::Read)
        return {};
    // The size is where the content usually ends; a file that grows, or
    // that tells no size (those of /proc), is read on to its end or to one
    // byte past the limit.
    QByteArray bytes;
    bytes.resize(qMin(m_size, m_maxBytes) + 1);
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > m_maxBytes) {
                m_result = FileReadResult::TooLarge;
                return {};
            }
            bytes.resize(qMin(m_maxBytes + 1, qMax<qint64>(done * 2, 64 * 1024)));
        }
        const ssize_t n = ::read(m_fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_result = FileReadResult::Unreadable;
            return {};
        }
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

RegularFileContent ReadRegularFile(const QString& path, qint64 maxBytes)
{
    RegularFile file(path, maxBytes);
    RegularFileContent content;
    content.bytes = file.readAll();
    content.result = file.result();
    return content;
}

QString FileRefusalText(const QString& path, FileReadResult result, qint64 maxBytes)
{
    switch (result) {
    case FileReadResult::NotRegular:
        return QCoreApplication::translate("RegularFile", "Le fichier %1 n'a pas été lu : ce n'est pas un fichier ordinaire.").arg(path);
    case FileReadResult::TooLarge:
        return QCoreApplication::translate("RegularFile", "Le fichier %1 n'a pas été lu : il dépasse %2 Mo.").arg(path).arg(maxBytes >> 20);
    case FileReadResult::Read:
    case FileReadResult::Missing:
    case FileReadResult::Unreadable:
        break;
    }
    return {};
}
