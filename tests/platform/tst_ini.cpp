#include "platform/ini/IniFile.h"
#include "platform/text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TstIni : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cp1252RoundTripsEveryByte();
    void unchangedTextRoundTrips_data();
    void unchangedTextRoundTrips();
    void reading();
    void sectionListIsCutLikeItsBuffer();
    void writingKeepsOtherLines_data();
    void writingKeepsOtherLines();
    void lineBreaksNeverSpillIntoTheFile();
    void fileIsCreatedAndReread();
    void failedWriteLeavesFileAlone();
    void updateIsOneWrite();
    void editsReadAsTheWrittenFileReads();
    void badInputNeverCrashes();

private:
    QTemporaryDir m_dir;
};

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
    QTest::newRow("mixed and junk") << QByteArray("junk\r\n[a\n=\r\n\r\r\n[]\nk\0=v\n", 23);
}

void TstIni::unchangedTextRoundTrips()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(IniDocument::fromBytes(bytes).toBytes(), bytes);
}

void TstIni::reading()
{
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

    QCOMPARE(doc.sectionNames(), QStringList({u"-541,0"_qs, u"Été"_qs, u"éTÉ"_qs, u"long"_qs}));
    QCOMPARE(doc.readString(u"-541,0"_qs, u"EON"_qs), u"Phanérozoïque"_qs);
    QCOMPARE(doc.readString(u"-541,0"_qs, u"ere"_qs), u"Paléozoïque"_qs);
    QCOMPARE(doc.readString(u"-541,0"_qs, u"etage"_qs), u" "_qs);
    // A header without "]" is an ordinary line: what follows stays in the section above.
    QCOMPARE(doc.readString(u"-541,0"_qs, u"systeme"_qs), u"Cambrien"_qs);
    QVERIFY(!doc.sectionExists(u"broken header"_qs));
    // Names compare without regard to case, accents included; the first of a name counts.
    QCOMPARE(doc.readString(u"éTé"_qs, u"K"_qs), u"first"_qs);
    QCOMPARE(doc.keyNames(u"été"_qs), QStringList({u"k"_qs, u"k"_qs}));
    // Absent section or key: the default.
    QCOMPARE(doc.readString(u"-541,0"_qs, u"serie"_qs), QString());
    QCOMPARE(doc.readString(u"nowhere"_qs, u"k"_qs, u"def"_qs), u"def"_qs);
    QCOMPARE(doc.readString(QString(), u"orphan"_qs), QString());
    QCOMPARE(doc.readString(u"long"_qs, u"v"_qs).size(), 2047);
}

void TstIni::sectionListIsCutLikeItsBuffer()
{
    // Names of 15 characters take 16 bytes with their terminator. 1100 of them
    // do not fit a 16384-byte buffer: the list fills it but its last two bytes,
    // the last name cut in the middle.
    QByteArray bytes;
    for (int k = 0; k < 1100; ++k)
        bytes += "[" + QByteArray::number(100000000000000LL + k) + "]\r\n";
    const QStringList names = IniDocument::fromBytes(bytes).sectionNames();
    QCOMPARE(names.size(), 16382 / 16 + 1);
    QCOMPARE(names.first(), u"100000000000000"_qs);
    QCOMPARE(names.last(), QString::number(100000000000000LL + 1023).left(16382 % 16));

    bytes.truncate(1000 * 19); // "[" + 15 + "]" + CR LF
    QCOMPARE(IniDocument::fromBytes(bytes).sectionNames().size(), 1000);
}

void TstIni::writingKeepsOtherLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    const QByteArray base = "; header comment\r\n[a]\r\n  Key = old\r\nother=1\r\n\r\n[b]\nx=2\n";
    QTest::newRow("replace in place, key spelling kept")
        << base << "A" << "key" << "new é"
        << QByteArray("; header comment\r\n[a]\r\n  Key =new \xe9\r\nother=1\r\n\r\n[b]\nx=2\n");
    QTest::newRow("new key after the section's last key")
        << base << "a" << "added" << "v"
        << QByteArray("; header comment\r\n[a]\r\n  Key = old\r\nother=1\r\nadded=v\r\n\r\n[b]\nx=2\n");
    QTest::newRow("new section at the end")
        << base << "-66" << "Evenement" << "Crise"
        << base + "[-66]\r\nEvenement=Crise\r\n";
    QTest::newRow("last line without its line end")
        << QByteArray("[a]\r\nk=1") << "a" << "j" << "2" << QByteArray("[a]\r\nk=1\r\nj=2\r\n");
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
    QCOMPARE(doc.readString(section, key), value.trimmed());
}

