/*
 * Qt tests for the INI layer: IniDocument, which is parsed from bytes and turned back into bytes,
 * and IniFile, which reads and writes a path on disk. Most tests build a document with fromBytes,
 * query or edit it, and then either compare toBytes with expected bytes or parse the output again
 * to check that the document answers as its written text would. Each data-driven test pairs a
 * _data slot that adds named rows with a slot that fetches them by column name, and QTest runs
 * that slot once per row. The file tests share the temporary directory m_dir and use distinct file
 * names in it.
 */
#include "common/RegularFile.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare the same.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if the open succeeds and every byte is written. Truncate drops any old content, so the
// file then holds exactly these bytes.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

// QTest runs the private slots as test cases in declaration order. Each name_data slot feeds the
// slot of the same name.
class TstIni : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cp1252RoundTripsEveryByte();
    void unchangedTextRoundTrips_data();
    void unchangedTextRoundTrips();
    void reading();
    void everySectionIsListed();
    void encodingFollowsTheFile_data();
    void encodingFollowsTheFile();
    void oneNameForLookupAndWriting_data();
    void oneNameForLookupAndWriting();
    void randomRowsReadBackAsWritten();
    void byteOrderMarkInANameIsKept();
    void writingKeepsOtherLines_data();
    void writingKeepsOtherLines();
    void lineBreaksNeverSpillIntoTheFile();
    void lineEndsAsWindowsReadsThem_data();
    void lineEndsAsWindowsReadsThem();
    void lineWithoutEqualsIsAKey();
    void utf16WithItsByteOrderMark_data();
    void utf16WithItsByteOrderMark();
    void fileOfUnknownEncodingIsNeverWritten_data();
    void fileOfUnknownEncodingIsNeverWritten();
    void onlyRegularFilesOfTheirSizeAreRead();
    void fileIsCreatedAndReread();
    void failedWriteLeavesFileAlone();
    void updateIsOneWrite();
    void editsReadAsTheWrittenFileReads();
    void badInputNeverCrashes();

private:
    // Created with the test object and removed with it. fileIsCreatedAndReread lists this
    // directory's files, so it relies on running before the later tests that add files here.
    QTemporaryDir m_dir;
};

// Decodes all 256 byte values and expects one character per byte, checks two known mappings, and
// expects re-encoding to give the same bytes. A character outside the code page encodes as "?".
void TstIni::cp1252RoundTripsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = DecodeCp1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text[0xE9], QChar(u'é'));
    QCOMPARE(text[0x80], QChar(u'€'));
    QCOMPARE(EncodeCp1252(text), all);
    QCOMPARE(EncodeCp1252(u"日"), QByteArray("?"));
}

void TstIni::unchangedTextRoundTrips_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("crlf") << QByteArray("[a]\r\nk=v\r\n\r\n; note\r\n[b]\r\nx=1\r\n");
    QTest::newRow("lf and no final line end") << QByteArray("[a]\nk=v\n[b]\nx=1");
    // The explicit length of 23 keeps the embedded NUL and the final "\n", which a plain C string
    // would cut at the NUL.
    QTest::newRow("mixed and junk") << QByteArray("junk\r\n[a\n=\r\n\r\r\n[]\nk\0=v\n", 23);
}

void TstIni::unchangedTextRoundTrips()
{
    QFETCH(QByteArray, bytes);
    // With no edit, the output must match the input byte for byte, whatever the line ends, junk
    // lines or missing final line end.
    QCOMPARE(IniDocument::fromBytes(bytes).toBytes(), bytes);
}

void TstIni::reading()
{
    // The accented bytes are single bytes with no UTF-8 pattern, so the text is read as
    // windows-1252, as the expected strings show.
    const IniDocument doc = IniDocument::fromBytes(
        "orphan=before any section\r\n"
        "[-541,0]\r\n"
        "  eon = Phan\xe9rozo\xefque  \r\n"
        "ERE=\"Pal\xe9ozo\xefque\"\r\n"
        "etage=' '\r\n"
        "[broken header\r\n"
        "systeme=Cambrien\r\n"
        "[\xc9t\xe9]\r\n"
        "k=first\r\n"
        "k=second\r\n"
        "[\xe9T\xc9]\r\n"
        "k=duplicate section\r\n"
        "[long]\r\n"
        "v="
        + QByteArray(3000, 'x') + "\r\n");

    // Only headers closed by "]" are listed. The orphan line before any header belongs to no
    // listed section, and two headers that differ only in case are both listed, in file order.
    QCOMPARE(doc.sectionNames(), QStringList({u"-541,0"_qs, u"Été"_qs, u"éTÉ"_qs, u"long"_qs}));
    // The key lookup ignores case and the blanks around the key, and the value comes back trimmed.
    QCOMPARE(doc.readString(u"-541,0"_qs, u"EON"_qs), u"Phanérozoïque"_qs);
    // Surrounding double quotes are stripped. The etage row shows that the quotes are removed
    // after trimming, since ' ' yields a single space.
    QCOMPARE(doc.readString(u"-541,0"_qs, u"ere"_qs), u"Paléozoïque"_qs);
    QCOMPARE(doc.readString(u"-541,0"_qs, u"etage"_qs), u" "_qs);
    // A header without "]" is an ordinary line: what follows stays in the section above.
    QCOMPARE(doc.readString(u"-541,0"_qs, u"systeme"_qs), u"Cambrien"_qs);
    QVERIFY(!doc.sectionExists(u"broken header"_qs));
    // Names compare without regard to case, accents included; the first of a name counts.
    QCOMPARE(doc.readString(u"éTé"_qs, u"K"_qs), u"first"_qs);
    // Both lines of k are listed, spelled as in the file, even though a lookup only returns the
    // first.
    QCOMPARE(doc.keyNames(u"été"_qs), QStringList({u"k"_qs, u"k"_qs}));
    // Absent section or key: the default.
    QCOMPARE(doc.readString(u"-541,0"_qs, u"serie"_qs), QString());
    QCOMPARE(doc.readString(u"nowhere"_qs, u"k"_qs, u"def"_qs), u"def"_qs);
    // Lines before the first header cannot be reached through an empty section name.
    QCOMPARE(doc.readString(QString(), u"orphan"_qs), QString());
    // A 3000-character value reads back as 2047 characters, so reading caps a value's length.
    QCOMPARE(doc.readString(u"long"_qs, u"v"_qs).size(), 2047);
}

