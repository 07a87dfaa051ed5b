#pragma once

#include <QByteArray>
#include <QString>

// The file a film is written into, a piece at a time: a temporary file
// beside the chosen name, which takes that name only once the film is whole
// and on the disk. A cancel, a failed write or the end of the object without
// `commit` removes it, so the chosen name never holds half a film and a file
// already there stays as it was. The first failure is kept, with its reason
// in French (`errorText`), and every later call fails.
class FilmFile {
public:
    FilmFile() = default;
    FilmFile(const FilmFile&) = delete;
    FilmFile& operator=(const FilmFile&) = delete;
    ~FilmFile();

    bool open(const QString& fileName);
    bool write(const void* data, qint64 size);
    // As lseek: the new offset, or -1.
    qint64 seek(qint64 offset, int whence);
    // Flushes the film to the disk and gives it its name.
    bool commit();
    // Removes the temporary file.
    void abandon();

    bool failed() const { return m_errno != 0; }
    // Why the film could not be written, naming the file.
    QString errorText() const;

private:
    bool fail(int error);

    QString m_fileName;
    QByteArray m_temporary;
    int m_fd = -1;
    int m_errno = 0;
};

// The reason of a system error while writing a file, as a French phrase
// ("le disque est plein").
QString WriteErrorReason(int error);
