// The date's displays, the calendar-year text and the period lookup, to the
// last digit; the keys, period steps and names that lead to a date.
#include "common/DateText.h"
#include "common/Translations.h"
#include "viewer/time/Calendar.h"
#include "viewer/time/DateDigits.h"
#include "viewer/time/GoToTargets.h"
#include "viewer/time/KnobDate.h"
#include "viewer/knob/KnobTurn.h"
#include "viewer/time/PeriodFinder.h"
#include "viewer/time/PeriodPanels.h"
#include "viewer/time/PeriodSteps.h"
#include "viewer/time/TimeKeys.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Fills the level columns from ColEon onward, one level per column in order. Columns past the
// given levels keep what a default ScaleRow holds, so a short list leaves the lower levels as
// constructed.
ScaleRow rowOf(const QStringList& levels)
{
    ScaleRow row;
    for (int i = 0; i < levels.size(); ++i)
        row[size_t(ColEon + i)] = levels[i];
    return row;
}

// A scale for the names: an eon over two eras, a system in two rows that
// differ in their pictures only, a series name used under two systems, a
// start that is not a date, and a period before the Earth.
ScaleTable namedScale()
{
    ScaleTable t;
    // Clearing first keeps StringGrid1 and ListBox1 in step, index for index, whatever a new
    // ScaleTable already holds; the lookups pair start i with row i.
    t.StringGrid1.clear();
    // Each call appends the start text to ListBox1 and a row with the same text in ColDate to
    // StringGrid1, so both lists always describe the same period at the same index.
    const auto add = [&](const QString& start, const QStringList& levels) {
        ScaleRow row = rowOf(levels);
        row[ColDate] = start;
        t.ListBox1 << start;
        t.StringGrid1 << row;
    };
    // -4600 lies below -4569, the lowest date resolveGoTo accepts, so "avant" resolves as
    // OutOfRange carrying -4600 rather than Found.
    add("-4600", {"Avant"});
    add("-541", {"Phanérozoïque", "Paléozoïque", "Cambrien"});
    add("-485,4", {"Phanérozoïque", "Paléozoïque", "Ordovicien", "Inférieur"});
    // Same levels as the row above. goToTargets expects one Ordovicien system and one Inférieur
    // series, both at -485,4, the older row of the run, never at -470.
    add("-470", {"Phanérozoïque", "Paléozoïque", "Ordovicien", "Inférieur"}); // pictures differ
    // A second Inférieur series, under another system. It must stay a separate target at -201,3,
    // which is why typing "inferieur" is Ambiguous.
    add("-201,3", {"Phanérozoïque", "Mésozoïque", "Jurassique", "Inférieur"});
    // Œnien exercises the ligature: the typed "oenien" must still find -145.
    add("-145", {"Phanérozoïque", "Mésozoïque", "Crétacé", "Œnien"});
    // "x" is not a date. The expected target list holds no "Illisible" series, while Crétacé stays
    // a single system at -145.
    add("x", {"Phanérozoïque", "Mésozoïque", "Crétacé", "Illisible"});
    return t;
}