void TstIni::everySectionIsListed()
{
    // Far more names than a 16 KB list of names would hold, and one name of
    // 20,000 characters: all of them, whole, and nothing else.
    QByteArray bytes;
    QStringList expected;
    for (int k = 0; k < 1500; ++k) {
        // The names are 15-digit numbers, too large for 32 bits, and each one is distinct, so 1501
        // sections are expected in file order.
        bytes += "[" + QByteArray::number(100000000000000LL + k) + "]\r\nEvenement=e\r\n";
        expected.append(QString::number(100000000000000LL + k));
    }
    bytes += "[" + QByteArray(20000, 'n') + "]\r\nEvenement=long\r\n";
    expected.append(QString(20000, u'n'));
    const IniDocument doc = IniDocument::fromBytes(bytes);
    QCOMPARE(doc.sectionNames(), expected);
    QCOMPARE(doc.readString(expected.last(), u"evenement"_qs), u"long"_qs);
    // Even at this size, an unedited document writes back unchanged.
    QCOMPARE(doc.toBytes(), bytes);
}

void TstIni::encodingFollowsTheFile_data()
{
    // Columns: the input bytes, the expected encoding stored as an int because the enum is not a
    // registered column type, the decoded section name and value, and the bytes expected after the
    // edit, without any byte-order mark.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written"); // "[…]" then "k=Été −" in the file's encoding
    QTest::newRow("windows-1252") << QByteArray("[\xc9t\xe9]\r\nk=caf\xe9\r\n") << int(IniEncoding::Windows1252)
                                  << u"Été"_qs << u"café"_qs << QByteArray("[a]\r\nk=\xc9t\xe9 ?\r\n");
    QTest::newRow("utf-8") << QByteArray("[\xc3\x89t\xc3\xa9]\r\nk=caf\xc3\xa9\r\n") << int(IniEncoding::Utf8)
                           << u"Été"_qs << u"café"_qs << QByteArray("[a]\r\nk=\xc3\x89t\xc3\xa9 \xe2\x88\x92\r\n");
    // ASCII content behind the UTF-8 mark is still Utf8WithBom, so added text is written as UTF-8
    // and the mark stays in front.
    QTest::newRow("utf-8 with its byte-order mark, ASCII only")
        << QByteArray("\xef\xbb\xbf[Ete]\r\nk=cafe\r\n") << int(IniEncoding::Utf8WithBom) << u"Ete"_qs << u"cafe"_qs
        << QByteArray("[a]\r\nk=\xc3\x89t\xc3\xa9 \xe2\x88\x92\r\n");
    // Without a mark, pure ASCII is taken as windows-1252, so the "−" written later becomes "?".
    QTest::newRow("ASCII only stays windows-1252")
        << QByteArray("[Ete]\r\nk=cafe\r\n") << int(IniEncoding::Windows1252) << u"Ete"_qs << u"cafe"_qs
        << QByteArray("[a]\r\nk=\xc9t\xe9 ?\r\n");
    // Starts as UTF-8 would ("Ã©" is C3 A9) but a lone "é" further on is no UTF-8.
    QTest::newRow("windows-1252 that starts like utf-8")
        << QByteArray("[\xc3\xa9]\r\nk=caf\xe9\r\n") << int(IniEncoding::Windows1252) << u"Ã©"_qs << u"café"_qs
        << QByteArray("[a]\r\nk=\xc9t\xe9 ?\r\n");
    // A broken UTF-8 sequence makes the whole file windows-1252, where each byte decodes to its
    // own character.
    QTest::newRow("invalid utf-8 sequence: windows-1252")
        << QByteArray("[\xc3\x28]\r\nk=\xe2\x82\r\n") << int(IniEncoding::Windows1252) << u"Ã("_qs << u"â‚"_qs
        << QByteArray("[a]\r\nk=\xc9t\xe9 ?\r\n");
}

