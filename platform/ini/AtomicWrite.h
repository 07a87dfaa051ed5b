#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Replaces a file's whole content so that, whatever happens, the file holds
// either its old content or the new one, on the disk:
// - the bytes go to a temporary file beside it (".<name>.quelmar-tmp-"
//   followed by eight letters or digits), flushed to the disk, which then
//   takes the file's name, and the folder is flushed too;
// - the replaced file's mode, and its owner and group as far as the program
//   may set them, stay what they were (a file of a user written by root
//   stays the user's);
// - a link is followed: the file it points to is replaced, the link stays;
// - a short write (full disk, file-size limit) is a failure: the temporary
//   file is removed and the file left as it was; a file-size limit never
//   ends the program.
// Temporary files of that name left by a writer that was killed are removed
// here. A writer holds a lock (flock) on its temporary file while it writes,
// so that the one of a writer still at work, in this program or another, is
// never taken for a leftover.
// Returns false when the file could not be replaced.
bool ReplaceFileContent(const QString& fileName, const QByteArray& bytes);
// The same with the content given as runs of bytes, written in order
// without first being copied into one.
bool ReplaceFileContent(const QString& fileName, const QList<QByteArrayView>& pieces);

// What tells one content of a file from another without reading it: the
// file (device and inode, which every replacement changes), its size and
// its times to the nanosecond. Invalid for a missing file.
struct FileStamp {
    qint64 device = 0, inode = 0, size = -1, modified = 0, changed = 0;
    bool valid = false;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOfFile(const QString& fileName);
FileStamp StampOfOpenFile(int fd);

// The file a write of `fileName` replaces: the target of a link, else itself.
QString FileToReplace(const QString& fileName);

// True for the names ReplaceFileContent gives its temporary files of `fileName`.
bool IsTemporaryFileOf(const QString& entryName, const QString& fileName);
