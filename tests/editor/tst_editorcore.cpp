// Tessaron's plain code, without a window: stored file names, column widths,
// rows read from and written back to a file, the grid's cells.
#include "common/DataKeys.h"
#include "editor/CellValues.h"
#include "editor/FileKind.h"
#include "editor/GridCells.h"
#include "editor/RelativePath.h"
#include "editor/RowStore.h"
#include "platform/ini/IniFile.h"
#include "tests/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

class TstEditorCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void relativeDataPath_data();
    void relativeDataPath();
    void columnWidths();
    void columnsTakeTheWidthOfTheirContent();
    void typedValuesAreCheckedByTheirColumn_data();
    void typedValuesAreCheckedByTheirColumn();
    void onlyChangedCellsAreChecked();
    void placesOfEventsAreOptionalKeys();
    void rowsAreWrittenBackUnderTheirName();
    void rowNamesAreComparedAsTheFileReadsThem();
    void gridCellsKeepEveryRowFull();
};

void TstEditorCore::relativeDataPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("stored");
    QTest::newRow("in Images") << "/opt/q/bin/" << "/opt/q/bin/Images/a.jpg" << "Images\\a.jpg";
    QTest::newRow("in the program folder") << "/opt/q/bin/" << "/opt/q/bin/Lune.ini" << "Lune.ini";
    QTest::newRow("beside the program folder") << "/opt/q/bin/" << "/opt/q/Pics/a.png" << "..\\Pics\\a.png";
    QTest::newRow("two folders up and down") << "/opt/q/bin/" << "/opt/x/y/a.htm" << "..\\..\\x\\y\\a.htm";
    QTest::newRow("folder without its separator") << "/opt/q/bin" << "/opt/q/bin/Html/p.html" << "Html\\p.html";
    QTest::newRow("same name, other case") << "/opt/q/bin/" << "/opt/q/BIN/a.png" << "..\\BIN\\a.png";
    QTest::newRow("other drive") << "C:/q/bin/" << "D:/Images/a.jpg" << "D:/Images/a.jpg";
    QTest::newRow("same drive letter in other case") << "c:/q/bin/" << "C:/q/Images/a.jpg" << "..\\Images\\a.jpg";
}

void TstEditorCore::relativeDataPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, stored);
    QCOMPARE(RelativeDataPath(folder, file), stored);
}

void TstEditorCore::columnWidths()
{
    // The scale keeps its 640 fixed pixels; narrowing shrinks the four path
    // columns alike.
    const auto wide = ColumnWidths(TFileKind::Scale, 976);
    const auto narrow = ColumnWidths(TFileKind::Scale, 900);
    QCOMPARE(wide[0], 40);
    QCOMPARE(wide[6], 40);
    QCOMPARE(wide[8], (976 - 640) / 4 - 10);
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 10})
        QCOMPARE(narrow[size_t(c)], wide[size_t(c)]);
    for (int c : {9, 11, 12}) {
        QCOMPARE(wide[size_t(c)], wide[8]);
        QCOMPARE(narrow[size_t(c)], narrow[8]);
    }
    QCOMPARE(narrow[8], (900 - 640) / 4 - 10);

    const auto events = ColumnWidths(TFileKind::Event, 976);
    QCOMPARE(events[0], 60);
    QCOMPARE(events[2], 60);
    QCOMPARE(events[3], 60);
    QCOMPARE(events[1], 976 - 186);
    const auto catalogue = ColumnWidths(TFileKind::Catalogue, 977);
    QCOMPARE(catalogue[0], 100);
    QCOMPARE(catalogue[1], (977 - 106) / 2);
    QCOMPARE(catalogue[2], catalogue[1]);
    for (int c = 3; c < GridColumnCount; ++c) {
        QCOMPARE(events[size_t(c)], c == 3 ? 60 : 0);
        QCOMPARE(catalogue[size_t(c)], 0);
    }

    // However narrow the grid, every used column keeps a width; the grid
    // then scrolls sideways.
    for (TFileKind kind : {TFileKind::Scale, TFileKind::Event, TFileKind::Catalogue}) {
        const auto narrowest = ColumnWidths(kind, 100);
        const QStringList headers = KindHeaders(kind);
        for (int c = 0; c < GridColumnCount; ++c)
            QCOMPARE(narrowest[size_t(c)] >= LeastSharedColumnWidth, !headers[c].isEmpty());
    }
    QCOMPARE(ColumnWidths(TFileKind::Scale, 700)[8], LeastSharedColumnWidth);
    QCOMPARE(ColumnWidths(TFileKind::Scale, 840)[8], LeastSharedColumnWidth);
    QCOMPARE(ColumnWidths(TFileKind::Scale, 844)[8], 41);
}