EventTable namedEvents()
{
    EventTable e;
    // "abc" is unreadable and must not become a target. "-66" and "-66,0" are one date under two
    // texts; both stay targets, each labelled with its text as written.
    e.ListBox2 = {"-66", "-252", "abc", "-66,0"};
    e.ListBox3 = {"Extinction des dinosaures", "Grande extinction du Permien", "Date illisible", "Chicxulub"};
    return e;
}

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data builds a table whose rows the slot
// of the same name without the suffix reads through QFETCH and QTEST, running once per row.
class TestTime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // DigitsOfDate splits a date into sign, whole part, thousandths cut (not rounded) and a future
    // flag. Future is true only for rows above zero; zero itself is "+" but not future.
    void digits_data()
    {
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<qint64>("whole");
        QTest::addColumn<int>("thousandths");
        QTest::addColumn<bool>("future");
        QTest::newRow("0") << 0.0 << "+" << qint64(0) << 0 << false;
        QTest::newRow("0.25") << 0.25 << "+" << qint64(0) << 250 << true;
        // Between zero and -1 the sign still shows "-" while the whole part is 0.
        QTest::newRow("-0.5") << -0.5 << "-" << qint64(0) << 500 << false;
        QTest::newRow("-4569") << -4569.0 << "-" << qint64(4569) << 0 << false;
        QTest::newRow("+30") << 30.0 << "+" << qint64(30) << 0 << true;
        // 0.0099 is cut to 9 thousandths, not rounded to 10.
        QTest::newRow("-541.0099") << -541.0099 << "-" << qint64(541) << 9 << false;
        // The digits of the decimal, not of its 64-bit real a hair beside it.
        QTest::newRow("-5.332, stored a hair above") << -5.332 << "-" << qint64(5) << 332 << false;
        // The nearest double to 0.3 lies below it, yet 300 is expected, not 299.
        QTest::newRow("0.3, stored a hair below") << 0.3 << "+" << qint64(0) << 300 << true;
        QTest::newRow("-143.1, stored a hair above") << -143.1 << "-" << qint64(143) << 100 << false;
        // This literal is the same double as -0.99, so it gives 990 thousandths.
        QTest::newRow("-0.99 a few units above") << -0.98999999999999999 << "-" << qint64(0) << 990 << false;
        // Within rounding noise of a whole number the date counts as that number. It becomes 4569
        // and 0, not 4568 and 999.
        QTest::newRow("a hair short of -4569") << -4568.999999999999 << "-" << qint64(4569) << 0 << false;
        QTest::newRow("a hair short of 30") << 29.999999999999996 << "+" << qint64(30) << 0 << true;
        // Between two thousandths, still cut.
        QTest::newRow("-0.9995") << -0.9995 << "-" << qint64(0) << 999 << false;
        // -0.9999995 is half a millionth from -1. Like -0.9995, it is still cut to 999 rather than
        // carried to a whole 1.
        QTest::newRow("-0.9999995") << -0.9999995 << "-" << qint64(0) << 999 << false;
        QTest::newRow("-123.4559999") << -123.4559999 << "-" << qint64(123) << 455 << false;
        // Keeps the "-" sign with no visible digits, so the readout would be "-0,000".
        QTest::newRow("-0.0001") << -0.0001 << "-" << qint64(0) << 0 << false;
        // Whole parts beyond the int range must survive, hence qint64.
        QTest::newRow("far past the knobs") << -2.5e12 << "-" << qint64(2500000000000) << 0 << false;
        // The expected whole part is capped at 10^15 for a huge date.
        QTest::newRow("held") << 1e300 << "+" << qint64(1000000000000000) << 0 << true;
        // NaN is expected to give "-", zeros and not future.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "-" << qint64(0) << 0 << false;
    }
    void digits()
    {
        QFETCH(double, date);
        const DateDigits d = DigitsOfDate(date);
        QTEST(d.Signe, "sign");
        QTEST(d.Whole, "whole");
        QTEST(d.Thousandths, "thousandths");
        QTEST(d.Future, "future");
    }

    // The expected angles are the date limits 30 and -4569 times 2π, divided by 100 for the coarse
    // knob and multiplied by 100 for the fine one. For BtnRot2, 30 × 2π = 188.4955592153876.
    void knobLimits_data()
    {
        QTest::addColumn<int>("knob");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("min");
        QTest::addColumn<double>("dateAtMax");
        QTest::addColumn<double>("dateAtMin");
        // The coarse knob stops a hair past both ends, which the date grid
        // takes back to the limits themselves.
        QTest::newRow("BtnRot1") << int(TimeKnob::Coarse) << "1.884955592153876" << "-287.0787366850353"
                                 << 30.0 << -4569.0;
        QTest::newRow("BtnRot2") << int(TimeKnob::Middle) << "188.4955592153876" << "-28707.87366850353" << 30.0
                                 << -4569.0;
        QTest::newRow("BtnRot3") << int(TimeKnob::Fine) << "18849.55592153876" << "-2870787.366850353" << 30.0
                                 << -4569.0;
    }
    // The limits, and the dates a knob stopped at them stands for.
    void knobLimits()
    {
        QFETCH(int, knob);
        QFETCH(double, dateAtMax);
        QFETCH(double, dateAtMin);
        const TimeKnob k = TimeKnob(knob);
        // Comparing 16-significant-digit text makes every one of those digits count, with no fuzzy
        // tolerance.
        QTEST(QString::number(KnobAngleMax(k), 'g', 16), "max");
        QTEST(QString::number(KnobAngleMin(k), 'g', 16), "min");

        // A host whose callbacks do nothing, so KnobTurn can be pressed and dragged without a
        // window.
        struct Quiet : KnobTurnHost {
            void AngleDrawn(bool) override {}
            void Pressed(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
            void Released(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
            void AngleChanged() override {}
            void ShowError(const QString&) override {}
        } host;
        // One run from just under the upper limit, one from just over the lower limit.
        for (bool up : {true, false}) {
            KnobTurn turn(host);
            turn.Size = 80;
            // With both blocks set, the turn is held at the limits instead of passing them.
            turn.BlockMax = turn.BlockMin = true;
            turn.AngleMax = KnobAngleMax(k);
            turn.AngleMin = KnobAngleMin(k);
            // Starts 0.1 rad inside the limit. The drag is larger than that, so only the block
            // keeps the knob at the limit.
            turn.SetAngleBtn(up ? turn.AngleMax - 0.1 : turn.AngleMin + 0.1);
            turn.Press(Qt::LeftButton, {}, 70, 40);
            turn.Move({}, 70, up ? 60 : 20); // about 34 degrees
            // Reaching a blocked limit is expected to end the drag by itself, with no Release
            // call.
            QVERIFY(!turn.Dragging());
            // The date of the stopped knob must equal the limit exactly. The stop is a hair past,
            // and the date grid must take it back.
            const double date = DateOfKnob(k, turn.Tour(), turn.Angle());
            // On failure the 17-digit print shows how far the date drifted.
            QVERIFY2(date == (up ? dateAtMax : dateAtMin), qPrintable(QString::number(date, 'g', 17)));
        }
    }

    void knobAngles()
    {
        // Middle knob at zero turns and zero angle is the present.
        QCOMPARE(DateOfKnob(TimeKnob::Middle, 0, 0), 0.0);
        for (double date : {-541.0, -0.5, 0.25, 12.345}) {
            for (TimeKnob k : {TimeKnob::Coarse, TimeKnob::Middle, TimeKnob::Fine}) {
                const double a = KnobAngleOfDate(k, date);
                // trunc cuts toward zero, so a negative angle gives a negative tour and a
                // remainder of the same sign. For example, -1.2 turns gives tour -1 and a
                // remainder of -0.2 × 2π.
                const int tour = int(std::trunc(a / (2 * M_PI)));
                const double angle = a - tour * 2 * M_PI;
                QVERIFY(std::fabs(DateOfKnob(k, tour, angle) - date) < 1e-9);
            }
        }
        // On the fine knob one Ma is 100 turns, so -540 Ma is exactly -540 × 2π × 100.
        QCOMPARE(KnobAngleOfDate(TimeKnob::Fine, -540.0), -540.0 * 2 * M_PI * 100);
    }

    // Set to a decimal date, every knob stands for exactly that date, so
    // that a jump, a key step or a refresh from the fine knob never shows a
    // neighbour of it (-3500 read -3499,999). A date finer than the knobs
    // keep is reached at the nearest date after it, never a hair before
    // (which is in the period before a start).
    void knobsGiveBackTheDateAskedFor()
    {
        // Texts use the decimal comma, as DateFromText reads them. They cover both limits, zero,
        // the present's neighbours and dates with three decimals.
        QStringList texts = {"-125,77", "-445,2", "-1400", "-2800", "-7,246", "-56", "-241,464", "-443,1",
                             "-1000", "-65,5", "-4569", "30", "0", "-0,0042", "-3500", "-7,3", "-143,1",
                             "-123,456", "-0,99", "-0,03", "29,99", "-4568,999"};
        // Seeded so the 2000 extra dates are the same on every run.
        QRandomGenerator random(7);
        // The upper bound is exclusive, so the integers run from -4569000 to 30000. Dividing by
        // 1000 gives three-decimal dates from -4569 to 30, written with 'f', 3 and the point
        // turned into a comma.
        for (int i = 0; i < 2000; ++i)
            texts << QString::number(random.bounded(-4569000, 30001) / 1000.0, 'f', 3).replace('.', ',');
        // SplitAngle turns an absolute angle into tour and teta0. A false return becomes NaN,
        // which equals no date, so that case fails the check.
        const auto dateAt = [](TimeKnob k, double angle) {
            int tour = 0;
            double teta0 = 0;
            if (!SplitAngle(angle, tour, teta0))
                return std::numeric_limits<double>::quiet_NaN();
            return DateOfKnob(k, tour, teta0);
        };
        for (const QString& text : std::as_const(texts)) {
            const double date = DateFromText(text);
            for (TimeKnob k : {TimeKnob::Coarse, TimeKnob::Middle, TimeKnob::Fine}) {
                // Both KnobAngleReaching and KnobAngleOfDate must give back exactly the decimal
                // date on every knob.
                const double reached = dateAt(k, KnobAngleReaching(k, date));
                QVERIFY2(reached == date && dateAt(k, KnobAngleOfDate(k, date)) == date,
                         qPrintable(QString("%1, knob %2: %3").arg(text).arg(int(k)).arg(reached, 0, 'g', 17)));
            }
        }
        // These dates carry more digits than the knobs keep. The date reached may be equal or up
        // to 1e-9 later, never earlier.
        for (const double finer : {-1.0000000000003, -65.49999999999997, 12.3456789012}) {
            for (TimeKnob k : {TimeKnob::Coarse, TimeKnob::Middle, TimeKnob::Fine}) {
                const double reached = dateAt(k, KnobAngleReaching(k, finer));
                QVERIFY2(reached >= finer && reached - finer <= 1e-9,
                         qPrintable(QString("%1, knob %2: %3").arg(finer, 0, 'g', 17).arg(int(k)).arg(reached, 0, 'g', 17)));
            }
        }
    }

    // GaugeValue rounds halves to even (-2.5 to -2, -3.5 to -4, 0.5 to 0, 1.5 to 2), other values
    // to the nearest integer, and NaN to 0.
    void gauge()
    {
        QCOMPARE(GaugeValue(-2.5), -2);
        QCOMPARE(GaugeValue(-3.5), -4);
        QCOMPARE(GaugeValue(0.5), 0);
        QCOMPARE(GaugeValue(1.5), 2);
        QCOMPARE(GaugeValue(29.6), 30);
        QCOMPARE(GaugeValue(-4568.999999999999), -4569); // the slider holds it at -4550
        QCOMPARE(GaugeValue(std::numeric_limits<double>::quiet_NaN()), 0);
    }

    // The worked examples: value to its last digit, and the text shown.
    void calendar_data()
    {
        // Value 2 is 01 Janvier at midnight and each unit is one day. For -4550, 3.5178… is 1.5178
        // days later: day 2 plus 0.5178 × 24 = 12.43 h, giving 12h25:41. The present is held at
        // 366.999999 so it stays on 31 December.
        QTest::addColumn<double>("date");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("-4569") << -4569.0 << 2.0 << "01 Janvier 00h00:00";
        QTest::newRow("-4550") << -4550.0 << 3.517837597067192 << "02 Janvier 12h25:41";
        QTest::newRow("-4000") << -4000.0 << 47.455241722696435 << "15 Fevrier 10h55:32";
        QTest::newRow("-2500") << -2500.0 << 167.28452570168528 << "15 Juin 06h49:43";
        QTest::newRow("-541") << -541.0 << 323.78157057824467 << "18 Novembre 18h45:27";
        QTest::newRow("-66") << -66.0 << 361.7275105049245 << "26 Decembre 17h27:36";
        QTest::newRow("-1") << -1.0 << 366.9201128106807 << "31 Decembre 22h04:57";
        QTest::newRow("-0.01") << -0.01 << 366.9992001381068 << "31 Decembre 23h58:50";
        QTest::newRow("0") << 0.0 << 366.999999 << "31 Decembre 23h59:59";
        // 0.0000788861893 day × 86400 = 6.8 s, shown as 00:06, so seconds are cut, not rounded.
        QTest::newRow("0.001") << 0.001 << 367.0000788861893 << "01 Janvier 00h00:06 FUTUR";
        QTest::newRow("1") << 1.0 << 367.0798851893193 << "01 Janvier 01h55:02 FUTUR";
        QTest::newRow("30") << 30.0 << 369.3965846795798 << "03 Janvier 09h31:04 FUTUR";
    }
    // The value must match to the last bit. The " FUTUR" suffix is added here from DigitsOfDate,
    // not by FormatCalendarDate.
    void calendar()
    {
        QFETCH(double, date);
        QFETCH(double, value);
        const double v = CalendarValue(date);
        QVERIFY2(v == value, qPrintable(QString::number(v, 'g', 17)));
        QString text = FormatCalendarDate(v);
        if (DigitsOfDate(date).Future)
            text += " FUTUR";
        QTEST(text, "text");
    }

    // Edges: February has 28 days, the present never spills into January,
    // dates within one second share their text.
    void calendarEdges_data()
    {
        // -3830.4493 and -3830.4495 sit on either side of midnight on 1 March. The later one lands
        // on 28 February, which shows February has 28 days.
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 March") << -3830.4493 << "01 Mars 00h00:00";
        QTest::newRow("28 February") << -3830.4495 << "28 Fevrier 23h59:58";
        // Less than a second before the present, the text must not spill into January.
        QTest::newRow("-0.0001") << -0.0001 << "31 Decembre 23h59:59";
        // The coarse knob's stop, a hair above -4569, shows the first instant of the year.
        QTest::newRow("coarse knob's lower limit") << -4568.999999999999 << "01 Janvier 00h00:00";
    }
    void calendarEdges()
    {
        QFETCH(double, date);
        QTEST(FormatCalendarDate(CalendarValue(date)), "text");
    }

    // FormatCalendarDate throws std::runtime_error for a month list of 11 names, a value far past
    // the months, and NaN.
    void calendarFailures()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, FormatCalendarDate(2.0, MonthNames().mid(0, 11)));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, FormatCalendarDate(1e12));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, FormatCalendarDate(std::numeric_limits<double>::quiet_NaN()));
        // Before day 0 the time still counts from the day's midnight.
        QCOMPARE(FormatCalendarDate(-0.75), "29 Decembre 06h00:00");
    }

    // The months as the calendar has always written them: no accents.
    void monthNames()
    {
        QCOMPARE(MonthNames(), (QStringList{"Janvier", "Fevrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout",
                                            "Septembre", "Octobre", "Novembre", "Decembre"}));
    }

    // In English the calendar says the month in English and the time with
    // colons only; the readout of the date takes the decimal point. Back in
    // French, both are as before to the character.
    void calendarAndReadoutFollowTheLanguage()
    {
        // QUELMAR_BIN_DIR comes from the build and points at the compiled translation files.
        SetTranslationsFolder(QStringLiteral(QUELMAR_BIN_DIR "/translations/"));
        QVERIFY(UseLanguage(Language::English, QuelmarCatalogue));
        QCOMPARE(FormatCalendarDate(CalendarValue(0.0)), QStringLiteral("31 December 23:59:59"));
        QCOMPARE(MonthNames().at(1), QStringLiteral("February"));
        QCOMPARE(DateReadout(DigitsOfDate(-65.5)), QStringLiteral("-65.500 Ma"));
        // Qt Test runs slots in declaration order, and later slots expect French text. That is why
        // the language is set back here.
        QVERIFY(UseLanguage(Language::French, QuelmarCatalogue));
        QCOMPARE(FormatCalendarDate(CalendarValue(0.0)), QStringLiteral("31 Decembre 23h59:59"));
        QCOMPARE(DateReadout(DigitsOfDate(-65.5)), QStringLiteral("-65,500 Ma"));
    }

    void twoDigits()
    {
        // TwoDigits pads to at least two digits and never cuts: 123 stays 123.
        QCOMPARE(TwoDigits(0), "00");
        QCOMPARE(TwoDigits(9), "09");
        QCOMPARE(TwoDigits(10), "10");
        QCOMPARE(TwoDigits(123), "123");
    }

    // The lookup: equal starts, boundaries, before the first start, after
    // the last, unreadable texts; the halving search and the scan agree.
    void periodRow_data()
    {
        // Each expected row is the last row whose start is at or before the date. For -3000
        // against -4550 and -4000 that is row 1; for -541, with two equal starts, it is row 4, the
        // later one.
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<double>("date");
        QTest::addColumn<int>("row"); // -1: none
        const QStringList s = {"-4550", "-4000", "-2500", "-541", "-541", "-66", "-2,58"};
        QTest::newRow("empty table") << QStringList() << 0.0 << -1;
        QTest::newRow("before the first start") << s << -4560.0 << -1;
        QTest::newRow("on the first start") << s << -4550.0 << 0;
        QTest::newRow("inside") << s << -3000.0 << 1;
        QTest::newRow("on a start") << s << -2500.0 << 2;
        QTest::newRow("just before a start") << s << -2500.0000001 << 1;
        QTest::newRow("two rows with one start") << s << -541.0 << 4;
        QTest::newRow("comma in a start") << s << -2.58 << 6;
        QTest::newRow("future") << s << 30.0 << 6;
        QTest::newRow("NaN: the last row") << s << std::numeric_limits<double>::quiet_NaN() << 6;
        const QStringList u = {"abc", "0", "10"}; // "abc" reads as -1
        QTest::newRow("unreadable start is -1") << u << -0.5 << 0;
        QTest::newRow("unreadable, before") << u << -2.0 << -1;
        const QStringList unsorted = {"-100", "-300", "-200"};
        // Unsorted, -150 is met by both -300 and -200, and the later row 2 wins. For -250 only
        // -300 fits, giving row 1.
        QTest::newRow("unsorted, as the scan") << unsorted << -150.0 << 2;
        QTest::newRow("unsorted, the first fit") << unsorted << -250.0 << 1;
        QTest::newRow("unsorted, none") << unsorted << -350.0 << -1;
    }
    void periodRow()
    {
        QFETCH(QStringList, starts);
        QFETCH(double, date);
        QFETCH(int, row);
        // The plain scan and PeriodFinder must agree on every row, including none.
        const std::optional<int> scanned = ScanPeriodRow(starts, date);
        QCOMPARE(scanned.value_or(-1), row);
        PeriodFinder finder;
        QCOMPARE(finder.FindPeriodRow(starts, date).value_or(-1), row);
    }

    // 1500 sorted starts, with many duplicates from rounding and dividing by 1 to 4. Written with
    // 17 significant digits, each text reads back as the exact double.
    void periodFinderAgreesWithScan()
    {
        QRandomGenerator random(7);
        QList<double> values;
        for (int i = 0; i < 1500; ++i)
            values << std::round(random.bounded(4600.0) - 4570.0) / (random.bounded(4) + 1);
        std::sort(values.begin(), values.end());
        QStringList starts;
        for (double v : values)
            starts << QString::number(v, 'g', 17);
        PeriodFinder finder;
        for (int i = 0; i < 2000; ++i) {
            const double date = random.bounded(4620.0) - 4590.0;
            // Every tenth date is exactly a start, to test equal starts and boundaries.
            const double d = i % 10 == 0 ? values[i % values.size()] : date; // often exactly on a start
            QCOMPARE(finder.FindPeriodRow(starts, d), ScanPeriodRow(starts, d));
        }
    }

    // A new table, or a change to the list, is seen at the next lookup.
    void periodFinderFollowsTheTable()
    {
        // One finder is kept while the list is changed in place and replaced. Each change must
        // show in the next answer.
        QStringList starts = {"-100", "-50"};
        PeriodFinder finder;
        QCOMPARE(finder.FindPeriodRow(starts, -60).value_or(-1), 0);
        starts.insert(1, "-70");
        QCOMPARE(finder.FindPeriodRow(starts, -60).value_or(-1), 1);
        starts[0] = "-65";
        // -65, -70, -50 is unsorted. Only -70 is at or before -68, so row 1.
        QCOMPARE(finder.FindPeriodRow(starts, -68).value_or(-1), 1); // now unsorted: the scan's answer
        QCOMPARE(ScanPeriodRow(starts, -68).value_or(-1), 1);
        starts = QStringList{"-200"};
        QCOMPARE(finder.FindPeriodRow(starts, -60).value_or(-1), 0);
    }

    // Each level gets its label (EON, ERE, SYSTEME, SERIE, ETAGE) after a space. Lines are joined
    // by \r, and empty levels are dropped with no trailing \r.
    void periodText_data()
    {
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<QString>("text");
        QTest::newRow("five levels") << QStringList{"Phanérozoïque", "Cénozoïque", "Néogène", "Miocène", "Tortonien"}
                                     << " EON : Phanérozoïque\r ERE : Cénozoïque\r SYSTEME : Néogène\r"
                                        " SERIE : Miocène\r ETAGE : Tortonien";
        QTest::newRow("no series nor stage") << QStringList{"A", "B", "C", "", ""}
                                             << " EON : A\r ERE : B\r SYSTEME : C";
        QTest::newRow("eon and era") << QStringList{"A", "B"} << " EON : A\r ERE : B";
        QTest::newRow("a gap") << QStringList{"A", "", "C"} << " EON : A\r SYSTEME : C";
        QTest::newRow("stage alone") << QStringList{"", "", "", "", "E"} << " ETAGE : E";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void periodText()
    {
        QFETCH(QStringList, levels);
        ScaleRow row = rowOf(levels);
        // A non-level column that is set must add no line.
        row[ColCouleur] = "123"; // other columns are not lines
        QTEST(PeriodText(row), "text");
    }

    void colour()
    {
        // The integer's lowest byte is red, the next green, the highest blue. 65280 is 0xFF00 and
        // gives green. "$0080FF" is the same layout in hex: blue 00, green 80, red FF.
        QCOMPARE(PeriodColour("255"), QColor(255, 0, 0));
        QCOMPARE(PeriodColour("65280"), QColor(0, 255, 0));
        QCOMPARE(PeriodColour("16711680"), QColor(0, 0, 255));
        QCOMPARE(PeriodColour("$0080FF"), QColor(255, 128, 0));
        // Empty text means no colour, while unreadable or fractional text gives white.
        QCOMPARE(PeriodColour(""), std::nullopt);
        QCOMPARE(PeriodColour("rouge"), QColor(Qt::white));
        QCOMPARE(PeriodColour("12.5"), QColor(Qt::white));
    }

    void colourOfText()
    {
        QCOMPARE(ColourOfText("255"), QColor(255, 0, 0));
        // A leading space and a 0x prefix are accepted. Unlike PeriodColour, unreadable text gives
        // no colour instead of white.
        QCOMPARE(ColourOfText(" 0x0000FF"), QColor(255, 0, 0));
        QCOMPARE(ColourOfText(""), std::nullopt);
        QCOMPARE(ColourOfText("rouge"), std::nullopt);
    }

    void dateReadout_data()
    {
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("text");
        // Always a sign, three decimals after a comma, then " Ma". The present reads "+0,000 Ma".
        QTest::newRow("-65.5") << -65.5 << "-65,500 Ma";
        QTest::newRow("present") << 0.0 << "+0,000 Ma";
        QTest::newRow("future") << 12.25 << "+12,250 Ma";
        QTest::newRow("formation") << -4569.0 << "-4569,000 Ma";
    }
    void dateReadout()
    {
        QFETCH(double, date);
        QTEST(DateReadout(DigitsOfDate(date)), "text");
    }

    void timeKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // -1 marks a key with no command. knob and turns are read only for Turn rows.
        QTest::addColumn<int>("kind"); // -1: no command
        QTest::addColumn<int>("knob");
        QTest::addColumn<int>("turns");
        const int turn = TimeKeyCommand::Turn;
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << turn << int(TimeKnob::Fine) << 1;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << turn << int(TimeKnob::Fine) << -1;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << turn << int(TimeKnob::Middle) << 1;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << turn << int(TimeKnob::Middle) << -1;
        // Ctrl moves Page Up and Page Down to the coarse knob but turns the arrows into period
        // steps. The keypad flag changes nothing.
        QTest::newRow("Ctrl+Page Up") << int(Qt::Key_PageUp) << ctrl << turn << int(TimeKnob::Coarse) << 1;
        QTest::newRow("Ctrl+Page Down") << int(Qt::Key_PageDown) << ctrl << turn << int(TimeKnob::Coarse) << -1;
        QTest::newRow("keypad Right") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << turn << int(TimeKnob::Fine) << 1;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << int(TimeKeyCommand::Present) << 0 << 0;
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << int(TimeKeyCommand::PreviousPeriod) << 0 << 0;
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << int(TimeKeyCommand::NextPeriod) << 0 << 0;
        // Shift+Right, Ctrl+Home and Up give no command at all.
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << -1 << 0 << 0;
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << ctrl << -1 << 0 << 0;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << -1 << 0 << 0;
    }
    void timeKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, kind);
        const std::optional<TimeKeyCommand> c = TimeKeyCommandOf(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(c.has_value(), kind >= 0);
        if (!c)
            return;
        QCOMPARE(int(c->kind), kind);
        if (c->kind == TimeKeyCommand::Turn) {
            QTEST(int(c->knob), "knob");
            QTEST(c->turns, "turns");
        }
    }

    // The start just before or after a date: unsorted starts, unreadable
    // ones and ones out of the knobs' reach skipped, a date a hair off a
    // start counted as on it.
    void periodSteps_data()
    {
        // The starts below mix a comma and a point, a plus sign and unreadable "abc". "-4600" and
        // "+40" lie outside -4569 to 30 and are skipped.
        QTest::addColumn<double>("date");
        QTest::addColumn<double>("previous"); // NaN: none
        QTest::addColumn<double>("next");
        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("inside") << -100.0 << -145.0 << -66.0;
        QTest::newRow("on a start") << -66.0 << -145.0 << -2.58;
        // A hair below -66 counts as on -66. Previous is then -145 and next -2.58, not -66 itself.
        QTest::newRow("a hair below a start") << -66.00000000000001 << -145.0 << -2.58;
        QTest::newRow("a hair above a start") << -65.99999999999999 << -145.0 << -2.58;
        QTest::newRow("at the present") << 0.0 << -2.58 << 30.0;
        // +40 is out of reach, so from 30 there is no next start.
        QTest::newRow("at the last start") << 30.0 << 0.0 << none;
        // -4600 is out of reach, so from -4569 there is no previous start.
        QTest::newRow("at the first start in reach") << -4569.0 << none << -145.0;
    }
    void periodSteps()
    {
        QFETCH(double, date);
        QFETCH(double, previous);
        QFETCH(double, next);
        // Deliberately unsorted; the steps must not rely on order.
        const QStringList starts = {"-66,0", "-4600", "-145", "abc", "30", "-2.58", "+40", "0", "-4569"};
        const std::optional<double> p = PreviousPeriodStart(starts, date);
        const std::optional<double> n = NextPeriodStart(starts, date);
        QCOMPARE(p.has_value(), !std::isnan(previous));
        QCOMPARE(n.has_value(), !std::isnan(next));
        if (p)
            QCOMPARE(*p, previous);
        if (n)
            QCOMPARE(*n, next);
    }

    void fold_data()
    {
        // FoldForSearch lowercases, drops accents, the diaeresis and the cedilla, and writes Œ as
        // "oe".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents and case") << "Crétacé" << "cretace";
        QTest::newRow("diaeresis") << "Phanérozoïque" << "phanerozoique";
        QTest::newRow("capital with accent") << "Éoarchéen" << "eoarcheen";
        QTest::newRow("ligature") << "Œnien" << "oenien";
        QTest::newRow("cedilla") << "Français" << "francais";
    }
    void fold()
    {
        QFETCH(QString, text);
        QTEST(FoldForSearch(text), "folded");
    }

    // One target per period and level, runs merged to their oldest row, a
    // series name kept apart under two systems; unreadable dates left out.
    void goToTargets()
    {
        // Expected order: eons, eras, systems, series, then events, each in row order. The label
        // shows the start text as written, so "-66,0" keeps its comma.
        const QList<GoToTarget> t = GoToTargets(namedScale(), namedEvents());
        QStringList listed;
        for (const GoToTarget& g : t)
            listed << GoToLabel(g);
        QCOMPARE(listed, (QStringList{
                             "Avant (éon, -4600 Ma)", "Phanérozoïque (éon, -541 Ma)",
                             "Paléozoïque (ère, -541 Ma)", "Mésozoïque (ère, -201,3 Ma)",
                             "Cambrien (système, -541 Ma)", "Ordovicien (système, -485,4 Ma)",
                             "Jurassique (système, -201,3 Ma)", "Crétacé (système, -145 Ma)",
                             "Inférieur (série, -485,4 Ma)", "Inférieur (série, -201,3 Ma)", "Œnien (série, -145 Ma)",
                             "Extinction des dinosaures (événement, -66 Ma)",
                             "Grande extinction du Permien (événement, -252 Ma)", "Chicxulub (événement, -66,0 Ma)",
                         }));
    }

    // What "Aller à..." makes of a typed text.
    void resolveGoTo_data()
    {
        // Found and OutOfRange carry a date. The date column is ignored for the other statuses.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("date");
        const int found = GoToAnswer::Found;
        QTest::newRow("decimal comma") << "-65,5" << found << -65.5;
        QTest::newRow("decimal point") << "-65.5" << found << -65.5;
        QTest::newRow("zero") << "0" << found << 0.0;
        QTest::newRow("plus sign") << "+12" << found << 12.0;
        QTest::newRow("spaces around") << "  -1  " << found << -1.0;
        // Both limits are inclusive; -4570 and 30,5 just past them are OutOfRange.
        QTest::newRow("the upper end") << "30" << found << 30.0;
        QTest::newRow("the lower end") << "-4569" << found << -4569.0;
        QTest::newRow("name without accents") << "cretace" << found << -145.0;
        QTest::newRow("name in capitals") << "JURASSIQUE" << found << -201.3;
        QTest::newRow("name with accents") << "Crétacé" << found << -145.0;
        QTest::newRow("ligature typed out") << "oenien" << found << -145.0;
        QTest::newRow("a run: its oldest row") << "Ordovicien" << found << -485.4;
        QTest::newRow("eon") << "phanerozoique" << found << -541.0;
        // A fragment counts as Found when it falls in a single name. "extinction" lies in two and
        // is Ambiguous.
        QTest::newRow("part of one name only") << "dinosaure" << found << -66.0;
        QTest::newRow("event text") << "Grande extinction du Permien" << found << -252.0;
        QTest::newRow("empty") << "  " << int(GoToAnswer::Empty) << 0.0;
        QTest::newRow("unknown") << "Dévonien" << int(GoToAnswer::Unknown) << 0.0;
        QTest::newRow("date too old") << "-4570" << int(GoToAnswer::OutOfRange) << -4570.0;
        QTest::newRow("date too far") << "30,5" << int(GoToAnswer::OutOfRange) << 30.5;
        QTest::newRow("period before the Earth") << "avant" << int(GoToAnswer::OutOfRange) << -4600.0;
        QTest::newRow("one name, two periods") << "inferieur" << int(GoToAnswer::Ambiguous) << 0.0;
        QTest::newRow("part of several names") << "extinction" << int(GoToAnswer::Ambiguous) << 0.0;
        // Two commas make it no date, and it matches no name.
        QTest::newRow("not a date, not a name") << "1,2,3" << int(GoToAnswer::Unknown) << 0.0;
    }
    void resolveGoTo()
    {
        QFETCH(QString, typed);
        QFETCH(int, status);
        QFETCH(double, date);
        // Targets are rebuilt for every row from the same scale and events.
        const GoToAnswer a = ResolveGoTo(GoToTargets(namedScale(), namedEvents()), typed);
        QCOMPARE(int(a.status), status);
        if (a.status == GoToAnswer::Found || a.status == GoToAnswer::OutOfRange)
            QCOMPARE(a.date, date);
    }

    // The list under the text box: the name itself first, then names that
    // begin with the text, then names that hold it; periods before events.
    void matchOrder()
    {
        const QList<GoToTarget> t = GoToTargets(namedScale(), namedEvents());
        QStringList names;
        // All three names hold the folded text. They come in target order: the eon, then the eras.
        for (int i : MatchGoToTargets(t, u"ozoique"))
            names << t[i].name;
        QCOMPARE(names, (QStringList{"Phanérozoïque", "Paléozoïque", "Mésozoïque"}));
        names.clear();
        for (int i : MatchGoToTargets(t, u"c"))
            names << t[i].name;
        // Names that begin with "c" come first, periods before the event.
        QCOMPARE(names.mid(0, 3), (QStringList{"Cambrien", "Crétacé", "Chicxulub"}));
        // Empty text lists nothing rather than everything.
        QVERIFY(MatchGoToTargets(t, u"").isEmpty());
    }

    void fit_data()
    {
        // The frame is 316 by 176 with a margin of 2. A larger picture is scaled down to fit and
        // centred. For 632 by 176, half size is 316 by 88, and y = 2 + (176 - 88) / 2 = 46.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("stretched");
        QTest::newRow("632 x 176") << QSize(632, 176) << QRect(2, 46, 316, 88) << true;
        // Smaller in both ways: natural size, x = 2 + (316 - 100) / 2 = 110, y = 2 + (176 - 50) /
        // 2 = 65. A picture exactly the frame's size is still reported as stretched.
        QTest::newRow("smaller: natural size, centred") << QSize(100, 50) << QRect(110, 65, 100, 50) << false;
        QTest::newRow("exactly the frame") << QSize(316, 176) << QRect(2, 2, 316, 176) << true;
        // Height limits: 176 / 400 = 0.44 gives a width of 44, and x = 2 + (316 - 44) / 2 = 138.
        QTest::newRow("tall") << QSize(100, 400) << QRect(138, 2, 44, 176) << true;
        QTest::newRow("87.5 rounds to 88") << QSize(632, 175) << QRect(2, 46, 316, 88) << true;
        // 173 halves to 86.5, rounded to the even 86, so y = 2 + (176 - 86) / 2 = 47.
        QTest::newRow("86.5 rounds to 86") << QSize(632, 173) << QRect(2, 47, 316, 86) << true;
        // The width 0.176 rounds to 0, centred at x = 2 + 316 / 2 = 160.
        QTest::newRow("one pixel wide, too tall") << QSize(1, 1000) << QRect(160, 2, 0, 176) << true;
    }
    void fit()
    {
        QFETCH(QSize, picture);
        const PictureFit f = FitPicture(picture, QSize(316, 176), 2);
        QTEST(f.Geometry, "geometry");
        QTEST(f.Stretched, "stretched");
    }
};

// Builds a main that runs every slot under a QCoreApplication, with no window.
QTEST_GUILESS_MAIN(TestTime)
#include "tst_time.moc"