void TstIni::encodingFollowsTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QByteArray, written);

    IniDocument doc = IniDocument::fromBytes(bytes);
    QCOMPARE(int(doc.encoding()), encoding);
    QCOMPARE(doc.sectionNames(), QStringList{name});
    QCOMPARE(doc.readString(name, u"k"_qs), value);
    QCOMPARE(doc.toBytes(), bytes);

    // Written back in the same encoding, the byte-order mark kept; a
    // character the encoding cannot hold is the one thing that changes.
    doc.eraseSection(name);
    doc.writeString(u"a"_qs, u"k"_qs, u"Été −"_qs);
    // The expected column leaves out the mark, so it is prefixed here for the Utf8WithBom row
    // only.
    const QByteArray bom = encoding == int(IniEncoding::Utf8WithBom) ? QByteArray("\xef\xbb\xbf") : QByteArray();
    QCOMPARE(doc.toBytes(), bom + written);
    const IniDocument reread = IniDocument::fromBytes(doc.toBytes());
    // The document must already answer with the stored form, for example "?" for "−" in
    // windows-1252, and not with the text it was given.
    QCOMPARE(reread.readString(u"a"_qs, u"k"_qs), doc.readString(u"a"_qs, u"k"_qs));
    // Gives the first character the file's encoding cannot hold, or U'\0' when all fit. Only
    // windows-1252 lacks "−".
    QCOMPARE(doc.firstUnstorable(u"Été −"_qs), encoding == int(IniEncoding::Windows1252) ? U'−' : U'\0');
    // A line feed is unstorable in every encoding tested here, since a value lives on one line.
    QCOMPARE(doc.firstUnstorable(u"a\nb"_qs), U'\n');
}

void TstIni::oneNameForLookupAndWriting_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("ASCII blanks around") << u" \t-66,0  "_qs << u"-66,0"_qs;
    // A no-break space is part of the name: the reader keeps it.
    QTest::newRow("no-break space") << u"\u00a0-66"_qs << u"\u00a0-66"_qs;
    // Each line-break character becomes a space, so "\r\n" turns into two spaces.
    QTest::newRow("line break") << u"-66\r\n1"_qs << u"-66  1"_qs;
    // The document is ASCII and so windows-1252. The minus sign "−" is outside that code page and
    // is stored as "?".
    QTest::newRow("outside windows-1252") << u"−66"_qs << u"?66"_qs;
}

void TstIni::oneNameForLookupAndWriting()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    IniDocument doc = IniDocument::fromBytes("[-66]\r\nk=other row\r\n");
    // storedName gives the name as it will appear in the file. Every row differs from "-66", so a
    // second section is expected.
    QCOMPARE(doc.storedName(typed), stored);
    // Written once, found again under the typed name and under the stored
    // one, as one section; the other row is never read or rewritten.
    doc.writeString(typed, u"k"_qs, u"1"_qs);
    doc.writeString(typed, u"j"_qs, u"2"_qs);
    const IniDocument reread = IniDocument::fromBytes(doc.toBytes());
    QCOMPARE(reread.sectionNames(), QStringList({u"-66"_qs, stored}));
    QCOMPARE(reread.readString(stored, u"j"_qs), u"2"_qs);
    // The typed name reaches the new section, not "[-66]", whose value stays as it was.
    QCOMPARE(doc.readString(typed, u"k"_qs), u"1"_qs);
    QCOMPARE(doc.readString(u"-66"_qs, u"k"_qs), u"other row"_qs);
    doc.eraseSection(typed);
    // Erasing by the typed name removes exactly what was written, which restores the original
    // bytes.
    QCOMPARE(doc.toBytes(), QByteArray("[-66]\r\nk=other row\r\n"));
}

