#include "platform/ini/IniFile.h"

#include "common/RegularFile.h"
#include "common/WriteAccess.h"
#include "platform/ini/AtomicWrite.h"
#include "platform/ini/FileWriteLock.h"
#include "platform/ini/Utf16Text.h"
#include "platform/text/Cp1252.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <ctime>

namespace {

const QByteArray CrLf = QByteArrayLiteral("\r\n");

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
const QByteArray Utf16LeBom = QByteArrayLiteral("\xFF\xFE");
const QByteArray Utf16BeBom = QByteArrayLiteral("\xFE\xFF");

// Lines, sections and keys a document has room for beyond those it is read with.
constexpr size_t WriteRoom = 64;

IniEncoding detectEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(Utf8Bom))
        return IniEncoding::Utf8WithBom;
    if (bytes.startsWith(Utf16LeBom))
        return IniEncoding::Utf16LE;
    if (bytes.startsWith(Utf16BeBom))
        return IniEncoding::Utf16BE;
    // Pure ASCII reads the same either way and stays the programs' own format.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !ascii && bytes.isValidUtf8() ? IniEncoding::Utf8 : IniEncoding::Windows1252;
}

const QByteArray& byteOrderMark(IniEncoding encoding)
{
    static const QByteArray none;
    switch (encoding) {
    case IniEncoding::Utf8WithBom: return Utf8Bom;
    case IniEncoding::Utf16LE: return Utf16LeBom;
    case IniEncoding::Utf16BE: return Utf16BeBom;
    case IniEncoding::Windows1252:
    case IniEncoding::Utf8: break;
    }
    return none;
}

// Names compare without regard to letter case; most are ASCII, folded
// without the Unicode tables.
QString foldCase(QString name)
{
    if (!std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return std::move(name).toCaseFolded();
    // A name without capitals is shared as it is, not copied.
    if (std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        return name;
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

// The name of the key a trimmed line of a section holds: the text before
// its "=", or the whole line when it has none.
QByteArrayView keyOf(QByteArrayView line)
{
    const qsizetype eq = line.indexOf('=');
    return eq < 0 ? line : trimmed(line.first(eq));
}

// An ASCII name with nothing to trim or replace: its key is its lower case,
// compared letter by letter without making it.
bool isPlainAscii(QStringView name)
{
    if (name.isEmpty() || isBlank(char(name.front().unicode())) || isBlank(char(name.back().unicode())))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80 && c != u'\r' && c != u'\n'; });
}

bool isFoldedForm(QStringView folded, QStringView plainAscii)
{
    if (folded.size() != plainAscii.size())
        return false;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        char16_t c = plainAscii[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
        if (folded[i].unicode() != c)
            return false;
    }
    return true;
}

} // namespace

IniWriteError::IniWriteError(const QString& fileName)
    : IniWriteError(fileName, QCoreApplication::translate("IniFile", "Impossible d'écrire dans %1").arg(fileName))
{
}

IniWriteError::IniWriteError(const QString&, const QString& text)
    : std::runtime_error(text.toStdString())
{
}

IniEncodingError::IniEncodingError(const QString& fileName)
    : IniWriteError(fileName,
                    QCoreApplication::translate("IniFile", "Impossible d'écrire dans %1 : le codage de ses caractères n'est pas reconnu, "
                                   "un texte ajouté ne pourrait pas l'être dans le même codage.")
                        .arg(fileName))
{
}

IniBusyError::IniBusyError(const QString& fileName)
    : IniWriteError(fileName,
                    QCoreApplication::translate("IniFile", "Impossible d'écrire dans %1 : un autre programme est en train de l'écrire.\n"
                                                "Réessayez dans un instant.")
                        .arg(fileName))
{
}

