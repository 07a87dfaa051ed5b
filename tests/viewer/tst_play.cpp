// Time that runs on its own, on a clock of the test's own; the frames of a
// film and their making.
#include "platform/film/FilmWriter.h"
#include "tests/platform/FilmDecoding.h"
#include "viewer/knob/KnobTurn.h"
#include "viewer/play/FilmMaker.h"
#include "viewer/play/FilmPlan.h"
#include "viewer/play/PlayClock.h"
#include "viewer/play/TimeOwner.h"
#include "viewer/play/TimePlayer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(PlayDirection)
Q_DECLARE_METATYPE(TimeKnob)

namespace {

class FakeClock : public PlayClock {
public:
    qint64 nowNs() const override { return m_ns; }
    void advance(double seconds) { m_ns += qint64(seconds * 1e9); }

private:
    qint64 m_ns = 123456789;
};

// A knob with no control: what a real knob shows at a total angle.
class BareKnob : public KnobTurnHost {
public:
    void AngleDrawn(bool) override {}
    void Pressed(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
    void Released(Qt::MouseButton, Qt::KeyboardModifiers, int, int) override {}
    void AngleChanged() override {}
    void ShowError(const QString&) override {}
    double dateAt(TimeKnob knob, double angle)
    {
        turn.SetAngleBtn(angle);
        return DateOfKnob(knob, turn.Tour(), turn.Angle());
    }
    KnobTurn turn{*this};
};

} // namespace

class TstPlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void movesOnTheClock_data();
    void movesOnTheClock();
    void stopsAtTheDialsEnds_data();
    void stopsAtTheDialsEnds();
    void lateFramesSkipDates();
    void stopAndStartAgainFromAKnob();
    void speedChangeGoesOnFromTheDateShown();
    void knobTurnedMovesTheDate_data();
    void knobTurnedMovesTheDate();
    void jumpsStopPlay();
    void playStepsLeaveEveryKnobAtTheDate();
    void frameDates();
    void filmMadeFrameByFrame();
    void cancelledFilmLeavesNothing();
};

void TstPlay::movesOnTheClock_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<PlayDirection>("direction");
    QTest::addColumn<double>("from");
    QTest::addColumn<TimeKnob>("knob");
    QTest::newRow("0,1 Ma/s forward") << 0.1 << PlayDirection::Forward << -541.0 << TimeKnob::Middle;
    QTest::newRow("1 Ma/s backward") << 1.0 << PlayDirection::Backward << 0.0 << TimeKnob::Middle;
    QTest::newRow("10 Ma/s forward") << 10.0 << PlayDirection::Forward << -4000.0 << TimeKnob::Coarse;
    QTest::newRow("100 Ma/s backward") << 100.0 << PlayDirection::Backward << -66.0 << TimeKnob::Coarse;
}

// The date follows the clock, however the steps fall, and each date is the
// one the turning knob shows at its angle.
void TstPlay::movesOnTheClock()
{
    QFETCH(double, speed);
    QFETCH(PlayDirection, direction);
    QFETCH(double, from);
    QFETCH(TimeKnob, knob);
    FakeClock clock;
    TimePlayer player(clock);
    player.setSpeed(speed);
    player.setDirection(direction);
    QVERIFY(player.start(from));
    const double sign = direction == PlayDirection::Forward ? 1 : -1;
    BareKnob bare;
    double elapsed = 0;
    for (const double seconds : {0.016, 0.017, 0.1, 0.5, 0.033, 1.25}) {
        clock.advance(seconds);
        elapsed += seconds;
        const std::optional<PlayStep> step = player.step();
        QVERIFY(step);
        QCOMPARE(step->knob, knob);
        QVERIFY(!step->ended);
        QVERIFY(qAbs(step->date - (from + sign * speed * elapsed)) < 1e-9 * qMax(1.0, qAbs(from)));
        QCOMPARE(bare.dateAt(knob, step->angle), step->date);
    }
    QVERIFY(player.playing());
}

