// The personal events without a window: the date texts of added events, the
// section names of a ".cal" file and its writing.
#include "common/DateText.h"
#include "platform/ini/IniFile.h"
#include "viewer/personal/PersonalEvents.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <sys/stat.h>

namespace {

// Returns an empty array when the file cannot be opened, so the byte comparisons below see a
// missing file and an empty one alike.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates before writing, and a failed open or a short write ends the whole run with qFatal
// rather than one failed check, since every later step would read a wrong file.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Dates go to ListBox2 and texts to ListBox3, index by index, so both lists must be given the same
// length; the places are left as a fresh EventTable has them.
EventTable table(const QStringList& dates, const QStringList& texts)
{
    EventTable t;
    t.ListBox2 = dates;
    t.ListBox3 = texts;
    return t;
}

} // namespace

class TstPersonal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eventDateText_data();
    void eventDateText();
    void eventDateTextIgnoresTheLocale();
    void longerDateTextKeepsTheDate_data();
    void longerDateTextKeepsTheDate();
    void calSectionNames_data();
    void calSectionNames();

    void writtenFileReadsBackInOrder();
    void onlyEventFilesAreRead_data();
    void onlyEventFilesAreRead();
    void eventsOfTheSameDateBothSurvive();
    void placesAreWrittenAndReadBack();
    void writingReplacesTheWholeFile();
    void fileThatIsNoFileLeavesTheEvents();
    void failedWriteLeavesTheOldFile_data();
    void failedWriteLeavesTheOldFile();
};

// Each row pairs a date with the text the displays show: a decimal comma and exactly three
// decimals, cut rather than rounded.
void TstPersonal::eventDateText_data()
{
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("-65") << -65.0 << "-65,000";
    QTest::newRow("-4550") << -4550.0 << "-4550,000";
    QTest::newRow("-4569") << -4569.0 << "-4569,000";
    QTest::newRow("+30") << 30.0 << "30,000";
    QTest::newRow("present") << 0.0 << "0,000";
    // The digits the displays show: cut after the third decimal, once the
    // noise of the 64-bit real is taken away.
    QTest::newRow("three decimals") << -541.12345 << "-541,123";
    // -0.0005 and -0.0004 both cut to zero thousandths, and a zero value is written without its
    // minus sign.
    QTest::newRow("between two thousandths") << -0.0005 << "0,000";
    QTest::newRow("no thousandth, no sign") << -0.0004 << "0,000";
    QTest::newRow("a thousandth") << -0.001 << "-0,001";
    QTest::newRow("knob step") << -1.01 << "-1,010";
    QTest::newRow("just under a half") << 1.0004996 << "1,000";
    QTest::newRow("-143.1, stored a hair above") << -143.1 << "-143,100";
    QTest::newRow("-123.456") << -123.456 << "-123,456";
    // The noise is taken away before the cut, so -4568.999999999999 gives -4569,000 and not
    // -4568,999; -0.9995 keeps its own digits and cuts to -0,999 where rounding would give -1,000.
    QTest::newRow("a hair short of -4569") << -4568.999999999999 << "-4569,000";
    QTest::newRow("a dragged -0.9995") << -0.9995 << "-0,999";
    // Never more than seven significant digits, cut too.
    QTest::newRow("seven digits") << -12345.6789 << "-12345,670";
    QTest::newRow("beyond seven digits") << -12345678.9 << "-12345670,000";
}

void TstPersonal::eventDateText()
{
    QFETCH(double, date);
    QFETCH(QString, text);
    QCOMPARE(EventDateText(date), text);
}

// Both the Qt default locale and the C numeric locale are switched, since either could decide the
// decimal separator; in English and in French the text must keep its comma. Both are set back at
// the end, the C one to "C".
void TstPersonal::eventDateTextIgnoresTheLocale()
{
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French)}) {
        QLocale::setDefault(locale);
        std::setlocale(LC_NUMERIC, locale.language() == QLocale::French ? "fr_FR.UTF-8" : "en_US.UTF-8");
        QCOMPARE(EventDateText(-65), QStringLiteral("-65,000"));
        QCOMPARE(EventDateText(-4550.25), QStringLiteral("-4550,250"));
    }
    QLocale::setDefault(before);
    std::setlocale(LC_NUMERIC, "C");
}