void TstIni::randomRowsReadBackAsWritten()
{
    // Random names and values, written row by row as the editor writes them
    // (old name erased, keys written under the new one), in both encodings:
    // the file read again holds exactly the rows, never an extra section.
    const QString chars = u"aZ09 ,.-_[]=;'\"\t\r\néÉàœ€\u00a0−日"_qs;
    // A fixed seed makes any failure reproducible.
    QRandomGenerator gen(2026);
    const auto randomText = [&](int maxSize) {
        QString text;
        // bounded(maxSize + 1) yields a length from 0 to maxSize inclusive.
        const int size = int(gen.bounded(maxSize + 1));
        for (int k = 0; k < size; ++k)
            text += chars[gen.bounded(chars.size())];
        return text;
    };
    // One start is ASCII (windows-1252), the other holds UTF-8 text, so both encodings are
    // exercised.
    for (const QByteArray& start : {QByteArray("; notes\r\n"), QByteArray("; \xc3\xa9t\xc3\xa9\r\n")}) {
        IniDocument doc = IniDocument::fromBytes(start);
        // Keyed by nameKey, so names that differ only in case count as one row.
        QMap<QString, QPair<QString, QString>> rows; // name key -> stored name, value as read
        for (int step = 0; step < 2000; ++step) {
            const QString name = randomText(6);
            // A name whose stored form is empty, for example only blanks, cannot be a section
            // name, so it is skipped.
            if (doc.storedName(name).isEmpty())
                continue;
            QString oldName;
            // When rows exist, roughly half the steps rename an existing row instead of adding
            // one.
            if (!rows.isEmpty() && gen.bounded(2) == 0)
                oldName = std::next(rows.begin(), gen.bounded(rows.size())).value().first;
            // A rename onto another row's name is refused before anything changes.
            if (doc.nameKey(name) != doc.nameKey(oldName) && rows.contains(doc.nameKey(name)))
                continue;
            // Quotes are removed so that no value starts or ends with a quote, which the reader
            // would strip.
            const QString value = randomText(8).remove(u'"').remove(u'\'');
            if (!oldName.isEmpty()) {
                doc.eraseSection(oldName);
                rows.remove(doc.nameKey(oldName));
            }
            doc.writeString(name, u"evenement"_qs, value);
            doc.writeString(name, u"Echelle"_qs, name);
            // The value is recorded as the document reads it back, since trimming, line breaks and
            // characters outside the encoding change it.
            rows.insert(doc.nameKey(name), {doc.storedName(name), doc.readString(name, u"evenement"_qs)});
        }
        const IniDocument reread = IniDocument::fromBytes(doc.toBytes());
        QCOMPARE(reread.encoding(), doc.encoding());
        QStringList names = reread.sectionNames();
        // Equal counts, together with each name being found in rows, prove there is no extra
        // section.
        QCOMPARE(names.size(), rows.size());
        for (const QString& name : std::as_const(names)) {
            QVERIFY(rows.contains(reread.nameKey(name)));
            const auto& row = rows[reread.nameKey(name)];
            QCOMPARE(name, row.first);
            QCOMPARE(reread.readString(name, u"evenement"_qs), row.second);
            // Compared with the document's own reading, because the stored value of Echelle can
            // differ from the name that was written.
            QCOMPARE(reread.readString(name, u"echelle"_qs), doc.readString(name, u"Echelle"_qs));
        }
    }
}

void TstIni::byteOrderMarkInANameIsKept()
{
    // A file that starts with two marks: the first is the file's, the second
    // starts the first line; a name written from it is found again.
    const QByteArray bytes("\xef\xbb\xbf\xef\xbb\xbf\x15");
    IniDocument doc = IniDocument::fromBytes(bytes);
    QCOMPARE(doc.toBytes(), bytes);
    // The first line's bytes decode to U+FEFF followed by 0x15. Because that line has no "[", it
    // is not a header, so the document starts without sections.
    const QString name = u"\ufeff\x15"_qs;
    doc.writeString(name, u"k"_qs, name);
    QVERIFY(doc.sectionExists(name));
    const IniDocument reread = IniDocument::fromBytes(doc.toBytes());
    // The reread must keep the mark at the front of the name and not take it for the file's own
    // mark, which comes first.
    QCOMPARE(reread.sectionNames(), QStringList{name});
    QCOMPARE(reread.readString(name, u"k"_qs), name);
}

void TstIni::writingKeepsOtherLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    const QByteArray base = "; header comment\r\n[a]\r\n  Key = old\r\nother=1\r\n\r\n[b]\nx=2\n";
    // Indentation and the key's spelling up to "=" are kept, only the value is replaced, and "é"
    // is written as one windows-1252 byte because the file is ASCII.
    QTest::newRow("replace in place, key spelling kept")
        << base << "A" << "key" << "new é"
        << QByteArray("; header comment\r\n[a]\r\n  Key =new \xe9\r\nother=1\r\n\r\n[b]\nx=2\n");
    // The new key goes after the section's last key line, ahead of the blank line that separates
    // sections.
    QTest::newRow("new key after the section's last key")
        << base << "a" << "added" << "v"
        << QByteArray("; header comment\r\n[a]\r\n  Key = old\r\nother=1\r\nadded=v\r\n\r\n[b]\nx=2\n");
    // The new section is appended at the end with CRLF, the first line's end.
    QTest::newRow("new section at the end")
        << base << "-66" << "Evenement" << "Crise"
        << base + "[-66]\r\nEvenement=Crise\r\n";
    // The missing line end is added before anything is appended.
    QTest::newRow("last line without its line end")
        << QByteArray("[a]\r\nk=1") << "a" << "j" << "2" << QByteArray("[a]\r\nk=1\r\nj=2\r\n");
    // An empty file gets CRLF line ends and a key with an empty value.
    QTest::newRow("empty file") << QByteArray() << "s" << "k" << "" << QByteArray("[s]\r\nk=\r\n");
}

void TstIni::writingKeepsOtherLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    IniDocument doc = IniDocument::fromBytes(before);
    doc.writeString(section, key, value);
    QCOMPARE(doc.toBytes(), after);
    // The value is trimmed because the reader trims values, as in "new é".
    QCOMPARE(doc.readString(section, key), value.trimmed());
}

void TstIni::lineBreaksNeverSpillIntoTheFile()
{
    IniDocument doc = IniDocument::fromBytes("[a]\r\nk=1\r\n[b]\r\nk=2\r\n");
    doc.writeString(u"a"_qs, u"k"_qs, u"x\r\n[b]\r\nk=hijacked"_qs);
    // A value carrying line breaks and header text neither creates a section nor changes [b].
    QCOMPARE(doc.readString(u"b"_qs, u"k"_qs), u"2"_qs);
    QCOMPARE(doc.sectionNames(), QStringList({u"a"_qs, u"b"_qs}));

    // The erase matches "a" regardless of case and removes whatever the hostile value became.
    doc.eraseSection(u"A"_qs);
    QCOMPARE(doc.toBytes(), QByteArray("[b]\r\nk=2\r\n"));
}