IniDocument IniDocument::fromBytes(const QByteArray& file)
{
    IniDocument doc;
    doc.m_encoding = detectEncoding(file);
    // The byte-order mark is no part of the first line; toBytes() puts it back.
    const qsizetype bom = byteOrderMark(doc.m_encoding).size();
    if (doc.isUtf16()) {
        const qsizetype units = (file.size() - bom) / 2;
        doc.m_oddByte = file.sliced(bom + 2 * units);
        doc.m_source = Utf16ToEightBit(QByteArrayView(file).sliced(bom, 2 * units), doc.m_encoding == IniEncoding::Utf16BE);
        doc.m_encodingKnown = doc.m_oddByte.isEmpty();
    } else {
        doc.m_source = file.sliced(bom);
        // UTF-16 or UTF-32 without a mark, or no text at all.
        doc.m_encodingKnown = !file.contains('\0');
    }
    const QByteArray& bytes = doc.m_source;
    // Lines point into the kept source until they are changed: no copy of
    // each line of a large file.
    const auto slice = [&bytes](qsizetype from, qsizetype size) {
        return QByteArray::fromRawData(bytes.constData() + from, size);
    };
    const qsizetype n = bytes.size();
    // Room for the lines of a few rows written after: the first write to a
    // large file then moves no line.
    doc.m_lines.reserve(size_t(bytes.count('\n')) + 1 + WriteRoom);
    // A line ends at CR LF, LF or a lone CR. The next of each is looked for
    // only once the reading has passed the last one found, so that a file of
    // one kind of line end is not searched again for the other at each line.
    qsizetype nextLf = -1, nextCr = -1;
    const auto next = [&bytes, n](char c, qsizetype from) {
        const qsizetype at = bytes.indexOf(c, from);
        return at < 0 ? n : at;
    };
    qsizetype pos = 0;
    while (pos < n) {
        if (nextLf < pos)
            nextLf = next('\n', pos);
        if (nextCr < pos)
            nextCr = next('\r', pos);
        const qsizetype textEnd = qMin(nextLf, nextCr);
        if (textEnd == n) {
            doc.m_lines.push_back({slice(pos, n - pos), {}});
            break;
        }
        const qsizetype endSize = nextLf < n && nextCr + 1 == nextLf ? 2 : 1;
        doc.m_lines.push_back({slice(pos, textEnd - pos), slice(textEnd, endSize)});
        if (doc.m_lineEnd.isEmpty())
            doc.m_lineEnd = QByteArray(bytes.constData() + textEnd, endSize);
        pos = textEnd + endSize;
    }
    doc.reindex();
    return doc;
}

QList<QByteArrayView> IniDocument::pieces() const
{
    QList<QByteArrayView> pieces;
    // Bytes that follow each other in memory make one run: an unchanged
    // file is one run however many lines it has.
    const auto add = [&pieces](QByteArrayView bytes) {
        if (bytes.isEmpty())
            return;
        if (!pieces.isEmpty() && pieces.back().data() + pieces.back().size() == bytes.data())
            pieces.back() = QByteArrayView(pieces.back().data(), pieces.back().size() + bytes.size());
        else
            pieces.append(bytes);
    };
    if (!isUtf16())
        add(byteOrderMark(m_encoding));
    for (const Line& line : m_lines) {
        if (line.erased)
            continue;
        add(line.text);
        add(line.end);
    }
    if (!isUtf16())
        return pieces;
    // A UTF-16 file's text is made again from its 8-bit form, once a change.
    if (!m_utf16Current) {
        m_utf16 = byteOrderMark(m_encoding);
        for (const QByteArrayView run : std::as_const(pieces))
            m_utf16 += EightBitToUtf16(run, m_encoding == IniEncoding::Utf16BE);
        m_utf16 += m_oddByte;
        m_utf16Current = true;
    }
    return {QByteArrayView(m_utf16)};
}

namespace {

qsizetype sizeOf(const QList<QByteArrayView>& runs)
{
    qsizetype size = 0;
    for (const QByteArrayView run : runs)
        size += run.size();
    return size;
}

} // namespace

QByteArray IniDocument::toBytes() const
{
    const QList<QByteArrayView> runs = pieces();
    QByteArray bytes;
    bytes.reserve(sizeOf(runs));
    for (const QByteArrayView run : runs)
        bytes += run;
    return bytes;
}

bool IniDocument::holds(QByteArrayView bytes) const
{
    const QList<QByteArrayView> runs = pieces();
    if (sizeOf(runs) != bytes.size())
        return false;
    qsizetype at = 0;
    for (const QByteArrayView run : runs) {
        if (run != bytes.sliced(at, run.size()))
            return false;
        at += run.size();
    }
    return true;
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
    m_keys.clear();
    // At most one section a line, and one a "[", and room for a few more.
    m_sections.reserve(size_t(qMin(m_source.count('['), qsizetype(m_lines.size()))) + WriteRoom);
    // A file repeats the same few key names: each is decoded once.
    QHash<QByteArrayView, QString> keyNames;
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
                const auto k = qsizetype(m_sections.size());
                m_sections.push_back({std::move(name), std::move(folded), i, qsizetype(m_lines.size()),
                                      qsizetype(m_keys.size()), 0, k});
                continue;
            }
            // A header without "]" is no header: an ordinary line of its section.
        }
        if (m_sections.empty())
            continue; // lines before the first section belong to none
        const QByteArrayView keyBytes = keyOf(t);
        auto known = keyNames.constFind(keyBytes);
        if (known == keyNames.constEnd())
            known = keyNames.insert(keyBytes, foldCase(decode(keyBytes)));
        m_keys.push_back({i, known.value()});
        ++m_sections.back().keyCount;
    }
    if (!m_sections.empty())
        m_sections.back().end = qsizetype(m_lines.size());
    m_keys.reserve(m_keys.size() + WriteRoom);
    indexFirstSections();
}