// Each row gives a text and a longer one that reads as the same date: one more zero after the
// separator, or ",0" when there is none, put before any exponent ("1e3" gives "1,0e3"). Leading
// blanks are dropped, and an unreadable text counts as -1, giving "-1,0".
void TstPersonal::longerDateTextKeepsTheDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("longer");
    QTest::newRow("decimal comma") << "-65,000" << "-65,0000";
    QTest::newRow("decimal point") << "-541.0" << "-541.00";
    QTest::newRow("whole number") << "-66" << "-66,0";
    QTest::newRow("exponent") << "1e3" << "1,0e3";
    QTest::newRow("comma and exponent") << "1,5E3" << "1,50E3";
    QTest::newRow("lone point") << "." << ".0";
    QTest::newRow("blank before") << " -66" << "-66,0";
    QTest::newRow("unreadable counts as -1") << "abc" << "-1,0";
    QTest::newRow("unreadable end") << "1e" << "-1,0";
}

// Checks the date as well as the text, so a lengthened section name still stands for the same
// event date.
void TstPersonal::longerDateTextKeepsTheDate()
{
    QFETCH(QString, text);
    QFETCH(QString, longer);
    QCOMPARE(LongerDateText(text), longer);
    QCOMPARE(DateFromText(longer), DateFromText(text));
}

// The first of equal dates keeps its text and each repeat gets a longer one, so all section names
// differ: three "-66" give -66, -66,0 and -66,00.
void TstPersonal::calSectionNames_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("distinct") << QStringList{"-66", "-65,000", "-541.0"} << QStringList{"-66", "-65,000", "-541.0"};
    QTest::newRow("one repeat") << QStringList{"-65,000", "-65,000"} << QStringList{"-65,000", "-65,0000"};
    QTest::newRow("three of a date") << QStringList{"-66", "-66", "-66"} << QStringList{"-66", "-66,0", "-66,00"};
    // The longer text of a repeat is already a later event's: that one keeps it.
    QTest::newRow("longer text taken") << QStringList{"-65,000", "-65,000", "-65,0000"}
                                       << QStringList{"-65,000", "-65,00000", "-65,0000"};
    // The file does not tell letter case or surrounding blanks apart.
    QTest::newRow("letter case") << QStringList{"1e3", "1E3"} << QStringList{"1e3", "1,0E3"};
    QTest::newRow("blanks") << QStringList{"-66", " -66"} << QStringList{"-66", "-66,0"};
}

// Beyond the expected names, every written name must still read as the date it was made from.
void TstPersonal::calSectionNames()
{
    QFETCH(QStringList, dates);
    QFETCH(QStringList, names);
    const QStringList written = CalSectionNames(dates);
    QCOMPARE(written, names);
    for (qsizetype i = 0; i < dates.size(); ++i)
        QCOMPARE(DateFromText(written[i]), DateFromText(dates[i]));
}

// Expects CRLF lines, one section per event in table order, the key Evenement, an empty text kept
// as an empty value, and each é written as the single byte 0xE9.
void TstPersonal::writtenFileReadsBackInOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mes événements.cal");
    const EventTable events = table({"-4000", "-65,000", "-541,0", "0,000"},
                                    {"Premiers océans", "Ma météorite", "", "Aujourd'hui = maintenant"});
    QVERIFY(WriteCalFile(path, events));
    QCOMPARE(readAll(path), QByteArray("[-4000]\r\nEvenement=Premiers oc\xe9" "ans\r\n"
                                       "[-65,000]\r\nEvenement=Ma m\xe9t\xe9orite\r\n"
                                       "[-541,0]\r\nEvenement=\r\n"
                                       "[0,000]\r\nEvenement=Aujourd'hui = maintenant\r\n"));
    EventTable read;
    LoadEvents(path, read);
    QCOMPARE(read.ListBox2, events.ListBox2);
    QCOMPARE(read.ListBox3, events.ListBox3);

    // An empty table writes no bytes at all.
    QVERIFY(WriteCalFile(path, EventTable()));
    QCOMPARE(readAll(path), QByteArray());
}