void TstIni::lineEndsAsWindowsReadsThem_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // k of [a] changed to 9, then [b] k=2 added
    QTest::newRow("cr lf") << QByteArray("[a]\r\nk=1\r\nz=0\r\n") << QByteArray("[a]\r\nk=9\r\nz=0\r\n[b]\r\nk=2\r\n");
    QTest::newRow("lf") << QByteArray("[a]\nk=1\nz=0\n") << QByteArray("[a]\nk=9\nz=0\n[b]\nk=2\n");
    // A lone CR ends a line on its own.
    QTest::newRow("lone cr") << QByteArray("[a]\rk=1\rz=0\r") << QByteArray("[a]\rk=9\rz=0\r[b]\rk=2\r");
    // A missing final line end is supplied with the first line's end, here CR.
    QTest::newRow("lone cr, no final end") << QByteArray("[a]\rk=1\rz=0") << QByteArray("[a]\rk=9\rz=0\r[b]\rk=2\r");
    QTest::newRow("blank lines of lone cr") << QByteArray("\r\r[a]\r\rk=1\r\r\rz=0\r")
                                            << QByteArray("\r\r[a]\r\rk=9\r\r\rz=0\r[b]\rk=2\r");
    // Each line keeps its own end; new lines take the first line's.
    QTest::newRow("mixed") << QByteArray("[a]\rk=1\r\nz=0\n") << QByteArray("[a]\rk=9\r\nz=0\n[b]\rk=2\r");
    // "[a]" ends with a lone CR, then an empty line ends with CRLF. The first line's end is CR, so
    // new lines take CR.
    QTest::newRow("cr cr lf") << QByteArray("[a]\r\r\nk=1\nz=0") << QByteArray("[a]\r\r\nk=9\nz=0\r[b]\rk=2\r");
}

void TstIni::lineEndsAsWindowsReadsThem()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    IniDocument doc = IniDocument::fromBytes(before);
    // Whatever the line ends, exactly one section with the keys k and z must be found.
    QCOMPARE(doc.sectionNames(), QStringList{u"a"_qs});
    QCOMPARE(doc.keyNames(u"a"_qs), QStringList({u"k"_qs, u"z"_qs}));
    QCOMPARE(doc.readString(u"a"_qs, u"k"_qs), u"1"_qs);
    QCOMPARE(doc.toBytes(), before);
    doc.writeString(u"a"_qs, u"k"_qs, u"9"_qs);
    doc.writeString(u"b"_qs, u"k"_qs, u"2"_qs);
    QCOMPARE(doc.toBytes(), after);
    const IniDocument reread = IniDocument::fromBytes(after);
    QCOMPARE(reread.sectionNames(), QStringList({u"a"_qs, u"b"_qs}));
    QCOMPARE(reread.readString(u"a"_qs, u"z"_qs), u"0"_qs);
    QCOMPARE(reread.readString(u"b"_qs, u"k"_qs), u"2"_qs);
}

void TstIni::lineWithoutEqualsIsAKey()
{
    // As the Windows profile functions read it: a key whose value is empty,
    // which hides a later line of the same key.
    IniDocument doc = IniDocument::fromBytes("[-66]\r\n  Evenement  \r\nevenement=cachee\r\n; note\r\n[broken\r\nk=v\r\n");
    // Every non-header line counts as a key, including the comment and the unclosed header, and
    // names are trimmed.
    QCOMPARE(doc.keyNames(u"-66"_qs), QStringList({u"Evenement"_qs, u"evenement"_qs, u"; note"_qs, u"[broken"_qs, u"k"_qs}));
    // The key exists with an empty value, so the default "absent" is not used, and the later
    // "cachee" line is hidden.
    QCOMPARE(doc.readString(u"-66"_qs, u"EVENEMENT"_qs, u"absent"_qs), QString());
    // readSections returns, for each section, each key's value in order. Here there is one
    // section, so one value per key.
    QCOMPARE(doc.readSections({u"evenement"_qs, u"k"_qs}), QStringList({QString(), u"v"_qs}));
    // Written, it gets its "=" and keeps its spelling; the hidden line stays.
    doc.writeString(u"-66"_qs, u"evenement"_qs, u"Crise"_qs);
    // The "=" is placed after the key's trailing blanks, and the hidden line stays in place.
    QCOMPARE(doc.toBytes(), QByteArray("[-66]\r\n  Evenement  =Crise\r\nevenement=cachee\r\n; note\r\n[broken\r\nk=v\r\n"));
    QCOMPARE(IniDocument::fromBytes(doc.toBytes()).readString(u"-66"_qs, u"evenement"_qs), u"Crise"_qs);
}

void TstIni::utf16WithItsByteOrderMark_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::newRow("little-endian") << false;
    QTest::newRow("big-endian") << true;
}

namespace {

// Writes the mark, then each UTF-16 code unit in the chosen byte order. It works per QChar, so
// surrogate pairs and lone surrogates are written unit by unit.
QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

} // namespace

