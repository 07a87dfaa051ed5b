#include "platform/ini/IniFile.h"

#include "platform/ini/AtomicWrite.h"
#include "platform/ini/FileWriteLock.h"
#include "platform/text/Cp1252.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStringDecoder>

#include <algorithm>
#include <ctime>

namespace {

const QByteArray CrLf = QByteArrayLiteral("\r\n");
const QByteArray Lf = QByteArrayLiteral("\n");

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && isBlank(v[b]))
        ++b;
    while (e > b && isBlank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

IniEncoding detectEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(Utf8Bom))
        return IniEncoding::Utf8WithBom;
    // Pure ASCII reads the same either way and stays the programs' own format.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !ascii && bytes.isValidUtf8() ? IniEncoding::Utf8 : IniEncoding::Windows1252;
}

// Names compare without regard to letter case; most are ASCII, folded
// without the Unicode tables.
QString foldCase(QString name)
{
    if (!std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return std::move(name).toCaseFolded();
    for (QChar& c : name)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return name;
}

// A name that is its own key (ASCII, no capital, nothing to trim or
// replace) is used as it is: no copy for most lookups of a large file.
bool isOwnKey(QStringView name)
{
    if (!name.isEmpty() && (isBlank(char(name.front().unicode())) || isBlank(char(name.back().unicode()))))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x80 && c != u'\r' && c != u'\n' && !(c >= u'A' && c <= u'Z');
    });
}

bool isLineBreak(char32_t c) { return c == u'\r' || c == u'\n'; }

} // namespace

IniWriteError::IniWriteError(const QString& fileName)
    : IniWriteError(fileName, QStringLiteral("Impossible d'écrire dans %1").arg(fileName))
{
}

IniWriteError::IniWriteError(const QString&, const QString& text)
    : std::runtime_error(text.toStdString())
{
}

IniBusyError::IniBusyError(const QString& fileName)
    : IniWriteError(fileName,
                    QStringLiteral("Impossible d'écrire dans %1 : un autre programme est en train de l'écrire.\n"
                                   "Réessayez dans un instant.")
                        .arg(fileName))
{
}

IniDocument IniDocument::fromBytes(const QByteArray& file)
{
    IniDocument doc;
    doc.m_encoding = detectEncoding(file);
    // The byte-order mark is no part of the first line; toBytes() puts it back.
    doc.m_source = doc.m_encoding == IniEncoding::Utf8WithBom ? file.sliced(Utf8Bom.size()) : file;
    const QByteArray& bytes = doc.m_source;
    // Lines point into the kept source until they are changed: no copy of
    // each line of a large file.
    const auto slice = [&bytes](qsizetype from, qsizetype size) {
        return QByteArray::fromRawData(bytes.constData() + from, size);
    };
    const qsizetype n = bytes.size();
    doc.m_lines.reserve(size_t(bytes.count('\n')) + 1);
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype nl = bytes.indexOf('\n', pos);
        if (nl < 0) {
            doc.m_lines.push_back({slice(pos, n - pos), {}});
            break;
        }
        qsizetype textEnd = nl;
        bool crlf = false;
        if (textEnd > pos && bytes[textEnd - 1] == '\r') {
            --textEnd;
            crlf = true;
        }
        doc.m_lines.push_back({slice(pos, textEnd - pos), crlf ? CrLf : Lf});
        pos = nl + 1;
    }
    doc.reindex();
    return doc;
}

QByteArray IniDocument::toBytes() const
{
    qsizetype size = 0;
    for (const Line& line : m_lines)
        size += line.text.size() + line.end.size();
    QByteArray bytes;
    bytes.reserve(size + Utf8Bom.size());
    if (m_encoding == IniEncoding::Utf8WithBom)
        bytes += Utf8Bom;
    for (const Line& line : m_lines) {
        bytes += line.text;
        bytes += line.end;
    }
    return bytes;
}