void TstPlay::stopsAtTheDialsEnds_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<PlayDirection>("direction");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("end");
    QTest::newRow("the future, 1 Ma/s") << 1.0 << PlayDirection::Forward << 29.5 << LatestDate;
    QTest::newRow("the future, 100 Ma/s") << 100.0 << PlayDirection::Forward << -20.0 << LatestDate;
    QTest::newRow("the formation, 0,1 Ma/s") << 0.1 << PlayDirection::Backward << -4568.99 << EarliestDate;
    QTest::newRow("the formation, 10 Ma/s") << 10.0 << PlayDirection::Backward << -4560.0 << EarliestDate;
}

// At the end of the dial play stops on the date the knob gives at its
// limit, and cannot start again that way.
void TstPlay::stopsAtTheDialsEnds()
{
    QFETCH(double, speed);
    QFETCH(PlayDirection, direction);
    QFETCH(double, from);
    QFETCH(double, end);
    FakeClock clock;
    TimePlayer player(clock);
    player.setSpeed(speed);
    player.setDirection(direction);
    QVERIFY(player.start(from));
    clock.advance(5);
    const std::optional<PlayStep> step = player.step();
    QVERIFY(step && step->ended);
    QCOMPARE(step->angle, direction == PlayDirection::Forward ? KnobAngleMax(step->knob) : KnobAngleMin(step->knob));
    QVERIFY(qAbs(step->date - end) < 1e-9);
    QVERIFY(!player.playing());
    clock.advance(1);
    QVERIFY(!player.step());
    QVERIFY(!player.start(step->date));
    player.setDirection(direction == PlayDirection::Forward ? PlayDirection::Backward : PlayDirection::Forward);
    QVERIFY(player.start(step->date));
}

// A frame that comes late shows the date of its own moment: the dates in
// between are skipped, none is waiting for the next frames.
void TstPlay::lateFramesSkipDates()
{
    FakeClock clock;
    TimePlayer player(clock);
    player.setSpeed(10);
    QVERIFY(player.start(-300));
    clock.advance(0.04);
    QVERIFY(qAbs(player.step()->date - -299.6) < 1e-9);
    clock.advance(2.5); // a frame that took two and a half seconds
    QVERIFY(qAbs(player.step()->date - -274.6) < 1e-9);
    QVERIFY(!player.step()); // the clock has not moved: nothing more
    clock.advance(0.04);
    QVERIFY(qAbs(player.step()->date - -274.2) < 1e-9);
}

// A knob press stops play; the date the knob then gives is where play
// starts again, with no jump back to where the clock would have been.
void TstPlay::stopAndStartAgainFromAKnob()
{
    FakeClock clock;
    TimePlayer player(clock);
    QVERIFY(player.start(-100));
    clock.advance(1);
    QVERIFY(player.step());
    player.stop();
    QVERIFY(!player.playing());
    clock.advance(3);
    QVERIFY(!player.step());
    QVERIFY(player.start(-250)); // where the knob was left
    clock.advance(0.5);
    QVERIFY(qAbs(player.step()->date - -249.5) < 1e-9);
}

void TstPlay::speedChangeGoesOnFromTheDateShown()
{
    FakeClock clock;
    TimePlayer player(clock);
    player.setSpeed(1);
    QVERIFY(player.start(-10));
    clock.advance(2);
    QVERIFY(qAbs(player.step()->date - -8) < 1e-9);
    player.setSpeed(100);
    clock.advance(0.5);
    std::optional<PlayStep> step = player.step();
    QCOMPARE(step->knob, TimeKnob::Coarse);
    QVERIFY(qAbs(step->date - 42) < 1e-9 || step->ended); // +30 is the end
    QVERIFY(step->ended);
    QVERIFY(qAbs(step->date - 30) < 1e-9);

    QVERIFY(!player.start(step->date));
    player.setDirection(PlayDirection::Backward);
    player.setSpeed(0.1);
    QVERIFY(player.start(-5));
    clock.advance(1);
    QVERIFY(qAbs(player.step()->date - -5.1) < 1e-9);
    player.setDirection(PlayDirection::Forward);
    clock.advance(1);
    QVERIFY(qAbs(player.step()->date - -5.0) < 1e-9);
}