// Measured when the file opens, names, dates, colours, captions and places
// take what their texts need; the other columns share the rest as before.
void TstEditorCore::columnsTakeTheWidthOfTheirContent()
{
    ColumnContent content{};
    content[0] = 260; // a long data-set name
    content[1] = 90;
    content[2] = 500;
    const auto catalogue = ColumnWidths(TFileKind::Catalogue, 977, content);
    QCOMPARE(catalogue[0], 260);
    QCOMPARE(catalogue[1], (977 - 260 - 6) / 2);
    QCOMPARE(catalogue[2], catalogue[1]);
    // Never more than half the grid: a narrow window keeps room for the files.
    QCOMPARE(ColumnWidths(TFileKind::Catalogue, 400, content)[0], 200);
    // Short texts still get the least width.
    content[0] = 12;
    QCOMPARE(ColumnWidths(TFileKind::Catalogue, 977, content)[0], LeastSharedColumnWidth);

    // In a scale, the content columns together stay within the room they
    // have always had (640 pixels) or half the grid: the widest are cut to
    // one width, the narrow ones keep theirs.
    ColumnContent scale{};
    for (int c = 0; c < GridColumnCount; ++c)
        scale[size_t(c)] = 60;
    scale[ColLabelBio] = 400;
    scale[ColLabelPaleo] = 300;
    const auto wide = ColumnWidths(TFileKind::Scale, 1400, scale);
    QCOMPARE(wide[ColEon], 60);
    QCOMPARE(wide[ColLabelBio], (700 - 7 * 60) / 2);
    QCOMPARE(wide[ColLabelPaleo], wide[ColLabelBio]);
    int sized = 0;
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 10})
        sized += wide[size_t(c)];
    QCOMPARE(sized, 700);
    QCOMPARE(wide[ColImageBio], (1400 - 700) / 4 - 10);
    // A narrower window narrows them with the path columns down to the room
    // they have always had; from there on the path columns alone narrow.
    const auto narrower = ColumnWidths(TFileKind::Scale, 1320, scale);
    QCOMPARE(narrower[ColLabelBio], (660 - 7 * 60) / 2);
    QCOMPARE(ColumnWidths(TFileKind::Scale, 1200, scale)[ColLabelBio], (640 - 7 * 60) / 2);
    QCOMPARE(ColumnWidths(TFileKind::Scale, 900, scale)[ColLabelBio], (640 - 7 * 60) / 2);
    QCOMPARE(ColumnWidths(TFileKind::Scale, 900, scale)[ColEon], 60);
}

void TstEditorCore::typedValuesAreCheckedByTheirColumn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint"); // empty: accepted
    const int scale = int(TFileKind::Scale), event = int(TFileKind::Event), catalogue = int(TFileKind::Catalogue);
    const QString nothing = QStringLiteral(" Rien n'est enregistré.");
    QTest::newRow("a date") << scale << 0 << "-541,0" << "";
    QTest::newRow("a date with a point") << event << 0 << "-0.2" << "";
    QTest::newRow("not a date")
        << event << 0 << "abc"
        << "« abc » n'est pas une date. Tapez une date en millions d'années, par exemple -65,5 (négative dans le passé)." + nothing;
    QTest::newRow("a date with a unit") << scale << 0 << "-66 Ma" << "-";
    QTest::newRow("a colour") << scale << 6 << "16711680" << "";
    QTest::newRow("a colour in hexadecimal") << scale << 6 << "$FF" << "";
    QTest::newRow("not a colour")
        << scale << 6 << "rouge"
        << "« rouge » n'est pas une couleur. Tapez un nombre entier (par exemple 255 pour le rouge), ou choisissez-la "
           "avec le carré de couleur de la cellule." + nothing;
    QTest::newRow("a colour with decimals") << scale << 6 << "255,5" << "-";
    QTest::newRow("no colour") << scale << 6 << "" << "";
    QTest::newRow("a latitude") << event << 2 << "48,85" << "";
    QTest::newRow("past the pole")
        << event << 2 << "95"
        << "« 95 » n'est pas une latitude. Tapez des degrés entre -90 (sud) et 90 (nord), par exemple 48,85." + nothing;
    QTest::newRow("a longitude") << event << 3 << "-122.4" << "";
    QTest::newRow("not a longitude")
        << event << 3 << "2°21'E"
        << "« 2°21'E » n'est pas une longitude. Tapez des degrés entre -180 (ouest) et 180 (est), par exemple 2,35."
               + nothing;
    QTest::newRow("any text") << scale << 1 << "Phanérozoïque" << "";
    QTest::newRow("a data-set name is no date") << catalogue << 0 << "Terre" << "";
}