void TstIni::utf16WithItsByteOrderMark()
{
    QFETCH(bool, bigEndian);
    // The text mixes CRLF and LF, ends without a line end, and holds a character outside the BMP,
    // which is stored as a surrogate pair.
    const QString text = u"; Événements\r\n[-66]\r\nevenement=Fin des dinosaures 🦖\r\n[Été]\nk=v"_qs;
    const QByteArray bytes = utf16(text, bigEndian);
    IniDocument doc = IniDocument::fromBytes(bytes);
    QCOMPARE(doc.encoding(), bigEndian ? IniEncoding::Utf16BE : IniEncoding::Utf16LE);
    QVERIFY(doc.encodingKnown());
    QCOMPARE(doc.sectionNames(), QStringList({u"-66"_qs, u"Été"_qs}));
    QCOMPARE(doc.readString(u"-66"_qs, u"Evenement"_qs), u"Fin des dinosaures 🦖"_qs);
    QCOMPARE(doc.readString(u"été"_qs, u"k"_qs), u"v"_qs);
    QCOMPARE(doc.toBytes(), bytes);
    // UTF-16 can hold every character, so nothing is reported.
    QCOMPARE(doc.firstUnstorable(u"Été − 日"_qs), U'\0');

    // Written back as UTF-16 of the same order, with the file's line end.
    doc.writeString(u"-66"_qs, u"evenement"_qs, u"Crise − 日"_qs);
    doc.writeString(u"-541"_qs, u"eon"_qs, u"Phanérozoïque"_qs);
    // The unended "k=v" line gets CRLF, the first line's end, before the new section.
    const QString written = u"; Événements\r\n[-66]\r\nevenement=Crise − 日\r\n[Été]\nk=v\r\n[-541]\r\neon=Phanérozoïque\r\n"_qs;
    QCOMPARE(doc.toBytes(), utf16(written, bigEndian));
    // holds is true for the document's own serialised bytes.
    QVERIFY(doc.holds(utf16(written, bigEndian)));
    QCOMPARE(IniDocument::fromBytes(doc.toBytes()).readString(u"-541"_qs, u"eon"_qs), u"Phanérozoïque"_qs);

    // Text that is no well-formed UTF-16 (a lone surrogate) comes back unit for unit.
    const QByteArray odd = utf16(u"[a]\r\nk="_qs + QChar(0xD83E) + u"x\r\n"_qs, bigEndian);
    IniDocument lone = IniDocument::fromBytes(odd);
    QCOMPARE(lone.toBytes(), odd);
    lone.writeString(u"b"_qs, u"k"_qs, u"1"_qs);
    // The appended text carries no mark (sliced(2)), since the mark belongs only at the start of
    // the file.
    QCOMPARE(lone.toBytes(), odd + utf16(u"[b]\r\nk=1\r\n"_qs, bigEndian).sliced(2));
}

void TstIni::fileOfUnknownEncodingIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Without its mark, UTF-16 is not recognised.
    QTest::newRow("utf-16 without its mark") << utf16(u"[a]\r\nk=v\r\n"_qs, false).sliced(2);
    // A trailing byte leaves an odd size that cannot be UTF-16.
    QTest::newRow("utf-16 of an odd size") << utf16(u"[a]\r\nk=v\r\n"_qs, false) + 'x';
    // A 32-bit byte-order mark is not among the known encodings.
    QTest::newRow("utf-32") << QByteArray("\0\0\xfe\xff\0\0\0[", 8);
}

void TstIni::fileOfUnknownEncodingIsNeverWritten()
{
    // Nothing is added in an encoding other than the rest of the file's.
    QFETCH(QByteArray, bytes);
    QVERIFY(!IniDocument::fromBytes(bytes).encodingKnown());
    // An unknown encoding still round-trips unchanged, because no edit is made.
    QCOMPARE(IniDocument::fromBytes(bytes).toBytes(), bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"unknown.ini"_qs);
    QVERIFY(writeAll(path, bytes));
    IniFile ini(path);
    try {
        ini.writeString(u"a"_qs, u"k"_qs, u"w"_qs);
        // Reached only if writeString did not throw.
        QFAIL("a file of unknown encoding was written");
    } catch (const IniEncodingError& e) {
        QCOMPARE(e.message(), u"Impossible d'écrire dans "_qs + path
                                  + u" : le codage de ses caractères n'est pas reconnu, un texte ajouté ne pourrait "
                                    "pas l'être dans le même codage."_qs);
    }
    // The refused write left the file on disk untouched.
    QCOMPARE(readAll(path), bytes);
    // The whole content replaced keeps nothing of it: that is allowed.
    ini.replace(IniDocument::fromBytes("[a]\r\nk=w\r\n"));
    QCOMPARE(readAll(path), QByteArray("[a]\r\nk=w\r\n"));
}

