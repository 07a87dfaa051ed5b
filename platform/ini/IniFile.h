#pragma once

#include "platform/ini/AtomicWrite.h"
#include "platform/ini/FileWriteLock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

// Raised when a data file cannot be written; message() is the French text
// "Impossible d'écrire dans <file>", ready to show.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString& fileName);
    QString message() const { return QString::fromUtf8(what()); }

protected:
    IniWriteError(const QString& fileName, const QString& text);
};

// Raised when another program kept writing the file for the whole wait: the
// change was not made and may be tried again.
class IniBusyError : public IniWriteError {
public:
    explicit IniBusyError(const QString& fileName);
};

// Raised when a file whose encoding cannot be told would be written: text
// added to it could not be in the encoding of the rest.
class IniEncodingError : public IniWriteError {
public:
    explicit IniEncodingError(const QString& fileName);
};

// How the text of a data file is stored, as the Windows profile functions
// tell it: a file that starts with a byte-order mark is UTF-8 or UTF-16
// (little- or big-endian) by that mark; a file without one that is valid
// UTF-8 and holds at least one multi-byte sequence is UTF-8 (as saved by a
// modern text editor); every other file is Windows-1252, the programs' own
// format.
enum class IniEncoding { Windows1252, Utf8, Utf8WithBom, Utf16LE, Utf16BE };

// Who writes a file, which decides how a change of it is guarded and how
// large it may be.
enum class IniFileKind {
    // A file of the data set, which Quelmar, Tessaron and the user's other
    // programs may write at once: every change holds its FileWriteLock.
    DataSet,
    // The user's own document (".cal", ".cfg"), written by the one program
    // that saves it: nothing is left beside it.
    Document,
};

// The text of an INI file in the Windows private-profile conventions, kept as
// its lines so that everything not asked to change stays byte for byte.
// Lines end at CR LF, LF or a lone CR; a new line ends as the file's first
// line does (CR LF in a new document). Within a section every line other
// than a header is a key: the text before its "=", or the whole line, which
// is then a key without a value. Section and key names are compared as the
// file reads them: ASCII blanks around them removed, without regard to
// letter case; the first section, and the first key of a section, of a name
// is the one that counts. Texts keep the encoding of the file they came
// from; a new document is Windows-1252.
class IniDocument {
public:
    static IniDocument fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;
    // The same bytes as toBytes(), as a few runs in order: the lines not
    // changed since the file was read are runs of the bytes read. The runs
    // stay valid until the document changes.
    QList<QByteArrayView> pieces() const;
    // Whether toBytes() would give exactly these bytes.
    bool holds(QByteArrayView bytes) const;

    IniEncoding encoding() const { return m_encoding; }
    // False for a file whose encoding cannot be told (NUL bytes without a
    // UTF-16 byte-order mark, or UTF-16 of an odd number of bytes): it is
    // read as well as it can be, and never written.
    bool encodingKnown() const { return m_encodingKnown; }

    // A section name as this file holds it once written: line breaks made
    // spaces, characters the encoding cannot hold made "?", ASCII blanks
    // around it removed. Lookups, writes and comparisons of names all go
    // through it, so a name is always found under the form it is written in.
    QString storedName(QStringView name) const;
    // The form under which two names are the same section.
    QString nameKey(QStringView name) const;
    QString nameKey(const QString& name) const;
    // The first character of `text` that this file cannot store as it is (a
    // line break, or a character outside its encoding), or 0 when there is none.
    char32_t firstUnstorable(QStringView text) const;

    // Every section name in file order (nameless sections left out).
    QStringList sectionNames() const;
    bool sectionExists(const QString& section) const;
    // Keys of the section in file order.
    QStringList keyNames(const QString& section) const;
    // The key's value, blanks around it and one pair of enclosing quotes
    // removed, up to 2047 characters; empty for a key without "="; the
    // default when absent.
    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    // The values of `keys` in every section sectionNames() lists, in its
    // order, each as readString reads it (the first section of a name is
    // the one read): keys.size() values a section, one after the other.
    // One pass over a large file, without looking any name up.
    QStringList readSections(const QStringList& keys) const;

    // Replaces the key's value in place, or adds the key after the last key of
    // its section, or appends the section at the end of the text. Line breaks
    // in names and values are written as spaces: a value never spills into
    // lines of its own.
    void writeString(const QString& section, const QString& key, const QString& value);
    // Removes every section of that name: its header and all its lines.
    void eraseSection(const QString& section);