void TstEditorCore::typedValuesAreCheckedByTheirColumn()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    const QString said = RefusalHint(ValueKindOf(TFileKind(kind), column), text);
    if (hint == u"-")
        QVERIFY(!said.isEmpty());
    else
        QCOMPARE(said, hint);
}

// A value that was already in the file is not the user's to mend now; the
// first changed one that does not read stops the row.
void TstEditorCore::onlyChangedCellsAreChecked()
{
    const QStringList before = {"-66,0", "Phanérozoïque", "", "", "", "", "rouge"};
    QStringList row = before;
    row[1] = QStringLiteral("Cénozoïque");
    CheckRowValues(TFileKind::Scale, row, before);
    row[0] = QStringLiteral("x");
    row[6] = QStringLiteral("vert");
    try {
        CheckRowValues(TFileKind::Scale, row, before);
        QFAIL("refused values were accepted");
    } catch (const CellValueRefused& refused) {
        QCOMPARE(refused.column(), 0);
        QVERIFY(refused.hint().startsWith(QStringLiteral("« x » n'est pas une date.")));
    }
    // A new row: every cell counts.
    QVERIFY_THROWS_EXCEPTION(CellValueRefused, CheckRowValues(TFileKind::Scale, before, QStringList()));
}

// The place of an event is two optional keys: a row without one writes
// none, and a file without places keeps none.
void TstEditorCore::placesOfEventsAreOptionalKeys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Evenement.ini"));
    writeFile(path, "[-66]\r\nevenement=Chicxulub\r\nLatitude=21,4\r\nLongitude=-89,5\r\n[-4569]\r\nevenement=Formation\r\n");
    IniFile ini(path);
    QCOMPARE(ReadRow(ini, TFileKind::Event, QStringLiteral("-66")), (QStringList{"-66", "Chicxulub", "21,4", "-89,5"}));
    QCOMPARE(ReadRowsByDate(ini, TFileKind::Event).first(), (QStringList{"-4569", "Formation", "", ""}));

    WriteRow(ini, TFileKind::Event, QStringLiteral("-4569"), {QStringLiteral("-4569"), QStringLiteral("La Terre")});
    WriteRow(ini, TFileKind::Event, QStringLiteral("-66"),
             {QStringLiteral("-66"), QStringLiteral("Impact"), QString(), QStringLiteral("-89.5")});
    QCOMPARE(readFile(path), QByteArray("[-4569]\r\nevenement=La Terre\r\n[-66]\r\nevenement=Impact\r\nLongitude=-89.5\r\n"));
    QCOMPARE(KindHeaders(TFileKind::Event).mid(0, 5), (QStringList{"Début", "Evenement", "Latitude", "Longitude", ""}));
}

void TstEditorCore::rowsAreWrittenBackUnderTheirName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Evenement.ini"));
    writeFile(path, "[-66]\r\nevenement=Extinction\r\n[-4569]\r\nEvenement=Formation\r\n");

    IniFile ini(path);
    QCOMPARE(ReadRow(ini, TFileKind::Event, QStringLiteral("-4569")), (QStringList{"-4569", "Formation", "", ""}));
    QCOMPARE(ReadRow(ini, TFileKind::Event, QStringLiteral("-1")), (QStringList{"-1", "", "", ""}));

    // A renamed row leaves its old section and ends the file.
    WriteRow(ini, TFileKind::Event, QStringLiteral("-66"), {QStringLiteral("-65,5"), QStringLiteral("Impact")});
    QCOMPARE(IniFile(path).sectionNames(), (QStringList{"-4569", "-65,5"}));
    QCOMPARE(IniFile(path).readString(QStringLiteral("-65,5"), QStringLiteral("Evenement")), QStringLiteral("Impact"));

    // Another row's name is refused, and the file stays as it was.
    const QByteArray before = readFile(path);
    QVERIFY_THROWS_EXCEPTION(RowNameTaken, WriteRow(ini, TFileKind::Event, QStringLiteral("-65,5"),
                                                    {QStringLiteral("-4569"), QStringLiteral("x")}));
    QCOMPARE(readFile(path), before);
}