void TstIni::onlyRegularFilesOfTheirSizeAreRead()
{
    // A pipe is never waited on, a device never read, a file past the size
    // of its kind never read whole: each reads as empty, says why, and is
    // never written in place.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"Evenement.ini"_qs);
    // POSIX mkfifo makes a named pipe. Opening it for reading would block with no writer, so the
    // test expects a refusal instead of a hang.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    const QString zero = dir.filePath(u"Zero.ini"_qs);
    // A link to /dev/zero would give endless zero bytes if read.
    QVERIFY(QFile::link(u"/dev/zero"_qs, zero));
    const QString large = dir.filePath(u"Perso.cal"_qs);
    QVERIFY(writeAll(large, "[a]\r\nk=v\r\n"));
    // One byte past the document limit, so a Document-kind file is over its size.
    QVERIFY(QFile::resize(large, DocumentFileMaxBytes + 1)); // sparse: no room taken
    const struct {
        QString path;
        IniFileKind kind;
        QString refusal;
    } cases[] = {
        {fifo, IniFileKind::DataSet, u"Le fichier "_qs + fifo + u" n'a pas été lu : ce n'est pas un fichier ordinaire."_qs},
        {zero, IniFileKind::DataSet, u"Le fichier "_qs + zero + u" n'a pas été lu : ce n'est pas un fichier ordinaire."_qs},
        {large, IniFileKind::Document, u"Le fichier "_qs + large + u" n'a pas été lu : il dépasse 64 Mo."_qs},
    };
    for (const auto& c : cases) {
        // The kind chooses which size limit applies.
        IniFile ini(c.path, c.kind);
        QCOMPARE(ini.refusal(), c.refusal);
        QVERIFY(ini.sectionNames().isEmpty());
        QVERIFY_THROWS_EXCEPTION(IniWriteError, ini.writeString(u"a"_qs, u"k"_qs, u"w"_qs));
    }
    // A pipe or a device is not replaced either (a large file may be: its
    // content is not needed).
    QVERIFY_THROWS_EXCEPTION(IniWriteError, IniFile(fifo).replace(IniDocument()));
    QVERIFY_THROWS_EXCEPTION(IniWriteError, IniFile(zero).replace(IniDocument()));
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    // The oversized file was not rewritten, so its size is unchanged.
    QCOMPARE(QFileInfo(large).size(), DocumentFileMaxBytes + 1);
    // As a data set's file, the same size is well within bounds.
    IniFile asData(large);
    QVERIFY(asData.refusal().isEmpty());
    QCOMPARE(asData.readString(u"a"_qs, u"k"_qs), u"v"_qs);
    // A missing file is not refused: it reads as empty and can be created.
    QVERIFY(IniFile(dir.filePath(u"missing.ini"_qs)).refusal().isEmpty());
}

void TstIni::fileIsCreatedAndReread()
{
    const QString path = m_dir.filePath(u"created.ini"_qs);
    IniFile missing(path);
    QVERIFY(missing.sectionNames().isEmpty());
    QCOMPARE(missing.readString(u"s"_qs, u"k"_qs), QString());

    missing.writeString(u"-4569"_qs, u"eon"_qs, u"Hadéen"_qs);
    // A new file gets CRLF line ends and windows-1252 text.
    QCOMPARE(readAll(path), QByteArray("[-4569]\r\neon=Had\xe9"
                                       "en\r\n"));
    QCOMPARE(missing.readString(u"-4569"_qs, u"EON"_qs), u"Hadéen"_qs);

    // A change made on the disk by someone else since this file was opened is kept.
    QVERIFY(writeAll(path, readAll(path) + "[-66]\r\nEvenement=Crise\r\n"));
    missing.writeString(u"-4569"_qs, u"ere"_qs, u"x"_qs);
    // The section added on disk by another writer survives this write, so the file is read again
    // before writing.
    QCOMPARE(missing.readString(u"-66"_qs, u"evenement"_qs), u"Crise"_qs);
    // Only the one file exists, so no temporary or backup file is left behind.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList({u"created.ini"_qs}));
}

void TstIni::failedWriteLeavesFileAlone()
{
    const QString path = m_dir.filePath(u"readonly.ini"_qs);
    const QByteArray content("[a]\r\nk=1\r\n");
    QVERIFY(writeAll(path, content));
    // The owner may read but not write, so every write must fail.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    IniFile ini(path);
    try {
        ini.writeString(u"a"_qs, u"k"_qs, u"2"_qs);
        QFAIL("a read-only file was written");
    } catch (const IniWriteError& e) {
        QCOMPARE(e.message(), u"Impossible d'écrire dans "_qs + path);
    }
    QVERIFY_THROWS_EXCEPTION(IniWriteError, ini.eraseSection(u"a"_qs));
    QCOMPARE(readAll(path), content);
    // After the failed write the document still answers with the file's content.
    QCOMPARE(ini.readString(u"a"_qs, u"k"_qs), u"1"_qs);

    // The missing folders are not created, so the write fails.
    IniFile inMissingFolder(m_dir.filePath(u"no/such/folder.ini"_qs));
    QVERIFY_THROWS_EXCEPTION(IniWriteError, inMissingFolder.writeString(u"a"_qs, u"k"_qs, u"1"_qs));

    // A write-protected folder: its files are neither changed nor replaced,
    // and no file is made in it, even for an administrator.
    const QString folder = m_dir.filePath(u"locked"_qs);
    QVERIFY(QDir().mkpath(folder));
    const QString inside = folder + u"/data.ini"_qs;
    QVERIFY(writeAll(inside, content));
    // Without write permission on the folder, no file can be created in it.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    IniFile locked(inside);
    QVERIFY_THROWS_EXCEPTION(IniWriteError, locked.writeString(u"a"_qs, u"k"_qs, u"2"_qs));
    QVERIFY_THROWS_EXCEPTION(IniWriteError, locked.replace(IniDocument()));
    QVERIFY_THROWS_EXCEPTION(IniWriteError, IniFile(folder + u"/new.ini"_qs).replace(IniDocument()));
    // Write permission is restored so that the temporary directory can be removed.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(readAll(inside), content);
    QVERIFY(!QFile::exists(folder + u"/new.ini"_qs));
}

