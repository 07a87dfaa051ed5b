// Time running on its own in the main window: the play button beside "0",
// "Fichier" > "Lecture" and the Space key, in a real window; the date moves
// on the clock and every display follows; whatever the user does to the
// date stops it at once; it stops by itself at the end of the dial.
#include "platform/controls/TLEDDisplay.h"
#include "platform/controls/TLMDShapeButton.h"
#include "platform/dialogs/MessageBoxes.h"
#include "tests/TestFiles.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/time/KnobDate.h"
#include "viewer/windows/AllerA.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

const char* const Scale = "[-4569]\r\neon=Hadeen\r\ncouleur=255\r\n"
                          "[-541]\r\neon=Phanerozoique\r\ncouleur=65280\r\n";

template <class T>
T* control(const QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

double knobDate(const TQuelmarF1& w, const char* name, TimeKnob knob)
{
    const TBtnRot* b = control<TBtnRot>(w, name);
    return DateOfKnob(knob, b->Tour(), b->Angle());
}

} // namespace

class TestPlayMain : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<TMessageBoxHook> boxes;
    std::unique_ptr<TQuelmarF1> w;

    TLMDShapeButton* playButton() const { return control<TLMDShapeButton>(*w, "BtnLecture"); }
    void choose(const char* item) { control<QAction>(*w, item)->trigger(); }
    bool playing() const { return w->Playing(); }