// A file is an event file when one of its sections holds an event text;
// anything else is refused and the events in hand stay.
void TstPersonal::onlyEventFilesAreRead_data()
{
    // The texts column is {"-"} for a refused file; an empty list means the file was accepted and
    // gave no events.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("texts"); // empty: refused
    // The section [x] has no event text yet is read as an event with an empty text, because
    // another section holds the key; the key is matched without regard to letter case, as
    // "evenement" shows.
    QTest::newRow("an event file") << QByteArray("[-65,000]\r\nEvenement=Ma m\xe9t\xe9orite\r\n[x]\r\n")
                                   << QStringList{"Ma météorite", ""};
    QTest::newRow("one event text among others") << QByteArray("[a]\r\nautre=1\r\n[-1]\r\nevenement=Moi\r\n")
                                                 << QStringList{"", "Moi"};
    QTest::newRow("an empty spiral") << QByteArray() << QStringList{};
    QTest::newRow("blank lines only") << QByteArray("\r\n  \r\n") << QStringList{};
    QTest::newRow("a text") << QByteArray("Liste de courses\r\npain, lait\r\n") << QStringList{"-"};
    // A password section and an Evenement key holding only blanks do not make an event file.
    QTest::newRow("sections without event text")
        << QByteArray("[Mot de passe]\r\nMdp=secret\r\n[-10]\r\nEvenement=  \r\n") << QStringList{"-"};
    // Fixed arithmetic fills the binary bytes, so every run tests the same content.
    QByteArray binary(3000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919 + 13) % 256);
    QTest::newRow("a binary file") << binary << QStringList{"-"};
}

// One event is put in hand first, so that a refusal can be seen to leave it untouched.
void TstPersonal::onlyEventFilesAreRead()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    const QString path = dir.filePath("mes notes.cal");
    writeAll(path, content);
    EventTable events = table({"-4000"}, {"En main"});
    const bool refused = texts == QStringList{"-"};
    const QString error = LoadCalFile(path, events);
    // An empty error text means the file was read; a refusal must return the message naming the
    // path.
    QCOMPARE(error.isEmpty(), !refused);
    if (refused) {
        QCOMPARE(error, QStringLiteral("Le fichier « %1 » n'est pas un fichier d'événements : aucune de ses "
                                       "sections ne porte le texte d'un événement (clé Evenement).").arg(path));
        QCOMPARE(events.ListBox3, QStringList{"En main"});
    } else {
        QCOMPARE(events.ListBox3, texts);
        // After a read the date list and the text list have the same length.
        QCOMPARE(events.ListBox2.size(), texts.size());
    }
}

// The second -65,000 is written under the longer name -65,0000, so both sections stay in the file
// and read back in order, still at -65.
void TstPersonal::eventsOfTheSameDateBothSurvive()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("doubles.cal");
    QVERIFY(WriteCalFile(path, table({"-65,000", "-100", "-65,000"}, {"Premier", "Autre", "Second"})));
    EventTable read;
    LoadEvents(path, read);
    QCOMPARE(read.ListBox3, (QStringList{"Premier", "Autre", "Second"}));
    QCOMPARE(read.ListBox2, (QStringList{"-65,000", "-100", "-65,0000"}));
    QCOMPARE(DateFromText(read.ListBox2[2]), -65.0);
}

