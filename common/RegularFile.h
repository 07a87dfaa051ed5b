#pragma once

#include <QByteArray>
#include <QString>

// Reading the programs' files so that no file can hang them or swallow their
// memory: only a regular file is read (a link is followed to its file), and
// only up to a size far above any real file of its kind. A pipe in a file's
// place is never waited on, a device never read, and a huge file is refused
// before a byte of it is read.

// The most each kind of file may hold.
constexpr qint64 DataFileMaxBytes = qint64(256) << 20;     // the data set's files
constexpr qint64 DocumentFileMaxBytes = qint64(64) << 20;  // the user's own ".cal" and ".cfg"
constexpr qint64 CreditsFileMaxBytes = qint64(16) << 20;   // "Credits.rtf"

enum class FileReadResult {
    Read,
    Missing,    // nothing of that name (a link to nothing included)
    Unreadable, // the system refused to open or read it, or it is a folder
    NotRegular, // a pipe, a device, a socket: never opened
    TooLarge,   // larger than the limit of its kind
};

// One file opened for reading under the rule above.
class RegularFile {
public:
    RegularFile(const QString& path, qint64 maxBytes);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Read while the file is open and its whole content was read; else why not.
    FileReadResult result() const { return m_result; }
    // The open file's descriptor, or -1.
    int handle() const { return m_fd; }
    // The whole content; a file that grew past the limit while it was read
    // gives nothing and TooLarge.
    QByteArray readAll();

private:
    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_maxBytes;
    FileReadResult m_result = FileReadResult::Missing;
};

struct RegularFileContent {
    FileReadResult result = FileReadResult::Missing;
    QByteArray bytes; // the whole file when result is Read
};

RegularFileContent ReadRegularFile(const QString& path, qint64 maxBytes);

// The French text that names a file refused by the rule (NotRegular,
// TooLarge) and says why; empty for the other results, which every reader
// treats as before (a missing or unreadable file reads as empty).
QString FileRefusalText(const QString& path, FileReadResult result, qint64 maxBytes);