    static constexpr int ValueBufferSize = 2048;

private:
    struct Line {
        QByteArray text; // without its line end; raw data of m_source until changed
        QByteArray end;  // "\r\n", "\n", "\r" or empty for a last line without one; raw data of m_source as read
        // An erased line stays in place, left out of the text, so that the
        // lines after it keep their indexes.
        bool erased = false;
    };
    struct Key {
        qsizetype line;
        QString folded; // case-folded name
    };
    struct Section {
        QString name;
        QString folded;    // case-folded name
        qsizetype header;  // index of the header line
        qsizetype end;     // index one past its last line
        qsizetype firstKey; // its keys are m_keys[firstKey, firstKey + keyCount)
        qsizetype keyCount;
        qsizetype first;   // index of the first section of its name, which counts
        bool erased = false; // its lines erased; no longer listed nor found
    };

    QString decode(QByteArrayView bytes) const;
    QByteArray encode(QStringView text) const;
    QByteArray lineSafe(QStringView text) const;
    void reindex();
    void indexFirstSections();
    void shiftLines(qsizetype from, qsizetype delta);
    void insertLine(qsizetype at, QByteArray text);
    qsizetype findSectionIndex(const QString& name) const;
    const Section* findSection(const QString& name) const;
    std::span<const Key> keysOf(const Section& section) const;
    const Key* findKey(const Section& section, const QString& foldedKey) const;
    QString valueOf(const Key& key) const;

    bool isUtf16() const { return m_encoding == IniEncoding::Utf16LE || m_encoding == IniEncoding::Utf16BE; }
    void changed() { m_utf16Current = false; }

    IniEncoding m_encoding = IniEncoding::Windows1252;
    bool m_encodingKnown = true;
    // The text read, never changed: unchanged lines are views of it. A
    // UTF-16 file's text is kept as 8-bit text (Utf16Text.h).
    QByteArray m_source;
    // What ends a new line.
    QByteArray m_lineEnd;
    // A UTF-16 file's last byte when their count is odd, kept as it was.
    QByteArray m_oddByte;
    // A UTF-16 file's bytes as pieces() gives them, made again after a change.
    mutable QByteArray m_utf16;
    mutable bool m_utf16Current = false;
    std::vector<Line> m_lines;
    // Sections and keys in file order; an erased section stays, marked.
    std::vector<Section> m_sections;
    std::vector<Key> m_keys;
    QHash<QString, qsizetype> m_firstSection; // case-folded name -> index in m_sections
};

// An INI file on disk. Reads come from the content read at the first read (or
// last written). Every change starts from the file as it is on the disk
// (parsed again unless it still holds the content last read or written here),
// applies itself and writes the result at once, atomically
// (ReplaceFileContent); a data set's file is changed under its FileWriteLock,
// so that changes made by other programs or windows between the read and the
// write are never lost. A missing file reads as a file without sections and
// is created by the first write; a file the running user may not write
// (MayReplaceFile) is not written. Only a regular file up to the size of its
// kind is read (RegularFile.h): any other reads as empty, says why in
// refusal(), and is never written.
class IniFile {
public:
    explicit IniFile(QString fileName, IniFileKind kind = IniFileKind::DataSet);

    const QString& fileName() const { return m_fileName; }
    const IniDocument& document() const;
    // Why the file was not read: the French text that names it, or empty
    // when it was read, or is missing or unreadable (which reads as empty).
    QString refusal() const;

    QStringList sectionNames() const { return document().sectionNames(); }
    bool sectionExists(const QString& section) const { return document().sectionExists(section); }
    QString readString(const QString& section, const QString& key, const QString& def = {}) const
    {
        return document().readString(section, key, def);
    }

    // Each of these raises IniWriteError when the file cannot be written
    // (IniBusyError when another writer kept it); the file is then left as
    // it was.
    void writeString(const QString& section, const QString& key, const QString& value);
    void eraseSection(const QString& section);
    // Several changes written as one update of the file: all of them or none.
    void update(const std::function<void(IniDocument&)>& change);
    // The document becomes the file's whole content, whatever the file held.
    void replace(IniDocument doc);

private:
    // Raises IniWriteError when the file, or a new file in its folder, may not be written.
    void checkWritable() const;
    // A data set's file's lock, held until the end of the change; raises
    // IniWriteError when it cannot be had. Nothing for a document.
    void takeLock(std::optional<FileWriteLock>& lock) const;
    // Writes the document as the file's whole content.
    void commit(const IniDocument& doc);

    // Reads the file on the disk into m_doc; with `mayKeep`, keeps m_doc when
    // the file still holds its content. False when the file exists but
    // cannot be read (m_doc is then empty).
    bool refresh(bool mayKeep) const;
    void forget() const;

    QString m_fileName;
    IniFileKind m_kind;
    mutable QString m_refusal;
    // Read on first use: a file opened only to be written is read once.
    mutable IniDocument m_doc;
    mutable bool m_loaded = false;
    // The file m_doc was read from or written to; when its stamp proves
    // nothing, its bytes are compared with m_doc's.
    mutable FileStamp m_stamp;
};
