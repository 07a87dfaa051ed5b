/*
 * Checks the viewer's data layer without any window. It covers three things: ordering date texts,
 * loading a scale file and an event file into their tables, and mapping catalogue menu item names
 * to data-set numbers. Each loader test writes its fixture bytes through write() into the one
 * temporary directory the object owns, hands the path to the loader, then reads the table fields.
 * Fixtures stay there for the whole run, and a second write to the same name replaces the file.
 * "missing.ini" is never written, so it stands for an absent file.
 */
#include "common/DateSort.h"
#include "viewer/data/Tables.h"
#include "viewer/data/Catalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exchangeSort_data();
    void exchangeSort();
    void loadScale();
    void loadScaleOfMissingFile();
    void loadEventsKeepsFileOrder();
    void eventPlaces();
    void dataSetNumber_data();
    void dataSetNumber();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

// Returns the full path. A failed open or a short write stops the whole run with qFatal, so a
// loader never reads a partial fixture.
QString TstData::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture");
    return path;
}

// Dates use a comma as decimal separator and are compared as numbers, oldest first. In the fourth
// row, 3 must end up before both 5s while the first 5 lands after "5,0". So the sort may exchange
// two equal dates when a smaller one passes between them.
void TstData::exchangeSort_data()
{
    QTest::addColumn<QStringList>("fileOrder");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("most recent first")
        << QStringList{u"0"_qs, u"-0,0117"_qs, u"-66,0"_qs, u"-541"_qs, u"-4569"_qs}
        << QStringList{u"-4569"_qs, u"-541"_qs, u"-66,0"_qs, u"-0,0117"_qs, u"0"_qs};
    // Equal dates met with nothing smaller between them are left alone in both file orders, so
    // only a strictly smaller date causes an exchange.
    QTest::newRow("equal dates keep file order when met in order")
        << QStringList{u"-541"_qs, u"-541,0"_qs} << QStringList{u"-541"_qs, u"-541,0"_qs};
    QTest::newRow("equal dates, other file order")
        << QStringList{u"-541,0"_qs, u"-541"_qs} << QStringList{u"-541,0"_qs, u"-541"_qs};
    // An earlier, smaller date moves the two equal ones past each other.
    QTest::newRow("equal dates exchanged by a smaller one")
        << QStringList{u"1"_qs, u"5"_qs, u"5,0"_qs, u"7"_qs, u"3"_qs}
        << QStringList{u"1"_qs, u"3"_qs, u"5,0"_qs, u"5"_qs, u"7"_qs};
    // "abc" counts as -1, so it falls between -2 and -0,5.
    QTest::newRow("a text that is no number sorts as -1")
        << QStringList{u"-0,5"_qs, u"abc"_qs, u"-2"_qs} << QStringList{u"-2"_qs, u"abc"_qs, u"-0,5"_qs};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void TstData::exchangeSort()
{
    QFETCH(QStringList, fileOrder);
    QFETCH(QStringList, sorted);
    // The list is sorted in place and compared afterwards.
    ExchangeSortByDate(fileOrder);
    QCOMPARE(fileOrder, sorted);
}

// Section names become the date column and are listed in ListBox1 oldest first, whatever the file
// order. Keys match in any case ("eon", "EON"), and keys outside the table's columns are dropped.
// Accented letters stored one byte each in the file come back as the accented text compared below.
void TstData::loadScale()
{
    ScaleTable table;
    LoadScale(write(u"big.ini"_qs,
                    "[0]\r\neon=Futur\r\n"
                    "[-66,0]\r\nEON=Phan\xe9rozo\xefque\r\nere=C\xe9nozo\xefque\r\nCouleur=16711680\r\n"
                    "lienpaleo=Html\\Cenozoique.html\r\n"
                    "[-541]\r\neon=Phan\xe9rozo\xefque\r\nunknown=kept out\r\n"),
              table);
    QCOMPARE(table.ListBox1, QStringList({u"-541"_qs, u"-66,0"_qs, u"0"_qs}));
    QCOMPARE(table.rowCount(), 3);
    // Row 1 is "-66,0": rows follow the sorted order, not the file's.
    QCOMPARE(table.cell(ColDate, 1), u"-66,0"_qs);
    QCOMPARE(table.cell(ColEon, 1), u"Phanérozoïque"_qs);
    QCOMPARE(table.cell(ColEre, 1), u"Cénozoïque"_qs);
    // The colour stays the text of the number.
    QCOMPARE(table.cell(ColCouleur, 1), u"16711680"_qs);
    QCOMPARE(table.cell(ColLienPaleo, 1), u"Html\\Cenozoique.html"_qs);
    // A key absent from its section leaves a null string.
    QCOMPARE(table.cell(ColEre, 0), QString());
    QCOMPARE(table.cell(ColEon, 2), u"Futur"_qs);

    // Reloading a smaller file leaves nothing of the larger one behind.
    LoadScale(write(u"small.ini"_qs, "[-4569]\r\neon=Had\xe9" "en\r\n"), table);
    QCOMPARE(table.ListBox1, QStringList({u"-4569"_qs}));
    QCOMPARE(table.rowCount(), 1);
    // Comparing the whole row proves that every column other than the date and the eon is empty
    // after the reload.
    ScaleRow expected;
    expected[ColDate] = u"-4569"_qs;
    expected[ColEon] = u"Hadéen"_qs;
    QCOMPARE(table.StringGrid1[0], expected);
}

// A missing file empties the date list but leaves the grid with one blank row rather than none.
void TstData::loadScaleOfMissingFile()
{
    ScaleTable table;
    LoadScale(write(u"full.ini"_qs, "[-1]\r\neon=x\r\n[-2]\r\neon=y\r\n"), table);
    LoadScale(m_dir.filePath(u"missing.ini"_qs), table);
    QVERIFY(table.ListBox1.isEmpty());
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.StringGrid1[0], ScaleRow());
}

