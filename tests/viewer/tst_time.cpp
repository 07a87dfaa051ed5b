// The date's displays, the calendar-year text and the period lookup, to the
// last digit.
#include "viewer/time/Calendar.h"
#include "viewer/time/DateDigits.h"
#include "viewer/time/KnobDate.h"
#include "viewer/knob/KnobTurn.h"
#include "viewer/time/PeriodFinder.h"
#include "viewer/time/PeriodPanels.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

const QStringList Months = {"Janvier", "Fevrier", "Mars", "Avril", "Mai", "Juin",
                            "Juillet", "Aout", "Septembre", "Octobre", "Novembre", "Decembre"};

ScaleRow rowOf(const QStringList& levels)
{
    ScaleRow row;
    for (int i = 0; i < levels.size(); ++i)
        row[size_t(ColEon + i)] = levels[i];
    return row;
}

} // namespace

class TestTime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void digits_data()
    {
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<qint64>("whole");
        QTest::addColumn<int>("thousandths");
        QTest::addColumn<bool>("future");
        QTest::newRow("0") << 0.0 << "+" << qint64(0) << 0 << false;
        QTest::newRow("0.25") << 0.25 << "+" << qint64(0) << 250 << true;
        QTest::newRow("-0.5") << -0.5 << "-" << qint64(0) << 500 << false;
        QTest::newRow("-4569") << -4569.0 << "-" << qint64(4569) << 0 << false;
        QTest::newRow("+30") << 30.0 << "+" << qint64(30) << 0 << true;
        QTest::newRow("-541.0099") << -541.0099 << "-" << qint64(541) << 9 << false;
        QTest::newRow("-5.332, stored a hair above") << -5.332 << "-" << qint64(5) << 331 << false;
        QTest::newRow("0.3, stored a hair below") << 0.3 << "+" << qint64(0) << 299 << true;
        QTest::newRow("lower limit of the coarse knob") << -4568.999999999999 << "-" << qint64(4568) << 999 << false;
        QTest::newRow("29.999999999999996") << 29.999999999999996 << "+" << qint64(29) << 999 << true;
        QTest::newRow("-0.0001") << -0.0001 << "-" << qint64(0) << 0 << false;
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

    void knobLimits_data()
    {
        QTest::addColumn<int>("knob");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("min");
        QTest::addColumn<double>("dateAtMax");
        QTest::addColumn<double>("dateAtMin");
        // The coarse knob stops a hair past both ends; it still shows +0030,000.
        QTest::newRow("BtnRot1") << int(TimeKnob::Coarse) << "1.884955592153876" << "-287.0787366850353"
                                 << 30.000000000000004 << -4568.999999999999;
        QTest::newRow("BtnRot2") << int(TimeKnob::Middle) << "188.4955592153876" << "-28707.87366850353" << 30.0
                                 << -4569.0;
        QTest::newRow("BtnRot3") << int(TimeKnob::Fine) << "18849.55592153876" << "-2870787.366850353" << 30.0
                                 << -4569.0;
    }
    // The limits, and the dates a knob stopped at them stands for: the
    // coarse knob's lower limit is a hair after -4569.
    void knobLimits()
    {
        QFETCH(int, knob);
        QFETCH(double, dateAtMax);
        QFETCH(double, dateAtMin);
        const TimeKnob k = TimeKnob(knob);
        QTEST(QString::number(KnobAngleMax(k), 'g', 16), "max");
        QTEST(QString::number(KnobAngleMin(k), 'g', 16), "min");

        struct Quiet : KnobTurnHost {
            void AngleDrawn(bool) override {}
            void Pressed(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
            void Released(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
            void AngleChanged() override {}
            void ShowError(const QString&) override {}
        } host;
        for (bool up : {true, false}) {
            KnobTurn turn(host);
            turn.Size = 80;
            turn.BlockMax = turn.BlockMin = true;
            turn.AngleMax = KnobAngleMax(k);
            turn.AngleMin = KnobAngleMin(k);
            turn.SetAngleBtn(up ? turn.AngleMax - 0.1 : turn.AngleMin + 0.1);
            turn.Press(Qt::LeftButton, {}, 70, 40);
            turn.Move({}, 70, up ? 60 : 20); // about 34 degrees
            QVERIFY(!turn.Dragging());
            const double date = DateOfKnob(k, turn.Tour(), turn.Angle());
            QVERIFY2(date == (up ? dateAtMax : dateAtMin), qPrintable(QString::number(date, 'g', 17)));
        }
    }

    void knobAngles()
    {
        QCOMPARE(DateOfKnob(TimeKnob::Middle, 0, 0), 0.0);
        for (double date : {-541.0, -0.5, 0.25, 12.345}) {
            for (TimeKnob k : {TimeKnob::Coarse, TimeKnob::Middle, TimeKnob::Fine}) {
                const double a = KnobAngleOfDate(k, date);
                const int tour = int(std::trunc(a / (2 * M_PI)));
                const double angle = a - tour * 2 * M_PI;
                QVERIFY(std::fabs(DateOfKnob(k, tour, angle) - date) < 1e-9);
            }
        }
        QCOMPARE(KnobAngleOfDate(TimeKnob::Fine, -540.0), -540.0 * 2 * M_PI * 100);
    }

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
        QTest::newRow("0.001") << 0.001 << 367.0000788861893 << "01 Janvier 00h00:06 FUTUR";
        QTest::newRow("1") << 1.0 << 367.0798851893193 << "01 Janvier 01h55:02 FUTUR";
        QTest::newRow("30") << 30.0 << 369.3965846795798 << "03 Janvier 09h31:04 FUTUR";
    }
    void calendar()
    {
        QFETCH(double, date);
        QFETCH(double, value);
        const double v = CalendarValue(date);
        QVERIFY2(v == value, qPrintable(QString::number(v, 'g', 17)));
        QString text = FormatCalendarDate(v, Months);
        if (DigitsOfDate(date).Future)
            text += " FUTUR";
        QTEST(text, "text");
    }

    // Edges: February has 28 days, the present never spills into January,
    // dates within one second share their text.
    void calendarEdges_data()
    {
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 March") << -3830.4493 << "01 Mars 00h00:00";
        QTest::newRow("28 February") << -3830.4495 << "28 Fevrier 23h59:58";
        QTest::newRow("-0.0001") << -0.0001 << "31 Decembre 23h59:59";
        QTest::newRow("coarse knob's lower limit") << -4568.999999999999 << "01 Janvier 00h00:00";
    }
    void calendarEdges()
    {
        QFETCH(double, date);
        QTEST(FormatCalendarDate(CalendarValue(date), Months), "text");
    }

    void calendarFailures()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, FormatCalendarDate(2.0, Months.mid(0, 11)));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, FormatCalendarDate(1e12, Months));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 FormatCalendarDate(std::numeric_limits<double>::quiet_NaN(), Months));
        // Before day 0 the time still counts from the day's midnight.
        QCOMPARE(FormatCalendarDate(-0.75, Months), "29 Decembre 06h00:00");
    }

    void twoDigits()
    {
        QCOMPARE(TwoDigits(0), "00");
        QCOMPARE(TwoDigits(9), "09");
        QCOMPARE(TwoDigits(10), "10");
        QCOMPARE(TwoDigits(123), "123");
    }

    // The lookup: equal starts, boundaries, before the first start, after
    // the last, unreadable texts; the halving search and the scan agree.
    void periodRow_data()
    {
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
        QTest::newRow("unsorted, as the scan") << unsorted << -150.0 << 2;
        QTest::newRow("unsorted, the first fit") << unsorted << -250.0 << 1;
        QTest::newRow("unsorted, none") << unsorted << -350.0 << -1;
    }
    void periodRow()
    {
        QFETCH(QStringList, starts);
        QFETCH(double, date);
        QFETCH(int, row);
        const std::optional<int> scanned = ScanPeriodRow(starts, date);
        QCOMPARE(scanned.value_or(-1), row);
        PeriodFinder finder;
        QCOMPARE(finder.FindPeriodRow(starts, date).value_or(-1), row);
    }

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
            const double d = i % 10 == 0 ? values[i % values.size()] : date; // often exactly on a start
            QCOMPARE(finder.FindPeriodRow(starts, d), ScanPeriodRow(starts, d));
        }
    }

    // A new table, or a change to the list, is seen at the next lookup.
    void periodFinderFollowsTheTable()
    {
        QStringList starts = {"-100", "-50"};
        PeriodFinder finder;
        QCOMPARE(finder.FindPeriodRow(starts, -60).value_or(-1), 0);
        starts.insert(1, "-70");
        QCOMPARE(finder.FindPeriodRow(starts, -60).value_or(-1), 1);
        starts[0] = "-65";
        QCOMPARE(finder.FindPeriodRow(starts, -68).value_or(-1), 1); // now unsorted: the scan's answer
        QCOMPARE(ScanPeriodRow(starts, -68).value_or(-1), 1);
        starts = QStringList{"-200"};
        QCOMPARE(finder.FindPeriodRow(starts, -60).value_or(-1), 0);
    }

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
        row[ColCouleur] = "123"; // other columns are not lines
        QTEST(PeriodText(row), "text");
    }

    void colour()
    {
        QCOMPARE(PeriodColour("255"), QColor(255, 0, 0));
        QCOMPARE(PeriodColour("65280"), QColor(0, 255, 0));
        QCOMPARE(PeriodColour("16711680"), QColor(0, 0, 255));
        QCOMPARE(PeriodColour("$0080FF"), QColor(255, 128, 0));
        QCOMPARE(PeriodColour(""), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(PeriodColourError, PeriodColour("rouge"));
        QVERIFY_THROWS_EXCEPTION(PeriodColourError, PeriodColour("12.5"));
    }

    void fit_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("stretched");
        QTest::newRow("632 x 176") << QSize(632, 176) << QRect(2, 46, 316, 88) << true;
        QTest::newRow("smaller: natural size, centred") << QSize(100, 50) << QRect(110, 65, 100, 50) << false;
        QTest::newRow("exactly the frame") << QSize(316, 176) << QRect(2, 2, 316, 176) << true;
        QTest::newRow("tall") << QSize(100, 400) << QRect(138, 2, 44, 176) << true;
        QTest::newRow("87.5 rounds to 88") << QSize(632, 175) << QRect(2, 46, 316, 88) << true;
        QTest::newRow("86.5 rounds to 86") << QSize(632, 173) << QRect(2, 47, 316, 86) << true;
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

QTEST_GUILESS_MAIN(TestTime)
#include "tst_time.moc"