QString IniDocument::decode(QByteArrayView bytes) const
{
    if (m_encoding == IniEncoding::Windows1252)
        return DecodeCp1252(bytes.data(), bytes.size());
    // A byte-order mark at the start of a name or value is a character of
    // it, as written: QString::fromUtf8 would drop it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

QByteArray IniDocument::encode(QStringView text) const
{
    return m_encoding == IniEncoding::Windows1252 ? EncodeCp1252(text) : text.toUtf8();
}

// A name or value is always written on its own line.
QByteArray IniDocument::lineSafe(QStringView text) const
{
    QByteArray bytes = encode(text);
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

QString IniDocument::nameKey(QStringView name) const
{
    return foldCase(storedName(name));
}

QString IniDocument::nameKey(const QString& name) const
{
    return isOwnKey(name) ? name : foldCase(storedName(name));
}

QString IniDocument::storedName(QStringView name) const
{
    // Most names are already in their stored form: the name itself.
    const bool plain = name.isEmpty()
        || (!isBlank(char(qMin<char16_t>(name.front().unicode(), 0x7F)))
            && !isBlank(char(qMin<char16_t>(name.back().unicode(), 0x7F)))
            && std::all_of(name.begin(), name.end(), [this](QChar c) {
                   return c != u'\r' && c != u'\n' && !c.isSurrogate()
                       && (m_encoding != IniEncoding::Windows1252 || Cp1252CanEncode(c.unicode()));
               }));
    if (plain)
        return name.toString();
    // Exactly what reading the written header gives back.
    return decode(trimmed(lineSafe(name)));
}

char32_t IniDocument::firstUnstorable(QStringView text) const
{
    for (const char32_t c : text.toUcs4()) {
        if (isLineBreak(c))
            return c;
        if (m_encoding == IniEncoding::Windows1252 ? !Cp1252CanEncode(c) : QChar::isSurrogate(c))
            return c;
    }
    return 0;
}

void IniDocument::reindex()
{
    m_sections.clear();
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        const QByteArrayView t = trimmed(m_lines[size_t(i)].text);
        if (t.isEmpty())
            continue;
        if (t[0] == '[') {
            const qsizetype close = t.lastIndexOf(']');
            if (close > 0) {
                if (!m_sections.empty())
                    m_sections.back().end = i;
                QString name = decode(trimmed(t.sliced(1, close - 1)));
                QString folded = foldCase(name);
                m_sections.push_back({std::move(name), std::move(folded), i, qsizetype(m_lines.size()), {}});
                continue;
            }
            // A header without "]" is no header: an ordinary line of its section.
        }
        if (m_sections.empty())
            continue; // lines before the first section belong to none
        const qsizetype eq = t.indexOf('=');
        if (eq < 0)
            continue;
        m_sections.back().keys.push_back({i, foldCase(decode(trimmed(t.first(eq))))});
    }
    if (!m_sections.empty())
        m_sections.back().end = qsizetype(m_lines.size());
    indexFirstSections();
}

void IniDocument::indexFirstSections()
{
    // The first section of a name is the one that counts.
    m_firstSection.clear();
    m_firstSection.reserve(qsizetype(m_sections.size()));
    for (qsizetype k = qsizetype(m_sections.size()) - 1; k >= 0; --k)
        m_firstSection.insert(m_sections[size_t(k)].folded, k);
}

// Moves the index of every line from `from` on by `delta`, after lines were
// inserted or removed there. A section ending exactly at `from` keeps its end:
// the caller says whether the new lines are its own.
void IniDocument::shiftLines(qsizetype from, qsizetype delta)
{
    for (Section& section : m_sections) {
        if (section.header >= from)
            section.header += delta;
        if (section.end > from)
            section.end += delta;
        for (Key& key : section.keys)
            if (key.line >= from)
                key.line += delta;
    }
}

void IniDocument::insertLine(qsizetype at, QByteArray text)
{
    // A last line without its line end gets one before anything follows it.
    if (at == qsizetype(m_lines.size()) && at > 0 && m_lines.back().end.isEmpty())
        m_lines.back().end = CrLf;
    m_lines.insert(m_lines.begin() + at, Line{std::move(text), CrLf});
    shiftLines(at, 1);
}

qsizetype IniDocument::findSectionIndex(const QString& name) const
{
    return m_firstSection.value(nameKey(name), -1);
}

const IniDocument::Section* IniDocument::findSection(const QString& name) const
{
    const qsizetype k = findSectionIndex(name);
    return k < 0 ? nullptr : &m_sections[size_t(k)];
}

const IniDocument::Key* IniDocument::findKey(const Section& section, const QString& foldedKey)
{
    for (const Key& key : section.keys)
        if (key.folded == foldedKey)
            return &key;
    return nullptr;
}

QStringList IniDocument::sectionNames() const
{
    QStringList names;
    names.reserve(qsizetype(m_sections.size()));
    for (const Section& section : m_sections)
        if (!section.name.isEmpty())
            names.append(section.name);
    return names;
}

bool IniDocument::sectionExists(const QString& section) const { return findSection(section) != nullptr; }

QStringList IniDocument::keyNames(const QString& section) const
{
    QStringList names;
    if (const Section* s = findSection(section)) {
        for (const Key& key : s->keys) {
            const QByteArrayView t = trimmed(m_lines[size_t(key.line)].text);
            names.append(decode(trimmed(t.first(t.indexOf('=')))));
        }
    }
    return names;
}

QString IniDocument::readString(const QString& section, const QString& key, const QString& def) const
{
    const Section* s = findSection(section);
    if (!s)
        return def;
    const Key* k = findKey(*s, nameKey(key));
    if (!k)
        return def;
    const QByteArrayView t = trimmed(m_lines[size_t(k->line)].text);
    QByteArrayView value = trimmed(t.sliced(t.indexOf('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return decode(value.first(qMin<qsizetype>(value.size(), ValueBufferSize - 1)));
}

void IniDocument::writeString(const QString& section, const QString& key, const QString& value)
{
    const QByteArray keyBytes = trimmed(lineSafe(key)).toByteArray();
    const QByteArray valueBytes = lineSafe(value);
    const QString foldedKey = nameKey(key);
    const qsizetype k = findSectionIndex(section);

    if (k < 0) {
        const qsizetype at = qsizetype(m_lines.size());
        const QByteArray sectionBytes = trimmed(lineSafe(section)).toByteArray();
        insertLine(at, '[' + sectionBytes + ']');
        insertLine(at + 1, keyBytes + '=' + valueBytes);
        // The name as it reads back from the file.
        const QString name = decode(sectionBytes);
        m_sections.push_back({name, foldCase(name), at, at + 2, {Key{at + 1, foldedKey}}});
        m_firstSection.insert(m_sections.back().folded, qsizetype(m_sections.size()) - 1);
        return;
    }

    Section& s = m_sections[size_t(k)];
    if (const Key* found = findKey(s, foldedKey)) {
        QByteArray& text = m_lines[size_t(found->line)].text;
        text = text.left(text.indexOf('=') + 1) + valueBytes; // the key as it was written stays
        return;
    }
    const qsizetype at = s.keys.empty() ? s.header + 1 : s.keys.back().line + 1;
    const bool atSectionEnd = s.end == at;
    insertLine(at, keyBytes + '=' + valueBytes);
    if (atSectionEnd)
        ++s.end;
    s.keys.push_back({at, foldedKey});
}

void IniDocument::eraseSection(const QString& section)
{
    const QString folded = nameKey(section);
    std::vector<qsizetype> erased; // indexes in m_sections, from the last
    for (qsizetype k = qsizetype(m_sections.size()) - 1; k >= 0; --k) {
        if (m_sections[size_t(k)].folded != folded)
            continue;
        const qsizetype header = m_sections[size_t(k)].header;
        const qsizetype end = m_sections[size_t(k)].end;
        m_lines.erase(m_lines.begin() + header, m_lines.begin() + end);
        m_sections.erase(m_sections.begin() + k);
        shiftLines(header, header - end);
        erased.push_back(k);
    }
    if (erased.empty())
        return;
    // Every section of the name is gone; the others after them move up.
    m_firstSection.remove(folded);
    for (auto it = m_firstSection.begin(); it != m_firstSection.end(); ++it) {
        qsizetype before = 0;
        for (qsizetype k : erased)
            before += k < it.value() ? 1 : 0;
        it.value() -= before;
    }
}

IniFile::IniFile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

const IniDocument& IniFile::document() const
{
    if (!m_loaded)
        refresh(false);
    return m_doc;
}

namespace {

// A file written again within one tick of the file system's clock keeps its
// times, and some file systems keep them to the second or two: until its
// times are that old, a file's stamp proves nothing and its content is
// compared instead.
constexpr qint64 StampSettleNs = 2'000'000'000;

bool settled(const FileStamp& stamp)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    return stamp.valid && nowNs - std::max(stamp.modified, stamp.changed) > StampSettleNs;
}

size_t contentHash(const QByteArray& bytes)
{
    return qHashBits(bytes.constData(), size_t(bytes.size()), 0);
}

} // namespace

bool IniFile::refresh(bool mayKeep) const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        const bool missing = !QFileInfo::exists(m_fileName);
        m_doc = IniDocument();
        m_stamp = {};
        m_contentHash = contentHash({});
        m_loaded = true;
        return missing;
    }
    const FileStamp stamp = StampOfOpenFile(file.handle());
    const bool keep = mayKeep && m_loaded;
    if (keep && stamp == m_stamp && settled(stamp))
        return true;
    const QByteArray bytes = file.readAll();
    const size_t hash = contentHash(bytes);
    if (!keep || hash != m_contentHash)
        m_doc = IniDocument::fromBytes(bytes);
    m_stamp = stamp;
    m_contentHash = hash;
    m_loaded = true;
    return true;
}

void IniFile::forget() const
{
    m_doc = IniDocument();
    m_loaded = false;
    m_stamp = {};
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    update([&](IniDocument& doc) { doc.writeString(section, key, value); });
}

void IniFile::eraseSection(const QString& section)
{
    update([&](IniDocument& doc) { doc.eraseSection(section); });
}

namespace {

// Holds the file's lock for the rest of the change, or says why it cannot.
void takeLock(const FileWriteLock& lock, const QString& fileName)
{
    switch (lock.result()) {
    case FileWriteLock::Result::Locked:
        return;
    case FileWriteLock::Result::Busy:
        throw IniBusyError(fileName);
    case FileWriteLock::Result::Unwritable:
        throw IniWriteError(fileName);
    }
}

} // namespace

void IniFile::update(const std::function<void(IniDocument&)>& change)
{
    // Start from what is on the disk now, so that nothing written there since
    // this file was opened is lost; the lock keeps it so until the write.
    checkWritable();
    const FileWriteLock lock(FileToReplace(m_fileName));
    takeLock(lock, m_fileName);
    // A large file is parsed again only when it is no longer the one in hand.
    if (!refresh(true)) {
        // A file that exists but cannot be read is never overwritten.
        forget();
        throw IniWriteError(m_fileName);
    }
    // The change is made in place; if it or the write fails, what is in hand
    // is forgotten and read again from the file, which is as it was.
    try {
        change(m_doc);
        commit(m_doc);
    } catch (...) {
        forget();
        throw;
    }
}

void IniFile::replace(IniDocument doc)
{
    checkWritable();
    const FileWriteLock lock(FileToReplace(m_fileName));
    takeLock(lock, m_fileName);
    commit(doc);
    m_doc = std::move(doc);
    m_loaded = true;
}

void IniFile::checkWritable() const
{
    const QFileInfo info(m_fileName);
    // The permission bits, not what the process may do: a program run by an
    // administrator still leaves a write-protected file or folder alone.
    if (info.exists() && (info.isDir() || !(info.permissions() & QFileDevice::WriteOwner)))
        throw IniWriteError(m_fileName);
    const QFileInfo folder(info.absolutePath());
    if (folder.exists() && !(folder.permissions() & QFileDevice::WriteOwner))
        throw IniWriteError(m_fileName);
}

void IniFile::commit(const IniDocument& doc)
{
    const QByteArray bytes = doc.toBytes();
    if (!ReplaceFileContent(m_fileName, bytes))
        throw IniWriteError(m_fileName);
    // The lock is still held: the file is the one just written.
    m_stamp = StampOfFile(FileToReplace(m_fileName));
    m_contentHash = contentHash(bytes);
}
