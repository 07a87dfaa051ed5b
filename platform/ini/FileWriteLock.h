#pragma once

#include <QString>

// Holds the right to change one of the data set's files, which several
// programs write, between programs and between windows of one program: an advisory lock on a hidden file beside it
// (".<name>.quelmar-lock"), taken for the whole read, change and replacement
// of the file. The file itself cannot carry the lock, since its replacement
// is a new file. The lock file stays; the lock dies with its holder, so a
// program killed while writing never blocks the next one.
class FileWriteLock {
public:
    enum class Result {
        Locked,
        Busy,      // another writer kept it for the whole wait
        Unwritable // the lock file can be neither made nor opened
    };

    // Takes the lock of `fileName`, waiting up to `waitMs` for another writer
    // to finish; a wait given up leaves no thread and no descriptor behind.
    explicit FileWriteLock(const QString& fileName, int waitMs = DefaultWaitMs);
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    Result result() const { return m_result; }

    static QString lockFileName(const QString& fileName);

    // Long enough for another program to write a large data file, short
    // enough that a user waits for an answer.
    static constexpr int DefaultWaitMs = 3000;

private:
    int m_fd = -1;
    Result m_result = Result::Unwritable;
};