void TstPlay::knobTurnedMovesTheDate_data()
{
    QTest::addColumn<TimeKnob>("source");
    QTest::addColumn<double>("date");
    QTest::addColumn<QList<bool>>("follows"); // coarse, middle, fine
    QTest::addColumn<QList<bool>>("blinks");
    QTest::newRow("coarse") << TimeKnob::Coarse << -250.0 << QList<bool>{false, false, false}
                            << QList<bool>{false, true, true};
    QTest::newRow("middle") << TimeKnob::Middle << -66.5 << QList<bool>{true, false, false}
                            << QList<bool>{false, false, true};
    QTest::newRow("fine") << TimeKnob::Fine << 0.25 << QList<bool>{true, true, false}
                          << QList<bool>{false, false, false};
}

// The coarser knobs follow the one turned, the finer ones blink until it is
// let go, when they are brought to the date.
void TstPlay::knobTurnedMovesTheDate()
{
    QFETCH(TimeKnob, source);
    QFETCH(double, date);
    QFETCH(QList<bool>, follows);
    QFETCH(QList<bool>, blinks);
    double viewerDate = 0;
    FakeClock clock;
    TimeOwner owner(viewerDate, clock);
    BareKnob bare;
    bare.turn.SetAngleBtn(KnobAngleOfDate(source, date));
    const KnobSync sync = owner.turned(source, bare.turn.Tour(), bare.turn.Angle());
    QVERIFY(qAbs(viewerDate - date) < 1e-9);
    for (const TimeKnob knob : {TimeKnob::Coarse, TimeKnob::Middle, TimeKnob::Fine}) {
        const size_t i = size_t(knob);
        QCOMPARE(sync.angle[i].has_value(), follows[int(i)]);
        if (sync.angle[i])
            QCOMPARE(*sync.angle[i], KnobAngleOfDate(knob, viewerDate));
        QCOMPARE(sync.blink[i].value_or(false), blinks[int(i)]);
    }
    const KnobSync release = owner.released(source);
    for (size_t i = 0; i < 3; ++i) {
        QCOMPARE(release.blink[i].has_value(), blinks[int(i)]); // the blinking ones stop
        QCOMPARE(release.angle[i].has_value(), blinks[int(i)]); // and are set to the date
    }
}

// Every jump and the reset stop play; a jump lands on the date itself.
void TstPlay::jumpsStopPlay()
{
    double viewerDate = -100;
    FakeClock clock;
    TimeOwner owner(viewerDate, clock);
    QVERIFY(owner.play());
    clock.advance(1);
    QVERIFY(owner.playStep());
    KnobSync sync = owner.goTo(-541);
    QVERIFY(!owner.playing());
    QVERIFY(viewerDate >= -541 && viewerDate - -541 < 1e-9);
    QCOMPARE(*sync.angle[size_t(TimeKnob::Middle)], KnobAngleReaching(TimeKnob::Middle, -541));
    QCOMPARE(*sync.angle[size_t(TimeKnob::Fine)], KnobAngleReaching(TimeKnob::Fine, viewerDate));
    QCOMPARE(sync.blink[size_t(TimeKnob::Fine)], std::optional<bool>(false));

    QVERIFY(owner.play());
    sync = owner.reset();
    QVERIFY(!owner.playing());
    QCOMPARE(viewerDate, 0.0);
    for (size_t i = 0; i < 3; ++i)
        QCOMPARE(sync.angle[i], std::optional<double>(0));
}