// ListBox2 keeps the sections in file order, unsorted. The text key matches in any case. A section
// without it still gets a null entry, so ListBox2 and ListBox3 stay aligned by index. The stale
// entry set beforehand is replaced.
void TstData::loadEventsKeepsFileOrder()
{
    EventTable events;
    events.ListBox3 = {u"stale"_qs};
    LoadEvents(write(u"ev.ini"_qs,
                     "[-66]\r\nEvenement=Extinction Cr\xe9tac\xe9-Pal\xe9og\xe8ne\r\n"
                     "[-4569]\r\nevenement=Formation de la Terre\r\n"
                     "[-252]\r\nautre=sans texte\r\n"),
               events);
    QCOMPARE(events.ListBox2, QStringList({u"-66"_qs, u"-4569"_qs, u"-252"_qs}));
    QCOMPARE(events.ListBox3,
             QStringList({u"Extinction Crétacé-Paléogène"_qs, u"Formation de la Terre"_qs, QString()}));

    // A missing file empties the events entirely, unlike the scale table, which keeps one blank
    // row.
    LoadEvents(m_dir.filePath(u"missing.ini"_qs), events);
    QCOMPARE(events.count(), 0);
    QVERIFY(events.ListBox3.isEmpty());
}

// Coordinate keys match in any case and accept a comma or a dot as decimal separator. place(i)
// yields a position only when both coordinates read. Row 3 has a latitude alone, row 4 has
// latitude 95, beyond the 90 degree limit, and row 5's latitude does not read as a number. So rows
// 2 to 5 give none, while Places still holds one entry per event.
void TstData::eventPlaces()
{
    EventTable events;
    LoadEvents(write(u"places.ini"_qs,
                     "[-66]\r\nEvenement=Chicxulub\r\nLatitude=21,33\r\nLongitude=-89,5\r\n"
                     "[-2023]\r\nlongitude=27.5\r\nEvenement=Vredefort\r\nLATITUDE=-27\r\n"
                     "[-4404]\r\nEvenement=Sans lieu\r\n"
                     "[-508]\r\nEvenement=Latitude seule\r\nLatitude=51,43\r\n"
                     "[-407]\r\nEvenement=Hors limites\r\nLatitude=95\r\nLongitude=-2,84\r\n"
                     "[-47]\r\nEvenement=Illisible\r\nLatitude=49\xb0" "55'\r\nLongitude=8,76\r\n"),
               events);
    QCOMPARE(events.ListBox3.size(), 6);
    QCOMPARE(events.Places.size(), 6);
    QCOMPARE(events.ListBox3[1], u"Vredefort"_qs); // the place keys do not shift the text
    const std::optional<GeoPlace> chicxulub = events.place(0);
    QVERIFY(chicxulub);
    // "21,33" in the file becomes 21.33.
    QCOMPARE(chicxulub->latitude, 21.33);
    QCOMPARE(chicxulub->longitude, -89.5);
    const std::optional<GeoPlace> vredefort = events.place(1);
    QVERIFY(vredefort);
    QCOMPARE(vredefort->latitude, -27.0);
    // The dot form "27.5" is read too, and the order of keys inside the section does not matter.
    QCOMPARE(vredefort->longitude, 27.5);
    for (int i = 2; i < 6; ++i)
        QVERIFY2(!events.place(i), qPrintable(events.ListBox3[i]));
    QVERIFY(!events.place(6)); // past the end: no place, no fault
}

// The menu items of the catalogue are "D" and the set's number; any other
// name is not a data-set item.
void TstData::dataSetNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number"); // -1: not a data-set item
    QTest::newRow("D0") << "D0" << 0;
    QTest::newRow("D10") << "D10" << 10;
    QTest::newRow("D11") << "D11" << 11;
    QTest::newRow("D alone") << "D" << -1;
    QTest::newRow("menu name") << "Donnes1" << -1;
    QTest::newRow("lower case") << "d3" << -1;
}

void TstData::dataSetNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    // A name is accepted only as an upper-case "D" followed by digits. value_or(-1) turns a
    // refused name into the column's -1. For an accepted name, DataSetItemName must rebuild the
    // same text from the number, so each such row also checks the round trip.
    QCOMPARE(DataSetNumber(name).value_or(-1), number);
    if (number >= 0)
        QCOMPARE(DataSetItemName(number), name);
}

// No window is created, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TstData)
#include "tst_data.moc"