void TstIni::updateIsOneWrite()
{
    const QString path = m_dir.filePath(u"row.ini"_qs);
    QVERIFY(writeAll(path, "[-541]\r\neon=old\r\n[-66]\r\neon=x\r\n"));
    IniFile ini(path);
    // The edits inside the lambda are applied together, and the file is written once with the
    // result.
    ini.update([](IniDocument& doc) {
        doc.eraseSection(u"-541"_qs);
        doc.writeString(u"-538,8"_qs, u"eon"_qs, u"new"_qs);
    });
    const QByteArray written("[-66]\r\neon=x\r\n[-538,8]\r\neon=new\r\n");
    QCOMPARE(readAll(path), written);

    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    // If the write fails, the erase inside the lambda must not remain in memory either.
    QVERIFY_THROWS_EXCEPTION(IniWriteError, ini.update([](IniDocument& doc) {
        doc.eraseSection(u"-66"_qs);
        doc.writeString(u"-65"_qs, u"eon"_qs, u"y"_qs);
    }));
    QVERIFY(ini.sectionExists(u"-66"_qs));
    QCOMPARE(readAll(path), written);
}

void TstIni::editsReadAsTheWrittenFileReads()
{
    // After any sequence of changes, the document answers as the text it
    // would write answers once read again.
    const QStringList sections{u"a"_qs, u"B"_qs, u"c"_qs, u"é"_qs, u"-541,0"_qs};
    const QStringList keys{u"eon"_qs, u"ERE"_qs, u"x"_qs};
    // A fixed seed makes the 400-step run reproducible.
    QRandomGenerator gen(42);
    // The start mixes line ends, holds a second section that differs only in case, and ends
    // without a line end.
    IniDocument doc = IniDocument::fromBytes("; top\r\n[a]\r\neon=1\r\n\r\n[b]\nere=2\n[A]\r\nx=dup");
    for (int step = 0; step < 400; ++step) {
        const QString section = sections[gen.bounded(sections.size())];
        // About one step in five erases a section, and the others write a key.
        if (gen.bounded(5) == 0)
            doc.eraseSection(section);
        else
            doc.writeString(section, keys[gen.bounded(keys.size())], QString::number(step));
        const QByteArray bytes = doc.toBytes();
        QVERIFY(doc.holds(bytes));
        // holds compares the whole text, so one extra byte makes it false.
        QVERIFY(!doc.holds(QByteArray(bytes + ' ')));
        const IniDocument reread = IniDocument::fromBytes(bytes);
        QCOMPARE(doc.sectionNames(), reread.sectionNames());
        // Every section read at once reads as each name read alone.
        const QStringList names = doc.sectionNames();
        const QStringList values = doc.readSections(keys);
        QCOMPARE(values, reread.readSections(keys));
        // The values are grouped by section, then by key: with 3 keys, section 2 key 1 is at index
        // 2*3+1 = 7.
        QCOMPARE(values.size(), names.size() * keys.size());
        for (qsizetype n = 0; n < names.size(); ++n)
            for (qsizetype k = 0; k < keys.size(); ++k)
                QCOMPARE(values[n * keys.size() + k], doc.readString(names[n], keys[k]));
        for (const QString& s : sections) {
            QCOMPARE(doc.keyNames(s), reread.keyNames(s));
            for (const QString& k : keys)
                QCOMPARE(doc.readString(s, k, u"absent"_qs), reread.readString(s, k, u"absent"_qs));
        }
    }
}

void TstIni::badInputNeverCrashes()
{
    // 50 MB of random bytes, NULs included, then a 4 MB header without "]".
    QByteArray garbage(50 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator gen(1234);
    // The buffer is filled in 32-bit words. 50 MiB divides by 4, so every byte is covered.
    gen.fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
    // The leading "\n" ends the random last line. The header without "]" is an ordinary line, so
    // [ok] still starts a section.
    garbage += "\n[" + QByteArray(4 * 1024 * 1024, 'a') + "\n[ok]\nk=v";
    IniDocument doc = IniDocument::fromBytes(garbage);
    QCOMPARE(doc.readString(u"ok"_qs, u"k"_qs), u"v"_qs);
    for (const QString& name : doc.sectionNames())
        doc.readString(name, u"eon"_qs);
    doc.writeString(u"ok"_qs, u"k"_qs, u"w"_qs);
    // "v" is replaced by "w", one byte for one byte, so the output size equals the input size.
    QCOMPARE(doc.toBytes().size(), garbage.size());
}

// Builds a main with a QCoreApplication, without a GUI. The moc include is needed because Q_OBJECT
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstIni)
#include "tst_ini.moc"