void IniDocument::indexFirstSections()
{
    // The first section of a name is the one that counts.
    m_firstSection.clear();
    m_firstSection.reserve(qsizetype(m_sections.size()));
    for (qsizetype k = 0; k < qsizetype(m_sections.size()); ++k) {
        Section& section = m_sections[size_t(k)];
        const qsizetype known = m_firstSection.size();
        qsizetype& first = m_firstSection[section.folded];
        if (m_firstSection.size() != known)
            first = k;
        section.first = first;
    }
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
    }
    for (Key& key : m_keys)
        if (key.line >= from)
            key.line += delta;
}

void IniDocument::insertLine(qsizetype at, QByteArray text)
{
    // A last line without its line end gets one before anything follows it
    // (only the very last line can lack one).
    const QByteArray& end = m_lineEnd.isEmpty() ? CrLf : m_lineEnd;
    if (at == qsizetype(m_lines.size()) && at > 0 && m_lines.back().end.isEmpty())
        m_lines.back().end = end;
    if (at == qsizetype(m_lines.size())) {
        m_lines.push_back(Line{std::move(text), end});
        return;
    }
    m_lines.insert(m_lines.begin() + at, Line{std::move(text), end});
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

std::span<const IniDocument::Key> IniDocument::keysOf(const Section& section) const
{
    return std::span<const Key>(m_keys).subspan(size_t(section.firstKey), size_t(section.keyCount));
}

const IniDocument::Key* IniDocument::findKey(const Section& section, const QString& foldedKey) const
{
    for (const Key& key : keysOf(section))
        if (key.folded == foldedKey)
            return &key;
    return nullptr;
}

QStringList IniDocument::sectionNames() const
{
    QStringList names;
    names.reserve(qsizetype(m_sections.size()));
    for (const Section& section : m_sections)
        if (!section.name.isEmpty() && !section.erased)
            names.append(section.name);
    return names;
}

bool IniDocument::sectionExists(const QString& section) const { return findSection(section) != nullptr; }

QStringList IniDocument::keyNames(const QString& section) const
{
    QStringList names;
    if (const Section* s = findSection(section)) {
        for (const Key& key : keysOf(*s))
            names.append(decode(keyOf(trimmed(m_lines[size_t(key.line)].text))));
    }
    return names;
}

QString IniDocument::readString(const QString& section, const QString& key, const QString& def) const
{
    const Section* s = findSection(section);
    if (!s)
        return def;
    const Key* k = nullptr;
    if (isPlainAscii(key)) {
        for (const Key& candidate : keysOf(*s)) {
            if (isFoldedForm(candidate.folded, key)) {
                k = &candidate;
                break;
            }
        }
    } else {
        k = findKey(*s, nameKey(key));
    }
    return k ? valueOf(*k) : def;
}

QString IniDocument::valueOf(const Key& key) const
{
    const QByteArrayView t = trimmed(m_lines[size_t(key.line)].text);
    const qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return {};
    QByteArrayView value = trimmed(t.sliced(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return decode(value.first(qMin<qsizetype>(value.size(), ValueBufferSize - 1)));
}

QStringList IniDocument::readSections(const QStringList& keys) const
{
    QStringList folded;
    folded.reserve(keys.size());
    for (const QString& key : keys)
        folded.append(nameKey(key));
    QStringList values;
    values.reserve(qsizetype(m_sections.size()) * keys.size());
    for (const Section& listed : m_sections) {
        if (listed.name.isEmpty() || listed.erased)
            continue;
        const Section& section = m_sections[size_t(listed.first)];
        for (const QString& key : std::as_const(folded)) {
            const Key* k = findKey(section, key);
            values.append(k ? valueOf(*k) : QString());
        }
    }
    return values;
}

void IniDocument::writeString(const QString& section, const QString& key, const QString& value)
{
    changed();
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
        const auto index = qsizetype(m_sections.size());
        m_sections.push_back({name, foldCase(name), at, at + 2, qsizetype(m_keys.size()), 1, index});
        m_keys.push_back({at + 1, foldedKey});
        m_firstSection.insert(m_sections.back().folded, qsizetype(m_sections.size()) - 1);
        return;
    }

    Section& s = m_sections[size_t(k)];
    if (const Key* found = findKey(s, foldedKey)) {
        QByteArray& text = m_lines[size_t(found->line)].text;
        // The key as it was written stays; a key without "=" gets one.
        const qsizetype eq = text.indexOf('=');
        text = (eq < 0 ? text + '=' : text.left(eq + 1)) + valueBytes;
        return;
    }
    const qsizetype at = s.keyCount == 0 ? s.header + 1 : m_keys[size_t(s.firstKey + s.keyCount - 1)].line + 1;
    const bool atSectionEnd = s.end == at;
    insertLine(at, keyBytes + '=' + valueBytes);
    if (atSectionEnd)
        ++s.end;
    // After its last key; the keys of the sections after it move along.
    const qsizetype keyAt = s.firstKey + s.keyCount;
    m_keys.insert(m_keys.begin() + keyAt, Key{at, foldedKey});
    ++s.keyCount;
    for (size_t j = size_t(k) + 1; j < m_sections.size(); ++j)
        ++m_sections[j].firstKey;
}

void IniDocument::eraseSection(const QString& section)
{
    changed();
    const QString folded = nameKey(section);
    // Erased lines and sections stay in place, marked: nothing after them
    // moves, so erasing from a large file costs as little as its lines.
    bool found = false;
    for (Section& s : m_sections) {
        if (s.erased || s.folded != folded)
            continue;
        for (qsizetype i = s.header; i < s.end; ++i)
            m_lines[size_t(i)].erased = true;
        s.erased = true;
        s.keyCount = 0;
        found = true;
    }
    if (found)
        m_firstSection.remove(folded);
}

IniFile::IniFile(QString fileName, IniFileKind kind)
    : m_fileName(std::move(fileName)), m_kind(kind)
{
}

QString IniFile::refusal() const
{
    document();
    return m_refusal;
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

} // namespace

bool IniFile::refresh(bool mayKeep) const
{
    const qint64 maxBytes = m_kind == IniFileKind::DataSet ? DataFileMaxBytes : DocumentFileMaxBytes;
    RegularFile file(m_fileName, maxBytes);
    const FileStamp stamp = StampOfOpenFile(file.handle());
    const bool keep = mayKeep && m_loaded;
    if (keep && file.result() == FileReadResult::Read && stamp == m_stamp && settled(stamp))
        return true;
    const QByteArray bytes = file.readAll();
    m_refusal = FileRefusalText(m_fileName, file.result(), maxBytes);
    m_loaded = true;
    if (file.result() != FileReadResult::Read) {
        m_doc = IniDocument();
        m_stamp = {};
        return file.result() == FileReadResult::Missing;
    }
    if (!keep || !m_doc.holds(bytes))
        m_doc = IniDocument::fromBytes(bytes);
    m_stamp = stamp;
    return true;
}

void IniFile::forget() const
{
    m_doc = IniDocument();
    m_loaded = false;
    m_stamp = {};
    m_refusal.clear();
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    update([&](IniDocument& doc) { doc.writeString(section, key, value); });
}

void IniFile::eraseSection(const QString& section)
{
    update([&](IniDocument& doc) { doc.eraseSection(section); });
}

void IniFile::takeLock(std::optional<FileWriteLock>& lock) const
{
    if (m_kind != IniFileKind::DataSet)
        return;
    lock.emplace(FileToReplace(m_fileName));
    switch (lock->result()) {
    case FileWriteLock::Result::Locked:
        break;
    case FileWriteLock::Result::Busy:
        throw IniBusyError(m_fileName);
    case FileWriteLock::Result::Unwritable:
        throw IniWriteError(m_fileName);
    }
}

void IniFile::update(const std::function<void(IniDocument&)>& change)
{
    // Start from what is on the disk now, so that nothing written there since
    // this file was opened is lost; the lock keeps it so until the write.
    checkWritable();
    std::optional<FileWriteLock> lock;
    takeLock(lock);
    // A large file is parsed again only when it is no longer the one in hand.
    if (!refresh(true)) {
        // A file that exists but cannot be read is never overwritten.
        forget();
        throw IniWriteError(m_fileName);
    }
    if (!m_doc.encodingKnown())
        throw IniEncodingError(m_fileName);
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
    std::optional<FileWriteLock> lock;
    takeLock(lock);
    commit(doc);
    m_doc = std::move(doc);
    m_loaded = true;
}

void IniFile::checkWritable() const
{
    if (!MayReplaceFile(FileToReplace(m_fileName)))
        throw IniWriteError(m_fileName);
}

void IniFile::commit(const IniDocument& doc)
{
    if (!ReplaceFileContent(m_fileName, doc.pieces()))
        throw IniWriteError(m_fileName);
    // The lock is still held: the file is the one just written.
    m_stamp = StampOfFile(FileToReplace(m_fileName));
}
