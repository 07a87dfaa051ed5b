/*
 * Writes a film through a raw descriptor into a hidden temporary file that open creates in the
 * target's folder. write and seek act on that file. commit syncs, closes and renames it onto the
 * target, while abandon closes and unlinks it. fail keeps only the first errno and abandons, so
 * after a failure every call returns false or -1 until the next open resets the error.
 */
#include "platform/film/FilmFile.h"

#include "common/FileSizeSignal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FilmFile::~FilmFile()
{
    abandon();
}

bool FilmFile::open(const QString& fileName)
{
    // A film still open from before is dropped first.
    abandon();
    m_errno = 0;
    IgnoreFileSizeSignal();
    const QFileInfo target(fileName);
    m_fileName = target.absoluteFilePath();
    // Hidden, beside the film, so that the rename stays on one file system.
    m_temporary = QFile::encodeName(target.absolutePath() + u"/." + target.fileName() + u".partiel-XXXXXX");
    m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_fd < 0) {
        // Cleared before fail so that its abandon has no name to unlink, since no file was
        // created.
        m_temporary.clear();
        return fail(errno);
    }
    // mkostemp makes the file private; a film is an ordinary document.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(m_fd, 0666 & ~mask);
    return true;
}

bool FilmFile::write(const void* data, qint64 size)
{
    if (m_fd < 0 || failed())
        return false;
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, next, size_t(size));
        // A write interrupted by a signal is retried.
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns zero bytes is reported as a full disk.
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        // Short writes move through the buffer until all `size` bytes are out.
        next += n;
        size -= n;
    }
    return true;
}

qint64 FilmFile::seek(qint64 offset, int whence)
{
    if (m_fd < 0 || failed())
        return -1;
    const off_t at = ::lseek(m_fd, off_t(offset), whence);
    // A failed seek also ends the film as a failure; the -1 is still returned.
    if (at < 0)
        fail(errno);
    return at;
}

bool FilmFile::commit()
{
    if (m_fd < 0 || failed())
        return false;
    if (::fsync(m_fd) != 0)
        return fail(errno);
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0)
        return fail(errno);
    // Runs after the close, so if the rename fails, abandon only unlinks the temporary file.
    if (::rename(m_temporary.constData(), QFile::encodeName(m_fileName).constData()) != 0)
        return fail(errno);
    // Cleared so that a later abandon, such as the destructor's, has nothing to unlink.
    m_temporary.clear();
    return true;
}

void FilmFile::abandon()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

bool FilmFile::fail(int error)
{
    if (m_errno == 0)
        m_errno = error != 0 ? error : EIO;
    abandon();
    return false;
}

QString FilmFile::errorText() const
{
    return QCoreApplication::translate("FilmFile", "Le film n'a pas pu être écrit dans « %1 » : %2.")
        .arg(m_fileName, WriteErrorReason(m_errno));
}

QString WriteErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("FilmFile", "le disque est plein");
    case EFBIG:
        return QCoreApplication::translate("FilmFile", "le fichier dépasse la taille permise");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FilmFile", "l'écriture dans ce dossier n'est pas permise");
    case EROFS:
        return QCoreApplication::translate("FilmFile", "le disque est en lecture seule");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("FilmFile", "le dossier n'existe pas");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FilmFile", "le nom est trop long");
    default:
        // Any other code is shown by its number.
        return QCoreApplication::translate("FilmFile", "erreur d'écriture (code %1)").arg(error);
    }
}