void TstIni::lineBreaksNeverSpillIntoTheFile()
{
    IniDocument doc = IniDocument::fromBytes("[a]\r\nk=1\r\n[b]\r\nk=2\r\n");
    doc.writeString(u"a"_qs, u"k"_qs, u"x\r\n[b]\r\nk=hijacked"_qs);
    QCOMPARE(doc.readString(u"b"_qs, u"k"_qs), u"2"_qs);
    QCOMPARE(doc.sectionNames(), QStringList({u"a"_qs, u"b"_qs}));

    doc.eraseSection(u"A"_qs);
    QCOMPARE(doc.toBytes(), QByteArray("[b]\r\nk=2\r\n"));
}

void TstIni::fileIsCreatedAndReread()
{
    const QString path = m_dir.filePath(u"created.ini"_qs);
    IniFile missing(path);
    QVERIFY(missing.sectionNames().isEmpty());
    QCOMPARE(missing.readString(u"s"_qs, u"k"_qs), QString());

    missing.writeString(u"-4569"_qs, u"eon"_qs, u"Hadéen"_qs);
    QCOMPARE(readAll(path), QByteArray("[-4569]\r\neon=Had\xe9"
                                       "en\r\n"));
    QCOMPARE(missing.readString(u"-4569"_qs, u"EON"_qs), u"Hadéen"_qs);

    // A change made on the disk by someone else since this file was opened is kept.
    QVERIFY(writeAll(path, readAll(path) + "[-66]\r\nEvenement=Crise\r\n"));
    missing.writeString(u"-4569"_qs, u"ere"_qs, u"x"_qs);
    QCOMPARE(missing.readString(u"-66"_qs, u"evenement"_qs), u"Crise"_qs);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList({u"created.ini"_qs}));
}

void TstIni::failedWriteLeavesFileAlone()
{
    const QString path = m_dir.filePath(u"readonly.ini"_qs);
    const QByteArray content("[a]\r\nk=1\r\n");
    QVERIFY(writeAll(path, content));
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
    QCOMPARE(ini.readString(u"a"_qs, u"k"_qs), u"1"_qs);

    IniFile inMissingFolder(m_dir.filePath(u"no/such/folder.ini"_qs));
    QVERIFY_THROWS_EXCEPTION(IniWriteError, inMissingFolder.writeString(u"a"_qs, u"k"_qs, u"1"_qs));

    // A write-protected folder: its files are neither changed nor replaced,
    // and no file is made in it, even for an administrator.
    const QString folder = m_dir.filePath(u"locked"_qs);
    QVERIFY(QDir().mkpath(folder));
    const QString inside = folder + u"/data.ini"_qs;
    QVERIFY(writeAll(inside, content));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    IniFile locked(inside);
    QVERIFY_THROWS_EXCEPTION(IniWriteError, locked.writeString(u"a"_qs, u"k"_qs, u"2"_qs));
    QVERIFY_THROWS_EXCEPTION(IniWriteError, locked.replace(IniDocument()));
    QVERIFY_THROWS_EXCEPTION(IniWriteError, IniFile(folder + u"/new.ini"_qs).replace(IniDocument()));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(readAll(inside), content);
    QVERIFY(!QFile::exists(folder + u"/new.ini"_qs));
}

void TstIni::updateIsOneWrite()
{
    const QString path = m_dir.filePath(u"row.ini"_qs);
    QVERIFY(writeAll(path, "[-541]\r\neon=old\r\n[-66]\r\neon=x\r\n"));
    IniFile ini(path);
    ini.update([](IniDocument& doc) {
        doc.eraseSection(u"-541"_qs);
        doc.writeString(u"-538,8"_qs, u"eon"_qs, u"new"_qs);
    });
    const QByteArray written("[-66]\r\neon=x\r\n[-538,8]\r\neon=new\r\n");
    QCOMPARE(readAll(path), written);

    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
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
    QRandomGenerator gen(42);
    IniDocument doc = IniDocument::fromBytes("; top\r\n[a]\r\neon=1\r\n\r\n[b]\nere=2\n[A]\r\nx=dup");
    for (int step = 0; step < 400; ++step) {
        const QString section = sections[gen.bounded(sections.size())];
        if (gen.bounded(5) == 0)
            doc.eraseSection(section);
        else
            doc.writeString(section, keys[gen.bounded(keys.size())], QString::number(step));
        const IniDocument reread = IniDocument::fromBytes(doc.toBytes());
        QCOMPARE(doc.sectionNames(), reread.sectionNames());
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
    gen.fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
    garbage += "\n[" + QByteArray(4 * 1024 * 1024, 'a') + "\n[ok]\nk=v";
    IniDocument doc = IniDocument::fromBytes(garbage);
    QCOMPARE(doc.readString(u"ok"_qs, u"k"_qs), u"v"_qs);
    for (const QString& name : doc.sectionNames())
        doc.readString(name, u"eon"_qs);
    doc.writeString(u"ok"_qs, u"k"_qs, u"w"_qs);
    QCOMPARE(doc.toBytes().size(), garbage.size());
}

QTEST_GUILESS_MAIN(TstIni)
#include "tst_ini.moc"
