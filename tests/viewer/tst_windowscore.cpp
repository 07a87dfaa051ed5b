// What the scale window lists of the scale table, and its column widths.
#include "viewer/windows/ScaleListing.h"

#include <QTest>

namespace {

// One row per letter: rows with the same letter carry the same five names
// and differ in their pictures.
ScaleTable tableOf(const QString& letters)
{
    ScaleTable t;
    t.StringGrid1.clear();
    for (int i = 0; i < letters.size(); ++i) {
        ScaleRow row;
        row[ColDate] = QString::number(-100 + i);
        row[ColEon] = QString(letters[i]);
        row[ColImageBio] = QStringLiteral("picture%1.png").arg(i);
        t.StringGrid1 << row;
    }
    return t;
}

} // namespace

class TestWindowsCore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listedRows_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QList<int>>("listed");
        QTest::newRow("all different") << "abc" << QList<int>{2, 1, 0};
        QTest::newRow("rows 4 to 6 alike: row 4") << "abcdeeefg" << QList<int>{8, 7, 4, 3, 2, 1, 0};
        QTest::newRow("the most recent run") << "abbb" << QList<int>{1, 0};
        QTest::newRow("the oldest run, row 0 listed") << "aaab" << QList<int>{3, 0};
        QTest::newRow("one row") << "a" << QList<int>{0};
        QTest::newRow("a name back after another") << "aba" << QList<int>{2, 1, 0};
    }
    void listedRows()
    {
        QFETCH(QString, letters);
        QTEST(ListedScaleRows(tableOf(letters)), "listed");
    }

    // Names are compared one by one: names that only join to the same text
    // are different periods.
    void namesComparedOneByOne()
    {
        ScaleTable t = tableOf("ab");
        t.StringGrid1[0][ColEon] = "AB";
        t.StringGrid1[0][ColEre] = "C";
        t.StringGrid1[1][ColEon] = "A";
        t.StringGrid1[1][ColEre] = "BC";
        QCOMPARE(ListedScaleRows(t), (QList<int>{1, 0}));
    }

    // The line of a date's period: the line of the run its row is in.
    void lineOfDate_data()
    {
        QTest::addColumn<double>("date");
        QTest::addColumn<int>("line"); // -1: none
        // Rows -100..-92 with letters abcdeeefg: listed 8 7 4 3 2 1 0.
        QTest::newRow("before every period") << -101.0 << -1;
        QTest::newRow("the first period's start") << -100.0 << 6;
        QTest::newRow("inside the run, its first row") << -95.5 << 2;
        QTest::newRow("inside the run, its last row") << -93.5 << 2;
        QTest::newRow("the most recent period, on for ever") << 30.0 << 0;
        QTest::newRow("a start") << -93.0 << 1;
    }
    void lineOfDate()
    {
        QFETCH(double, date);
        QFETCH(int, line);
        ScaleTable t = tableOf("abcdeeefg");
        for (const ScaleRow& row : std::as_const(t.StringGrid1))
            t.ListBox1 << row[ColDate];
        const std::optional<int> found = ListedLineOfDate(t, ListedScaleRows(t), date);
        QCOMPARE(found.value_or(-1), line);
    }

    // The empty table still has its one empty row, listed.
    void emptyTable()
    {
        QCOMPARE(ListedScaleRows(ScaleTable{}), QList<int>{0});
    }

    void widths()
    {
        const auto w = ScaleColumnWidths(692, 671);
        QCOMPARE((std::array<int, 7>{w}), (std::array<int, 7>{62, 110, 159, 96, 110, 671 - 537 - 21, 0}));
        // Fractions are cut off, never rounded: 9 % of 700 is 63 exactly,
        // 16 % of 699 is 111.84.
        QCOMPARE(ScaleColumnWidths(700, 700)[0], 63);
        QCOMPARE(ScaleColumnWidths(699, 700)[1], 111);
    }
};

QTEST_GUILESS_MAIN(TestWindowsCore)
#include "tst_windowscore.moc"
