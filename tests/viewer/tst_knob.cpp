// The knob's turning logic driven by sequences of pointer positions, and the
// placement of its diode and caption.
#include "viewer/knob/KnobGeometry.h"
#include "viewer/knob/KnobTurn.h"

#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

constexpr double TwoPi = 2 * M_PI;

// Records the host calls in order, with the knob's state at each
// OnAngleChange.
class Recorder : public KnobTurnHost {
public:
    KnobTurn* knob = nullptr;
    QStringList log;
    QList<double> totalsAtChange;

    void AngleDrawn(bool now) override { log << (now ? "draw now" : "draw"); }
    void Pressed(Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) override
    {
        log << QString("down %1 %2,%3").arg(int(b)).arg(x).arg(y);
    }
    void Released(Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) override
    {
        log << QString("up %1 %2,%3").arg(int(b)).arg(x).arg(y);
    }
    void AngleChanged() override
    {
        log << "change";
        totalsAtChange << knob->TotalAngle();
    }
    void ShowError(const QString& message) override { log << "error " + message; }
};

struct Knob {
    Recorder host;
    KnobTurn turn{host};
    explicit Knob(int size = 80)
    {
        host.knob = &turn;
        turn.Size = size;
    }
    void clear()
    {
        host.log.clear();
        host.totalsAtChange.clear();
    }
};

// The pixel at `degrees` clockwise from 3 o'clock, 30 pixels from the centre
// of an 80-pixel knob.
QPoint at(double degrees, double radius = 30)
{
    const double a = degrees * M_PI / 180;
    return {40 + int(std::lround(radius * std::cos(a))), 40 + int(std::lround(radius * std::sin(a)))};
}

// The pointer angle of a pixel, as the knob measures it.
double pointerAngle(QPoint p) { return std::atan2(p.y() - 40.0, p.x() - 40.0); }

void press(Knob& k, QPoint p, Qt::MouseButton b = Qt::LeftButton) { k.turn.Press(b, {}, p.x(), p.y()); }
void move(Knob& k, QPoint p) { k.turn.Move({}, p.x(), p.y()); }

// Moves the pointer from `from` degrees by `by` degrees in 5-degree steps.
void sweep(Knob& k, double from, double by)
{
    const int steps = int(std::fabs(by) / 5);
    for (int i = 1; i <= steps; ++i)
        move(k, at(from + by * i / steps));
}

double wrapped(double a)
{
    a = std::fmod(a, TwoPi);
    return a < 0 ? a + TwoPi : a;
}

} // namespace