void TstEditorCore::rowNamesAreComparedAsTheFileReadsThem()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Evenement.ini"));
    writeFile(path, "[-66]\r\nevenement=Extinction\r\n[-4569]\r\nevenement=Formation\r\n");
    IniFile ini(path);
    const auto events = [&] {
        IniFile reread(path);
        QStringList rows;
        for (const QString& name : reread.sectionNames())
            rows << name + u'=' + reread.readString(name, QStringLiteral("evenement"));
        return rows;
    };

    // Blanks added around the row's own name: the same row, written under its name.
    WriteRow(ini, TFileKind::Event, QStringLiteral("-66"), {QStringLiteral("  -66 "), QStringLiteral("Crise")});
    QCOMPARE(events(), (QStringList{"-4569=Formation", "-66=Crise"}));
    WriteRow(ini, TFileKind::Event, QStringLiteral(" -66\t"), {QStringLiteral("-66"), QStringLiteral("Crise K-T")});
    QCOMPARE(events(), (QStringList{"-4569=Formation", "-66=Crise K-T"}));
    // A no-break space is part of a name: a row of its own, never -66's section.
    WriteRow(ini, TFileKind::Event, QString(), {QStringLiteral("\u00a0-66"), QStringLiteral("Autre")});
    QCOMPARE(events(), (QStringList{"-4569=Formation", "-66=Crise K-T", "\u00a0-66=Autre"}));
    // A character the file cannot hold: looked up, checked and written as
    // one name, so every key lands in one section.
    WriteRow(ini, TFileKind::Scale, QString(), {QStringLiteral("−1"), QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(IniFile(path).sectionNames().count(QStringLiteral("?1")), 1);
    QCOMPARE(IniFile(path).readString(QStringLiteral("?1"), QStringLiteral("ere")), QStringLiteral("b"));
    QVERIFY_THROWS_EXCEPTION(RowNameTaken, WriteRow(ini, TFileKind::Event, QStringLiteral("-4569"),
                                                    {QStringLiteral("\u2212" "1"), QStringLiteral("x")}));
    // Blanks only: nothing written.
    WriteRow(ini, TFileKind::Event, QString(), {QStringLiteral(" \t "), QStringLiteral("x")});
    QCOMPARE(IniFile(path).sectionNames().size(), 4);

    // The hint names the character and what becomes of it.
    QString hint;
    QCOMPARE(StorableCellText(ini, QStringLiteral("−541,0"), &hint), QStringLiteral("-541,0"));
    QCOMPARE(hint, QStringLiteral("Le caractère « − » (U+2212) ne peut pas être enregistré dans ce fichier "
                                  "(Windows-1252). Il est remplacé par « - »."));
    QCOMPARE(StorableCellText(ini, QStringLiteral("été"), &hint), QStringLiteral("été"));
    QVERIFY(hint.isEmpty());
    QCOMPARE(StorableCellText(ini, QStringLiteral("a\r\nb"), &hint), QStringLiteral("a  b"));
    QCOMPARE(hint, QStringLiteral("Un saut de ligne ne peut pas être enregistré dans une cellule. Il est remplacé par une espace."));
}

void TstEditorCore::gridCellsKeepEveryRowFull()
{
    TGridCells cells(GridColumnCount);
    QCOMPARE(cells.rowCount(), 1);
    cells.reset(KindHeaders(TFileKind::Event), {{QStringLiteral("-66"), QStringLiteral("Extinction")}});
    QCOMPARE(cells.rowCells(0).size(), GridColumnCount);
    QCOMPARE(cells.cell(1, 0), QStringLiteral("Extinction"));
    cells.insertEmptyRow(0);
    QCOMPARE(cells.rowCells(0), QStringList(GridColumnCount, QString()));
    QCOMPARE(cells.cell(0, 1), QStringLiteral("-66"));
    cells.reset(KindHeaders(TFileKind::Catalogue), {});
    QCOMPARE(cells.rowCount(), 1);
    QCOMPARE(cells.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Item du menu"));
}

QTEST_GUILESS_MAIN(TstEditorCore)
#include "tst_editorcore.moc"