// While time runs every knob shows the date, none blinks: a refresh from
// the fine knob, as a data set switch makes, keeps the date.
void TstPlay::playStepsLeaveEveryKnobAtTheDate()
{
    for (const double speed : PlaySpeeds) {
        double viewerDate = -1234.5678;
        FakeClock clock;
        TimeOwner owner(viewerDate, clock);
        owner.player().setSpeed(speed);
        owner.player().setDirection(PlayDirection::Backward);
        QVERIFY(owner.play());
        clock.advance(0.37);
        const std::optional<KnobSync> sync = owner.playStep();
        QVERIFY(sync);
        QVERIFY(qAbs(viewerDate - (-1234.5678 - speed * 0.37)) < 1e-6);
        for (const TimeKnob knob : {TimeKnob::Coarse, TimeKnob::Middle, TimeKnob::Fine}) {
            QVERIFY(sync->angle[size_t(knob)]);
            QVERIFY(!sync->blink[size_t(knob)].value_or(false));
        }
        BareKnob fine;
        const double shown = viewerDate;
        fine.turn.SetAngleBtn(*sync->angle[size_t(TimeKnob::Fine)]);
        owner.turned(TimeKnob::Fine, fine.turn.Tour(), fine.turn.Angle());
        QVERIFY2(qAbs(viewerDate - shown) < 1e-9, qPrintable(QString::number(speed)));
    }
}

void TstPlay::frameDates()
{
    const FilmPlan plan{-500, -100, 5};
    QCOMPARE(FilmFrameDate(plan, 0), -500.0);
    QCOMPARE(FilmFrameDate(plan, 1), -400.0);
    QCOMPARE(FilmFrameDate(plan, 4), -100.0);
    const FilmPlan thirds{-1, 0, 4};
    QCOMPARE(FilmFrameDate(thirds, 3), 0.0); // the end itself, not a sum of thirds
    QCOMPARE(FrameCountForDuration(16), 400);
    QCOMPARE(FrameCountForDuration(0), 2);
    QCOMPARE(FilmDuration(400), 16.0);
}

// Each frame is painted at its date and the film's size, in order; the
// progress sees every frame before it is made.
void TstPlay::filmMadeFrameByFrame()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("temps.gif"));
    const std::unique_ptr<FilmWriter> writer = MakeFilmWriter(FilmFormat::Gif);
    QList<double> painted, announced;
    const FilmPlan plan{-300, -200, 6};
    const FilmResult result = MakeFilm(
        *writer, name, QSize(40, 30), plan,
        [&](double date, QSize size) {
            painted << date;
            QImage frame(size, QImage::Format_RGB32);
            frame.fill(qRgb(int(-date) % 256, 0, 0));
            return frame;
        },
        [&](int index, double date) {
            announced << date;
            return index == announced.size() - 1;
        });
    QCOMPARE(result.outcome, FilmResult::Written);
    QCOMPARE(painted, (QList<double>{-300, -280, -260, -240, -220, -200}));
    QCOMPARE(announced, painted);
    QCOMPARE(DecodeGifFilm(name).frameCount, 6);
}

void TstPlay::cancelledFilmLeavesNothing()
{
    QTemporaryDir dir;
    const std::unique_ptr<FilmWriter> writer = MakeFilmWriter(FilmFormat::Mp4);
    const FilmResult result = MakeFilm(
        *writer, dir.filePath(QStringLiteral("temps.mp4")), QSize(40, 30), FilmPlan{-3, 0, 50},
        [](double, QSize size) {
            QImage frame(size, QImage::Format_RGB32);
            frame.fill(Qt::darkGreen);
            return frame;
        },
        [](int index, double) { return index < 10; });
    QCOMPARE(result.outcome, FilmResult::Cancelled);
    QCOMPARE(result.message, QStringLiteral("Export annulé : aucun fichier n'a été écrit."));
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_GUILESS_MAIN(TstPlay)
#include "tst_play.moc"