private Q_SLOTS:
    void initTestCase() { writeFile(dir.filePath(QStringLiteral("Echelle.ini")), Scale); }
    void init()
    {
        boxes = std::make_unique<TMessageBoxHook>();
        w = std::make_unique<TQuelmarF1>(dir.path() + u'/', QStringList{});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup()
    {
        w.reset();
        boxes.reset();
    }

    // The button plays and pauses; while time runs, the date, its displays
    // and the menu item follow; once paused every knob shows the date.
    void playButtonRunsTime()
    {
        w->GoToDate(-10);
        choose("Vitesse1");
        QCOMPARE(playButton()->text(), QStringLiteral("\u25B6"));
        QTest::mouseClick(playButton(), Qt::LeftButton);
        QVERIFY(playing());
        QCOMPARE(playButton()->text(), QStringLiteral("\u275A\u275A"));
        QVERIFY(control<QAction>(*w, "Lecture1")->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(w->State().CurrentDate > -9.7, 5000);
        QCOMPARE(control<TLEDDisplay>(*w, "LEDDisplay1")->text(), QStringLiteral("0009"));
        QTest::mouseClick(playButton(), Qt::LeftButton);
        QVERIFY(!playing());
        QCOMPARE(playButton()->text(), QStringLiteral("\u25B6"));
        QVERIFY(!control<QAction>(*w, "Lecture1")->isChecked());
        const double stopped = w->State().CurrentDate;
        QVERIFY(stopped > -9.7 && stopped < -5);
        QTest::qWait(100);
        QCOMPARE(w->State().CurrentDate, stopped);
        QVERIFY(qAbs(knobDate(*w, "BtnRot1", TimeKnob::Coarse) - stopped) < 1e-9);
        QVERIFY(qAbs(knobDate(*w, "BtnRot2", TimeKnob::Middle) - stopped) < 1e-9);
        QVERIFY(knobDate(*w, "BtnRot3", TimeKnob::Fine) >= stopped);
        QVERIFY(knobDate(*w, "BtnRot3", TimeKnob::Fine) - stopped < 1e-9);
        for (const char* knob : {"BtnRot1", "BtnRot2", "BtnRot3"})
            QVERIFY(!control<TBtnRot>(*w, knob)->DiodeBlink());
    }

    // The Space key plays and pauses, towards the past as chosen.
    void spaceKeyPlaysAndPauses()
    {
        w->GoToDate(-100);
        choose("SensPasse1");
        choose("Vitesse10");
        QTest::keyClick(w.get(), Qt::Key_Space);
        QVERIFY(playing());
        QTRY_VERIFY_WITH_TIMEOUT(w->State().CurrentDate < -101, 5000);
        QTest::keyClick(w.get(), Qt::Key_Space);
        QVERIFY(!playing());
    }

    // Space plays and pauses wherever the keyboard focus is in the main
    // window: on a knob or any other control that takes the focus.
    void spaceWhereverTheFocusIs()
    {
        w->GoToDate(-300);
        QList<QWidget*> focusable;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->focusPolicy() != Qt::NoFocus && c->isVisible() && c->isEnabled() && c->window() == w.get())
                focusable << c;
        QVERIFY(focusable.size() >= 3);
        for (QWidget* c : focusable) {
            c->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), c);
            QTest::keyClick(c, Qt::Key_Space);
            QVERIFY2(playing(), qPrintable(c->objectName()));
            QTest::keyClick(c, Qt::Key_Space);
            QVERIFY2(!playing(), qPrintable(c->objectName()));
        }
    }

    // A space typed in the text box of "Aller à..." is text: time does not
    // start.
    void spaceTypedInAllerAIsText()
    {
        auto* allerA = new TAllerA(w->State().Scale, w->State().Events, [this](double d) { w->GoToDate(d); }, w.get());
        w->Windows().AllerA = allerA;
        bool typed = false;
        QTimer::singleShot(0, allerA, [&] {
            QTRY_VERIFY(allerA->isActiveWindow());
            QTest::keyClicks(allerA->Edit1, QStringLiteral("fin du"));
            QTest::keyClick(allerA->Edit1, Qt::Key_Space);
            QCOMPARE(allerA->Edit1->text(), QStringLiteral("fin du "));
            typed = !playing();
            allerA->reject();
        });
        choose("Allera1");
        QVERIFY(typed);
        QVERIFY(!playing());
    }

    void whatTheUserDoesStopsPlay_data()
    {
        QTest::addColumn<std::function<void(TQuelmarF1&)>>("act");
        QTest::newRow("knob pressed") << std::function<void(TQuelmarF1&)>([](TQuelmarF1& w) {
            QTest::mousePress(control<TBtnRot>(w, "BtnRot2"), Qt::LeftButton, {}, QPoint(70, 40));
            QTest::mouseRelease(control<TBtnRot>(w, "BtnRot2"), Qt::LeftButton, {}, QPoint(70, 40));
        });
        QTest::newRow("navigation key") << std::function<void(TQuelmarF1&)>(
            [](TQuelmarF1& w) { QTest::keyClick(&w, Qt::Key_PageUp); });
        QTest::newRow("0") << std::function<void(TQuelmarF1&)>(
            [](TQuelmarF1& w) { QTest::mouseClick(control<TLMDShapeButton>(w, "LMDShapeButton1"), Qt::LeftButton); });
        QTest::newRow("a jump") << std::function<void(TQuelmarF1&)>([](TQuelmarF1& w) { w.GoToDate(-541); });
    }

    void whatTheUserDoesStopsPlay()
    {
        QFETCH(std::function<void(TQuelmarF1&)>, act);
        w->GoToDate(-300);
        QTest::mouseClick(playButton(), Qt::LeftButton);
        QVERIFY(playing());
        QTRY_VERIFY_WITH_TIMEOUT(w->State().CurrentDate > -300, 5000);
        act(*w);
        QVERIFY(!playing());
        QCOMPARE(playButton()->text(), QStringLiteral("\u25B6"));
        const double after = w->State().CurrentDate;
        QTest::qWait(100);
        QCOMPARE(w->State().CurrentDate, after);
    }

    // At +30 Ma play stops on the knob's limit; it cannot start again that
    // way until the direction changes.
    void stopsAtTheEndOfTheDial()
    {
        w->GoToDate(29.5);
        choose("Vitesse10");
        QTest::mouseClick(playButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!playing(), 5000);
        QVERIFY(qAbs(w->State().CurrentDate - LatestDate) < 1e-9);
        QCOMPARE(playButton()->text(), QStringLiteral("\u25B6"));
        QTest::mouseClick(playButton(), Qt::LeftButton);
        QVERIFY(!playing());
        choose("SensPasse1");
        QTest::mouseClick(playButton(), Qt::LeftButton);
        QVERIFY(playing());
    }
};

QTEST_MAIN(TestPlayMain)
#include "tst_playmain.moc"