// Expects Latitude and Longitude written with a decimal point after the event text, and no key for
// an event without a place.
void TstPersonal::placesAreWrittenAndReadBack()
{
    // An event with a place gets the two keys of the data files; one without
    // a place stays as it always was; a file written elsewhere with a comma
    // reads the same.
    QTemporaryDir dir;
    const QString path = dir.filePath("lieux.cal");
    EventTable events = table({"-66,000", "-10"}, {"Chicxulub", "Sans lieu"});
    events.Places = {GeoPlace{21.4, -89.516667}, std::nullopt};
    QVERIFY(WriteCalFile(path, events));
    QCOMPARE(readAll(path), QByteArray("[-66,000]\r\nEvenement=Chicxulub\r\nLatitude=21.4\r\nLongitude=-89.516667\r\n"
                                       "[-10]\r\nEvenement=Sans lieu\r\n"));
    EventTable read;
    LoadEvents(path, read);
    QCOMPARE(read.count(), 2);
    QVERIFY(read.place(0).has_value());
    QCOMPARE(read.place(0)->latitude, 21.4);
    QCOMPARE(read.place(0)->longitude, -89.516667);
    QVERIFY(!read.place(1));

    // The same table is read into again; afterwards the checks refer to the events of this file. A
    // comma in a coordinate reads as a decimal, and a latitude of 91 gives no place.
    writeAll(path, "[-66]\r\nEvenement=Virgule\r\nLatitude=21,4\r\nLongitude=-89,5\r\n"
                   "[-67]\r\nEvenement=Hors du globe\r\nLatitude=91\r\nLongitude=0\r\n");
    LoadEvents(path, read);
    QCOMPARE(read.place(0)->longitude, -89.5);
    QVERIFY(!read.place(1));
}

// The comment line, the extra key and the section no longer in the table must all be gone after
// the write.
void TstPersonal::writingReplacesTheWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ancien.cal");
    writeAll(path, "; notes\r\n[-65,000]\r\nEvenement=Ancien\r\nautre=1\r\n[-10]\r\nEvenement=Disparu\r\n");
    QVERIFY(WriteCalFile(path, table({"-65,000"}, {"Nouveau"})));
    QCOMPARE(readAll(path), QByteArray("[-65,000]\r\nEvenement=Nouveau\r\n"));
    // The user's own document: no temporary file left, and no lock file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ancien.cal"});
}

// Uses mkfifo, so this test needs a POSIX system.
void TstPersonal::fileThatIsNoFileLeavesTheEvents()
{
    // A pipe is neither waited on nor read: the events in hand stay.
    QTemporaryDir dir;
    const QString path = dir.filePath("tube.cal");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    EventTable events = table({"-65"}, {"Gardé"});
    // The refusal returns a message naming the path, and the event in hand is kept.
    QCOMPARE(LoadCalFile(path, events), "Le fichier " + path + " n'a pas été lu : ce n'est pas un fichier ordinaire.");
    QCOMPARE(events.ListBox3, QStringList{"Gardé"});
    // A missing file is no error: the text is empty and the table ends with no events.
    QVERIFY(LoadCalFile(dir.filePath("absent.cal"), events).isEmpty());
    QCOMPARE(events.count(), 0);
}

void TstPersonal::failedWriteLeavesTheOldFile_data()
{
    QTest::addColumn<bool>("folderReadOnly");
    QTest::newRow("read-only folder") << true;
    QTest::newRow("read-only file") << false;
}

// Locks either the folder or the file itself, writes over the file, then tries a new file in the
// same folder.
void TstPersonal::failedWriteLeavesTheOldFile()
{
    QFETCH(bool, folderReadOnly);
    QTemporaryDir dir;
    const QString folder = dir.filePath("protege");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/garde.cal";
    const QByteArray old("[-10]\r\nEvenement=Ancien\r\n");
    writeAll(path, old);
    const QString locked = folderReadOnly ? folder : path;
    const QFile::Permissions before = QFile::permissions(locked);
    // Owner read and execute only; execute keeps a locked folder open to the reads that follow.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool written = WriteCalFile(path, table({"-65,000"}, {"Nouveau"}));
    const bool newFileWritten = WriteCalFile(folder + "/nouveau.cal", table({"-1"}, {"x"}));
    // Permissions are put back before any check, so a failed check cannot leave the temporary
    // folder impossible to delete.
    QVERIFY(QFile::setPermissions(locked, before));
    QVERIFY(!written);
    // A read-only file in a writable folder must still refuse its overwrite while a new file
    // beside it can be written; either way the old bytes stay.
    QCOMPARE(newFileWritten, !folderReadOnly);
    QCOMPARE(readAll(path), old);
}

// The tests need no window, so the application is started without a GUI.
QTEST_GUILESS_MAIN(TstPersonal)
#include "tst_personal.moc"