class TestKnob : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setAngleSplitsTurns_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("tour");
        QTest::addColumn<double>("angle");
        QTest::newRow("7") << 7.0 << 1 << 7 - TwoPi;
        QTest::newRow("-7") << -7.0 << -1 << -(7 - TwoPi);
        QTest::newRow("0.5") << 0.5 << 0 << 0.5;
        QTest::newRow("-0.5") << -0.5 << 0 << -0.5;
        // 60 pi worked out in extended precision, as the main window's limit
        QTest::newRow("60 pi") << 188.4955592153876 << 30 << 0.0;
    }
    void setAngleSplitsTurns()
    {
        QFETCH(double, x);
        QFETCH(int, tour);
        QFETCH(double, angle);
        Knob k;
        k.turn.SetAngleBtn(x);
        QCOMPARE(k.turn.Tour(), tour);
        QVERIFY(std::fabs(k.turn.Angle() - angle) < 1e-12);
        QCOMPARE(k.turn.Angle(), k.turn.Teta0());
        QCOMPARE(k.host.log, QStringList{"draw"}); // nothing fired
    }

    // Whole circles of the pointer, both ways, counting both ways: the pointer
    // back on the pixel of the press leaves the knob whole turns further
    // (Tour) at the angle it had at the press (Angle), wherever the press,
    // above the centre or below it. Where the total angle changes its sign
    // the angle within the turn takes that sign, as SetAngleBtn gives it.
    void fullCircle_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("horaire");
        QTest::addColumn<double>("by");
        QTest::addColumn<int>("tour");
        QTest::addColumn<double>("angle");
        const double a7 = 7 - TwoPi;
        QTest::newRow("0, clockwise") << 0.0 << true << 360.0 << 1 << 0.0;
        QTest::newRow("0, counterclockwise") << 0.0 << true << -360.0 << -1 << 0.0;
        QTest::newRow("0, clockwise, not Horaire") << 0.0 << false << 360.0 << -1 << 0.0;
        QTest::newRow("0, counterclockwise, not Horaire") << 0.0 << false << -360.0 << 1 << 0.0;
        QTest::newRow("0, two turns clockwise") << 0.0 << true << 720.0 << 2 << 0.0;
        QTest::newRow("0, two turns counterclockwise") << 0.0 << true << -720.0 << -2 << 0.0;
        QTest::newRow("1, clockwise") << 1.0 << true << 360.0 << 1 << 1.0;
        QTest::newRow("1, counterclockwise") << 1.0 << true << -360.0 << 0 << 1 - TwoPi;
        QTest::newRow("1, two turns counterclockwise") << 1.0 << true << -720.0 << -1 << 1 - TwoPi;
        QTest::newRow("-2, clockwise") << -2.0 << true << 360.0 << 0 << TwoPi - 2;
        QTest::newRow("-2, counterclockwise") << -2.0 << true << -360.0 << -1 << -2.0;
        QTest::newRow("7, clockwise") << 7.0 << true << 360.0 << 2 << a7;
        QTest::newRow("7, counterclockwise") << 7.0 << true << -360.0 << 0 << a7;
        QTest::newRow("-7, clockwise") << -7.0 << true << 360.0 << 0 << -a7;
        QTest::newRow("-7, counterclockwise") << -7.0 << true << -360.0 << -2 << -a7;
        QTest::newRow("-7, clockwise, not Horaire") << -7.0 << false << 360.0 << -2 << -a7;
        QTest::newRow("0.001, counterclockwise") << 0.001 << true << -360.0 << 0 << 0.001 - TwoPi;
    }
    void fullCircle()
    {
        QFETCH(double, start);
        QFETCH(bool, horaire);
        QFETCH(double, by);
        QFETCH(int, tour);
        QFETCH(double, angle);
        // Away from the centre column, where moves are ignored.
        for (double from : {30.0, -60.0, -135.0, 100.0, 200.0, -10.0}) {
            Knob k;
            k.turn.Horaire = horaire;
            k.turn.SetAngleBtn(start);
            const double angle0 = k.turn.Angle();
            press(k, at(from));

            // Halfway, the diode has followed the pointer by the same angle.
            sweep(k, from, by / 4);
            const double followed = k.turn.DrawnAngle() - (horaire ? angle0 : -angle0);
            const double pointer = pointerAngle(at(from + by / 4)) - pointerAngle(at(from));
            QVERIFY(std::fabs(std::remainder(followed - pointer, TwoPi)) < 1e-9);
            sweep(k, from + by / 4, by * 3 / 4);

            const QString state = QString("from %1: Tour %2, Angle %3")
                                      .arg(from)
                                      .arg(k.turn.Tour())
                                      .arg(k.turn.Angle(), 0, 'g', 17);
            QVERIFY2(k.turn.Tour() == tour, qPrintable(state));
            QVERIFY2(std::fabs(k.turn.Angle() - angle) < 1e-9, qPrintable(state));
            QVERIFY(k.turn.Dragging());
        }
    }

    // A press anywhere takes a reference and does not move the knob.
    void pressDoesNotTurn()
    {
        for (double degrees : {0.0, 45.0, 135.0, 200.0, 290.0}) {
            Knob k;
            k.turn.SetAngleBtn(2.5);
            k.clear();
            const QPoint p = at(degrees);
            press(k, p, Qt::RightButton);
            QCOMPARE(k.host.log, QStringList{QString("down %1 %2,%3").arg(int(Qt::RightButton)).arg(p.x()).arg(p.y())});
            QCOMPARE(k.turn.Tour(), 0);
            QCOMPARE(k.turn.Angle(), 2.5);
            QVERIFY(k.turn.Dragging());
            // The first move to the same pixel leaves the angle where it was.
            move(k, p);
            QVERIFY(std::fabs(k.turn.TotalAngle() - 2.5) < 1e-12);
        }
    }

    // Any button turns it: a right-button drag behaves as a left one.
    void rightButtonTurns()
    {
        Knob left, right;
        press(left, at(10), Qt::LeftButton);
        press(right, at(10), Qt::RightButton);
        sweep(left, 10, 100);
        sweep(right, 10, 100);
        QCOMPARE(right.turn.TotalAngle(), left.turn.TotalAngle());
        QVERIFY(left.turn.TotalAngle() > 1.5);
    }

    // After SetAngleBtn(-7), Teta0 is negative; a small clockwise step goes
    // on from -7, not from a turn lower.
    void negativeTeta0()
    {
        Knob k;
        k.turn.SetAngleBtn(-7);
        QCOMPARE(k.turn.Tour(), -1);
        QVERIFY(std::fabs(k.turn.Angle() + 0.7168146928204138) < 1e-12);
        press(k, at(100));
        const QPoint to = at(110);
        move(k, to);
        const double step = pointerAngle(to) - pointerAngle(at(100));
        QVERIFY(std::fabs(k.turn.TotalAngle() - (-7 + step)) < 1e-9);
        QCOMPARE(k.turn.Tour(), -1);
        // and on, turn after turn, without drifting
        sweep(k, 110, 360);
        QVERIFY(std::fabs(k.turn.TotalAngle() - (-7 + step + TwoPi)) < 1e-9);
    }

    // Passing 3 o'clock in one pointer event counts one turn; a jump of more
    // than half a turn is read the short way round.
    void zeroLine()
    {
        Knob k;
        k.turn.SetAngleBtn(6.2);
        press(k, at(-3));
        k.clear();
        move(k, at(3));
        QCOMPARE(k.turn.Tour(), 1);
        QVERIFY(std::fabs(k.turn.TotalAngle() - (6.2 + pointerAngle(at(3)) - pointerAngle(at(-3)))) < 1e-9);
        QCOMPARE(k.host.log, (QStringList{"draw now", "change"}));

        Knob j;
        press(j, at(0));
        move(j, at(200)); // 200 degrees clockwise in one event: 160 counterclockwise
        QVERIFY(std::fabs(j.turn.TotalAngle() - (wrapped(pointerAngle(at(200))) - TwoPi)) < 1e-9);
        QCOMPARE(j.turn.Tour(), 0); // -160 degrees: no whole turn, a negative Teta0
        QVERIFY(j.turn.Teta0() < 0);
    }

    // The blocks: the knob stops exactly at the limit, OnAngleChange fires
    // twice and OnMouseUp once, later moves do nothing until a new press.
    void blocks_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("by");
        QTest::addColumn<double>("stop");
        QTest::newRow("max 60 pi") << "max" << 60 * M_PI - 0.2 << 40.0 << 60 * M_PI;
        QTest::newRow("min -9138 pi / 100") << "min" << -9138 * M_PI / 100 + 0.2 << -40.0 << -9138 * M_PI / 100;
        QTest::newRow("zero") << "zero" << 0.2 << -40.0 << 0.0;
    }
    void blocks()
    {
        QFETCH(QString, which);
        QFETCH(double, start);
        QFETCH(double, by);
        QFETCH(double, stop);
        Knob k;
        k.turn.BlockMax = which == "max";
        k.turn.BlockMin = which == "min";
        k.turn.BlockZero = which == "zero";
        k.turn.AngleMax = 60 * M_PI;
        k.turn.AngleMin = -9138 * M_PI / 100;
        k.turn.SetAngleBtn(start);
        press(k, at(50));
        k.clear();
        for (int i = 1; i <= 8 && k.turn.Dragging(); ++i)
            move(k, at(50 + by * i / 8));
        QVERIFY(!k.turn.Dragging());

        // Moves before the block each drew and fired once; the block adds
        // change, up (left button), draw, change.
        const QStringList tail = k.host.log.mid(k.host.log.size() - 4);
        QCOMPARE(tail.at(0), QString("change"));
        QVERIFY(tail.at(1).startsWith(QString("up %1 ").arg(int(Qt::LeftButton))));
        QCOMPARE(tail.at(2), QString("draw now"));
        QCOMPARE(tail.at(3), QString("change"));
        QCOMPARE(k.host.log.filter("up").size(), 1);
        const double atLimit = k.host.totalsAtChange.constLast();
        QVERIFY2(std::fabs(atLimit - stop) < 1e-12, qPrintable(QString::number(atLimit, 'g', 17)));
        QCOMPARE(k.host.totalsAtChange.at(k.host.totalsAtChange.size() - 2), atLimit);

        k.clear();
        move(k, at(50 + by * 1.5));
        move(k, at(50 - by));
        QVERIFY(k.host.log.isEmpty());
        QVERIFY(std::fabs(k.turn.TotalAngle() - stop) < 1e-12);
        // A new press turns it again, away from the limit.
        press(k, at(50));
        move(k, at(50 - by / 4));
        QVERIFY(std::fabs(k.turn.TotalAngle() - stop) > 0.1);
    }

    // A turn from the keyboard: the same knob position as the pointer taken
    // round the centre back to its place, then released; held at a limit.
    void turnBy_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("turns");
        QTest::addColumn<QString>("block");
        QTest::addColumn<double>("expected");
        QTest::newRow("one turn on") << 1.0 << 1 << "" << 1 + TwoPi;
        QTest::newRow("one turn back from -7") << -7.0 << -1 << "" << -7 - TwoPi;
        QTest::newRow("across zero") << -0.5 << 1 << "" << TwoPi - 0.5;
        QTest::newRow("held at the maximum") << 60 * M_PI - 0.2 << 1 << "max" << 60 * M_PI;
        QTest::newRow("held at the minimum") << -9138 * M_PI / 100 + 0.2 << -1 << "min" << -9138 * M_PI / 100;
        QTest::newRow("at the maximum already") << 60 * M_PI << 1 << "max" << 60 * M_PI;
    }
    void turnBy()
    {
        QFETCH(double, start);
        QFETCH(int, turns);
        QFETCH(QString, block);
        QFETCH(double, expected);
        Knob k;
        k.turn.BlockMax = block == "max";
        k.turn.BlockMin = block == "min";
        k.turn.AngleMax = 60 * M_PI;
        k.turn.AngleMin = -9138 * M_PI / 100;
        k.turn.SetAngleBtn(start);
        k.clear();
        k.turn.TurnBy(turns);
        QVERIFY2(std::fabs(k.turn.TotalAngle() - expected) < 1e-12, qPrintable(QString::number(k.turn.TotalAngle(), 'g', 17)));
        QCOMPARE(k.turn.Angle(), k.turn.Teta0());
        QCOMPARE(k.host.log, (QStringList{"draw now", "change", QString("up %1 0,0").arg(int(Qt::LeftButton))}));
        QVERIFY(!k.turn.Dragging());

        if (!block.isEmpty())
            return;
        // The drag of the same turns ends on the same position.
        Knob d;
        d.turn.SetAngleBtn(start);
        press(d, at(30));
        sweep(d, 30, 360.0 * turns);
        QVERIFY(std::fabs(d.turn.TotalAngle() - k.turn.TotalAngle()) < 1e-12);
        QCOMPARE(d.turn.Tour(), k.turn.Tour());
    }

    // While the pointer holds the knob, a key does not turn it.
    void turnByWhileDragging()
    {
        Knob k;
        press(k, at(0));
        k.clear();
        k.turn.TurnBy(1);
        QVERIFY(k.host.log.isEmpty());
        QCOMPARE(k.turn.TotalAngle(), 0.0);
    }

    // The release ends the drag; later moves are ignored.
    void releaseEndsDrag()
    {
        Knob k;
        press(k, at(0));
        move(k, at(20));
        k.clear();
        k.turn.Release(Qt::MiddleButton, {}, 5, 6);
        QCOMPARE(k.host.log, QStringList{QString("up %1 5,6").arg(int(Qt::MiddleButton))});
        const double total = k.turn.TotalAngle();
        move(k, at(60));
        QCOMPARE(k.turn.TotalAngle(), total);
    }

    // The centre column: the press takes its reference like any other, moves
    // on that column are ignored.
    void centreColumn()
    {
        Knob k;
        k.turn.SetAngleBtn(1);
        k.turn.Press(Qt::LeftButton, {}, 40, 10);
        QVERIFY(k.turn.Dragging());
        QCOMPARE(k.turn.TetaRef(), 3 * M_PI / 2 - 1);
        k.clear();
        k.turn.Move({}, 40, 70);
        QVERIFY(k.host.log.isEmpty());
        k.turn.Move({}, 70, 40); // a quarter turn clockwise from 12 o'clock
        QVERIFY(std::fabs(k.turn.TotalAngle() - (1 + M_PI / 2)) < 1e-12);
    }

    // Computation errors: shown in debug mode only, and the knob goes on
    // with the values it is left with.
    void errors_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("debug") << true;
        QTest::newRow("quiet") << false;
    }
    void errors()
    {
        QFETCH(bool, debug);
        Knob k;
        k.turn.DebugMode = debug;
        const double inf = std::numeric_limits<double>::infinity();
        k.turn.SetAngleBtn(inf);
        QCOMPARE(k.turn.Tour(), 0);
        QCOMPARE(k.turn.Angle(), inf);
        QCOMPARE(k.host.log.filter("error").size(), debug ? 1 : 0);
        if (debug)
            QCOMPARE(k.host.log.first(), QString("error Erreur calcul teta0 dans SetAngleBtn"));

        // A turn count at the end of its 32-bit range cannot go one further.
        Knob m;
        m.turn.DebugMode = debug;
        m.turn.SetAngleBtn(TwoPi * 2147483647.0 + 6.2);
        QCOMPARE(m.turn.Tour(), 2147483647);
        press(m, at(-3));
        m.clear();
        move(m, at(3));
        QCOMPARE(m.host.log.filter("error").size(), debug ? 1 : 0);
        if (debug)
            QCOMPARE(m.host.log.first(), QString("error Erreur calcul tourbtn dans CorpsMouseMove"));
        QCOMPARE(m.turn.Tour(), 2147483647);
    }

    void geometry()
    {
        const KnobGeometry g{80, 15, 4};
        QCOMPARE(g.Center(), 40);
        QCOMPARE(g.DiodeRadius(), 28.5);
        QCOMPARE(g.LayoutDiodePos(), QPoint(61, 33));
        // Drawn at angle 0 the top rounds -7.5 to the even -8.
        QCOMPARE(g.DiodePos(0), QPoint(61, 32));
        // The cosine of the real nearest pi / 2 is a hair above 0, so the
        // left is round(-7.4999...) = -7.
        QCOMPARE(g.DiodePos(M_PI / 2), QPoint(33, 61));
        QCOMPARE(g.DiodePos(M_PI), QPoint(4, 33));
        QCOMPARE(g.DiodePos(-M_PI / 2), QPoint(33, 4));
        QCOMPARE(g.DiodePos(M_PI / 4), QPoint(53, 53)); // 28.5 cos 45 - 7.5 = 12.65
        // Halves to even: 33.5 - 7 = 26.5 gives 26.
        QCOMPARE((KnobGeometry{81, 14, 0}).LayoutDiodePos(), QPoint(66, 33));
        QCOMPARE((KnobGeometry{100, 15, 0}).DiodeRadius(), 42.5);

        QCOMPARE(KnobGeometry::CaptionRotation(0), 360);
        QCOMPARE(KnobGeometry::CaptionRotation(M_PI / 2), 270);
        QCOMPARE(KnobGeometry::CaptionRotation(-M_PI / 2), 450);
        QCOMPARE(KnobGeometry::CaptionRotation(2.5 * M_PI / 180), 358); // 2.5 degrees: halves to even
        QCOMPARE(KnobGeometry::CaptionRotation(3.5 * M_PI / 180), 356);
        // An angle that cannot be drawn stands at 0; a far one within its turn.
        QCOMPARE(KnobGeometry::CaptionRotation(std::numeric_limits<double>::infinity()), 360);
        QCOMPARE(g.DiodePos(std::numeric_limits<double>::quiet_NaN()), g.DiodePos(0));
        QVERIFY(std::abs(KnobGeometry::CaptionRotation(1e12)) <= 720);
    }
};

QTEST_GUILESS_MAIN(TestKnob)
#include "tst_knob.moc"
