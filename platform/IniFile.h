#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

// Raised when a data file cannot be written; what() is the French message
// "Impossible d'écrire dans <file>", ready to show.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString& fileName);
    QString message() const { return QString::fromUtf8(what()); }
};

// The text of an INI file in the Windows private-profile conventions, kept as
// its lines so that everything not asked to change stays byte for byte.
// Section and key names are compared without regard to letter case; texts are
// Windows-1252 on disk.
class IniDocument {
public:
    static IniDocument fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const; // lines ended with CR LF

    QStringList sectionNames() const; // file order, cut as a 16384-byte buffer cuts it
    bool sectionExists(const QString& section) const;
    QStringList keyNames(const QString& section) const;
    // Absent key: the default. A value is read up to 2047 characters.
    QString readString(const QString& section, const QString& key, const QString& def = {}) const;

    // Replaces the key's value in place, or adds the key at the end of its
    // section, or appends the section at the end of the text.
    void writeString(const QString& section, const QString& key, const QString& value);
    // Removes the section's header and all its lines.
    void eraseSection(const QString& section);

private:
    struct Line {
        QByteArray raw;       // the line as read, without its line end
    };
    std::vector<QByteArray> m_lines;
};

// An INI file on disk. Reads come from the content loaded when the object was
// made (or last written); every change is written to the disk at once, and
// atomically: a temporary file in the same folder replaces the old one.
// A missing file reads as a file without sections and is created by the first
// write.
class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& fileName() const { return m_fileName; }
    const IniDocument& document() const { return m_doc; }

    QStringList sectionNames() const { return m_doc.sectionNames(); }
    bool sectionExists(const QString& section) const { return m_doc.sectionExists(section); }
    QString readString(const QString& section, const QString& key, const QString& def = {}) const
    {
        return m_doc.readString(section, key, def);
    }

    // Each of these raises IniWriteError when the file cannot be written.
    void writeString(const QString& section, const QString& key, const QString& value);
    void eraseSection(const QString& section);
    // Several changes written as one update of the file: all or nothing.
    void update(const std::function<void(IniDocument&)>& change);

private:
    QString m_fileName;
    IniDocument m_doc;
};
