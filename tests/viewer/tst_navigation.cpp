// Getting to a date through the main window without turning a knob by hand:
// the scale window's jump, the keys, "Aller à...", each giving what a drag
// of a knob to that date gives; and what a screen reader reads.
#include "common/DateText.h"
#include "platform/controls/Accessible.h"
#include "platform/controls/TLEDDisplay.h"
#include "platform/controls/TLMDShapeButton.h"
#include "platform/controls/TLMDLEDLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxSlider.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/WinUtil.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/time/PeriodPanels.h"
#include "viewer/windows/AllerA.h"
#include "viewer/windows/QuelmarU7.h"
#include "tests/viewer/MainWindowControls.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

constexpr double TwoPi = 2 * M_PI;

const char* const Scale = "[-4569]\r\neon=Hadeen\r\ncouleur=255\r\n"
                          "[-541]\r\neon=Phanerozoique\r\nere=Paleozoique\r\ncouleur=65280\r\n"
                          "[-66]\r\neon=Phanerozoique\r\nere=Cenozoique\r\nsysteme=Paleogene\r\ncouleur=65535\r\n"
                          "[-65,5]\r\neon=Phanerozoique\r\nere=Cenozoique\r\nsysteme=Paleocene tardif\r\n"
                          "couleur=16711680\r\n";
const char* const Events = "[-66]\r\nEvenement=Extinction des dinosaures\r\n";

// Everything the main window shows of a date, and its knobs.
struct Shown {
    double date;
    QString sign, whole, thousandths, calendar, period;
    int gauge;
    QColor colour;
    double knobs[3];
    bool blinking;
};

Shown shown(const TQuelmarF1& w)
{
    const MainWindowControls c(w);
    Shown s{w.State().CurrentDate,
            c.Signe->text(),
            c.LEDDisplay1->text(),
            c.LEDDisplay2->text(),
            c.DateLabel1->Caption(),
            c.Label1->text(),
            c.RxSlider1->value(),
            c.PanelColor->Color(),
            {},
            false};
    const TBtnRot* knobs[] = {c.BtnRot1, c.BtnRot2, c.BtnRot3};
    for (int i = 0; i < 3; ++i) {
        s.knobs[i] = knobs[i]->Tour() * TwoPi + knobs[i]->Angle();
        s.blinking = s.blinking || knobs[i]->DiodeBlink();
    }
    return s;
}

// The same displays and, to the last bits of the angle arithmetic, the same
// date and knobs.
bool same(const Shown& a, const Shown& b, QString* why)
{
    const QStringList ta = {a.sign, a.whole, a.thousandths, a.calendar, a.period, QString::number(a.gauge),
                            a.colour.name(), a.blinking ? "blinking" : "still"};
    const QStringList tb = {b.sign, b.whole, b.thousandths, b.calendar, b.period, QString::number(b.gauge),
                            b.colour.name(), b.blinking ? "blinking" : "still"};
    if (ta != tb) {
        *why = ta.join('|') + " / " + tb.join('|');
        return false;
    }
    if (std::fabs(a.date - b.date) > 1e-12) {
        *why = QString("date %1 / %2").arg(a.date, 0, 'g', 17).arg(b.date, 0, 'g', 17);
        return false;
    }
    const double tolerance[] = {1e-12, 1e-10, 1e-8}; // the angles grow with the knob's turns per Ma
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a.knobs[i] - b.knobs[i]) > tolerance[i]) {
            *why = QString("knob %1: %2 / %3").arg(i + 1).arg(a.knobs[i], 0, 'g', 17).arg(b.knobs[i], 0, 'g', 17);
            return false;
        }
    return true;
}

#define QVERIFY_SAME(a, b)                                                                                           \
    do {                                                                                                             \
        QString why;                                                                                                 \
        QVERIFY2(same(a, b, &why), qPrintable(why));                                                                 \
    } while (false)

QPoint at(double degrees, double radius = 30)
{
    const double a = degrees * M_PI / 180;
    return {40 + int(std::lround(radius * std::cos(a))), 40 + int(std::lround(radius * std::sin(a)))};
}

// Drags a knob clockwise by `degrees` (counterclockwise if negative), in
// 30-degree steps, and lets it go.
void drag(TBtnRot* knob, double degrees)
{
    QTest::mousePress(knob, Qt::LeftButton, {}, at(0));
    const int steps = int(std::fabs(degrees) / 30);
    for (int i = 1; i <= steps && knob->Dragging(); ++i)
        QTest::mouseMove(knob, at(degrees * i / steps));
    QTest::mouseRelease(knob, Qt::LeftButton, {}, at(degrees));
}

QAccessibleInterface* reader(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<TMessageBoxHook> boxes;
    std::unique_ptr<TQuelmarF1> w;
    std::unique_ptr<MainWindowControls> c;
    std::unique_ptr<TEchelleStrati> strati;
    std::unique_ptr<TAllerA> allerA;

    void open(const QString& programFolder)
    {
        allerA.reset();
        strati.reset();
        c.reset();
        w = std::make_unique<TQuelmarF1>(programFolder, QStringList{});
        c = std::make_unique<MainWindowControls>(*w);
        strati = std::make_unique<TEchelleStrati>(w->State().Scale, [this](double d) { w->GoToDate(d); });
        allerA = std::make_unique<TAllerA>(w->State().Scale, w->State().Events, [this](double d) { w->GoToDate(d); });
        w->Windows().EchelleStrati = strati.get();
        w->Windows().AllerA = allerA.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // The grid row of a start in the scale window, once it is shown.
    static int gridRow(const TEchelleStrati& s, const QString& start)
    {
        for (int r = 1; r < s.RowCount(); ++r)
            if (s.Cells(0, r) == start)
                return r;
        return -1;
    }
    // While the scale window is open (modally), picks a row and acts.
    void whileScaleOpen(std::function<void()> act)
    {
        QTimer::singleShot(0, strati.get(), [this, act] {
            QVERIFY(strati->isVisible());
            act();
            if (strati->isVisible()) // a failed check above must not leave the test waiting
                strati->reject();
        });
    }
    QRect cellRect(int row) const
    {
        return strati->StringGrid1->visualRect(strati->StringGrid1->model()->index(row - 1, 1));
    }

private Q_SLOTS:
    void initTestCase()
    {
        folder = dir.path() + u'/';
        QFile scale(folder + "Echelle.ini");
        QVERIFY(scale.open(QIODevice::WriteOnly));
        scale.write(Scale);
        scale.close();
        QFile events(folder + "Evenement.ini");
        QVERIFY(events.open(QIODevice::WriteOnly));
        events.write(Events);
    }
    void init()
    {
        boxes = std::make_unique<TMessageBoxHook>();
        open(folder);
    }
    void cleanup()
    {
        allerA.reset();
        strati.reset();
        c.reset();
        w.reset();
        boxes.reset();
    }

    // "Atteindre la période" on the row of -65,5, from the menu or by a
    // double click, leaves the window as the middle knob dragged from -66
    // by half a turn and let go; then the wait and the repaint.
    void scaleWindowJump_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("menu") << false;
        QTest::newRow("double click") << true;
    }
    void scaleWindowJump()
    {
        QFETCH(bool, doubleClick);
        w->GoToDate(-66);
        drag(c->BtnRot2, 180);
        const Shown dragged = shown(*w);
        QCOMPARE(dragged.whole, "0065");
        QCOMPARE(dragged.thousandths, "500");
        QCOMPARE(dragged.period, " EON : Phanerozoique\n ERE : Cenozoique\n SYSTEME : Paleocene tardif");

        w->LMDShapeButton1Click(c->LMDShapeButton1);
        whileScaleOpen([&] {
            const int row = gridRow(*strati, "-65,5");
            QTest::mouseClick(strati->StringGrid1->viewport(), Qt::LeftButton, {}, cellRect(row).center());
            if (doubleClick) // the first click of a double click selects the row
                QTest::mouseDClick(strati->StringGrid1->viewport(), Qt::LeftButton, {}, cellRect(row).center());
            else
                strati->Atteindrelapriode1->trigger();
        });
        w->BtnStratiClick(c->BtnStrati);
        QVERIFY(!strati->isVisible());
        QCOMPARE(c->WinUtil1->Interval(), 300);
        QVERIFY_SAME(shown(*w), dragged);
        QCOMPARE(w->State().CurrentDate, -65.5);
    }

    // Escape and "Quitter" close the window; the date stays.
    void scaleWindowLeavesTheDate()
    {
        w->GoToDate(-100);
        const Shown before = shown(*w);
        whileScaleOpen([&] {
            QTest::mouseClick(strati->StringGrid1->viewport(), Qt::LeftButton, {}, cellRect(2).center());
            QTest::keyClick(strati->StringGrid1, Qt::Key_Escape);
        });
        w->BtnStratiClick(c->BtnStrati);
        whileScaleOpen([&] {
            QTest::mouseClick(strati->StringGrid1->viewport(), Qt::LeftButton, {}, cellRect(2).center());
            strati->Quitter1->trigger();
        });
        w->BtnStratiClick(c->BtnStrati);
        QVERIFY_SAME(shown(*w), before);
    }

    // A key gives what one turn of its knob by hand gives, from a date the
    // knobs reached by a jump.
    void keySameAsDrag_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Right") << "BtnRot3" << 360.0 << int(Qt::Key_Right) << 0;
        QTest::newRow("Left") << "BtnRot3" << -360.0 << int(Qt::Key_Left) << 0;
        QTest::newRow("Page Up") << "BtnRot2" << 360.0 << int(Qt::Key_PageUp) << 0;
        QTest::newRow("Page Down") << "BtnRot2" << -360.0 << int(Qt::Key_PageDown) << 0;
        QTest::newRow("Ctrl+Page Up") << "BtnRot1" << 360.0 << int(Qt::Key_PageUp) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Page Down") << "BtnRot1" << -360.0 << int(Qt::Key_PageDown) << int(Qt::ControlModifier);
    }
    void keySameAsDrag()
    {
        QFETCH(QString, knob);
        QFETCH(double, degrees);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        for (double start : {-1234.5678, -0.004}) {
            w->GoToDate(start);
            drag(w->findChild<TBtnRot*>(knob), degrees);
            const Shown dragged = shown(*w);
            w->GoToDate(start);
            QTest::keyClick(w.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY_SAME(shown(*w), dragged);
        }
    }

    // The limits hold the keys as they hold a drag; Home is the present.
    void keysAtTheLimits()
    {
        w->GoToDate(-4569);
        QTest::keyClick(w.get(), Qt::Key_PageDown);
        QCOMPARE(w->State().CurrentDate, -4569.0);
        QCOMPARE(c->LEDDisplay1->text(), "4569");
        QCOMPARE(c->LEDDisplay2->text(), "000");
        QTest::keyClick(w.get(), Qt::Key_Left);
        QCOMPARE(w->State().CurrentDate, -4569.0);

        w->GoToDate(29.995);
        QTest::keyClick(w.get(), Qt::Key_Right);
        QCOMPARE(w->State().CurrentDate, 30.0);
        QTest::keyClick(w.get(), Qt::Key_Right);
        QCOMPARE(w->State().CurrentDate, 30.0);
        QCOMPARE(c->DateLabel1->Caption(), "03 Janvier 09h31:04 FUTUR");
        QTest::keyClick(w.get(), Qt::Key_Left);
        QVERIFY(std::fabs(w->State().CurrentDate - 29.99) < 1e-12);
        QCOMPARE(c->LEDDisplay1->text(), "0029"); // thousandths truncated: 989 or 990, as a drag shows

        // A knob reached with Tab passes the keys on to the window.
        c->BtnRot1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c->BtnRot1, Qt::Key_Home);
        QCOMPARE(w->State().CurrentDate, 0.0);
        QCOMPARE(c->LEDDisplay1->text(), "0000");
        for (const TBtnRot* k : {c->BtnRot1, c->BtnRot2, c->BtnRot3}) {
            QCOMPARE(k->Tour(), 0);
            QCOMPARE(k->Angle(), 0.0);
            QVERIFY(!k->DiodeBlink());
        }
    }

    // Ctrl+Left from the present visits every start of the bundled scale
    // down to the formation of the Earth, each time in that period; and
    // Ctrl+Right climbs back through the same starts.
    void periodStartsOfTheBundledScale()
    {
        open(QStringLiteral(QUELMAR_BIN_DIR "/"));
        const QStringList& starts = w->State().Scale.ListBox1; // oldest first
        QVERIFY(starts.size() > 100);
        QVERIFY(DateFromText(starts.last()) < 0);
        const auto check = [&](int row) {
            QVERIFY2(std::fabs(w->State().CurrentDate - DateFromText(starts[row])) < 1e-12, qPrintable(starts[row]));
            const QString text = PeriodText(w->State().Scale.StringGrid1[row]).replace(u'\r', u'\n');
            QCOMPARE(c->Label1->text(), text);
            QVERIFY(!c->BtnRot2->DiodeBlink() && !c->BtnRot3->DiodeBlink());
            // A refresh from the fine knob (a change of data set, say) stays there.
            w->BtnRot1AngleChange(c->BtnRot3);
            QVERIFY2(c->Label1->text() == text, qPrintable(starts[row]));
        };
        for (int row = int(starts.size()) - 1; row >= 0; --row) {
            QTest::keyClick(w.get(), Qt::Key_Left, Qt::ControlModifier);
            check(row);
        }
        QCOMPARE(w->State().CurrentDate, -4569.0);
        QTest::keyClick(w.get(), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(w->State().CurrentDate, -4569.0);

        for (int row = 1; row < starts.size(); ++row) {
            QTest::keyClick(w.get(), Qt::Key_Right, Qt::ControlModifier);
            check(row);
        }
        const double last = w->State().CurrentDate;
        QTest::keyClick(w.get(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(w->State().CurrentDate, last);
    }

    // Ctrl+G opens "Aller à..."; a date typed with a comma goes there as the
    // scale window's jump does.
    void allerAFromTheMenu()
    {
        QCOMPARE(c->Allera1->text(), "Aller à...");
        QCOMPARE(c->Allera1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(c->Fichier1->actions().first(), c->Allera1);

        w->GoToDate(-65.5);
        const Shown jumped = shown(*w);
        w->LMDShapeButton1Click(c->LMDShapeButton1);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTimer::singleShot(0, allerA.get(), [this] {
            QTest::keyClicks(allerA->Edit1, "-65,5");
            QTest::keyClick(allerA->Edit1, Qt::Key_Return);
            if (allerA->isVisible()) // the text was refused: do not wait for ever
                allerA->reject();
        });
        QTest::keyClick(w.get(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(!allerA->isVisible());
        QVERIFY_SAME(shown(*w), jumped);

        // A name, accents left out.
        QTimer::singleShot(0, allerA.get(), [this] {
            QTest::keyClicks(allerA->Edit1, "paleozoique");
            QTest::keyClick(allerA->Edit1, Qt::Key_Return);
            if (allerA->isVisible())
                allerA->reject();
        });
        w->Allera1Click(c->Allera1);
        QCOMPARE(w->State().CurrentDate, -541.0);
    }

    // What a screen reader is told: the date as a whole, the digits, the
    // calendar, the knobs' roles with their keys, the period's lines; every
    // own control of the window has a name.
    void screenReader()
    {
        w->GoToDate(-65.5);
        QCOMPARE(reader(c->Panel7)->text(QAccessible::Name), "Date");
        QCOMPARE(reader(c->Panel7)->text(QAccessible::Value), "-65,500 Ma");
        QCOMPARE(reader(c->LEDDisplay1)->text(QAccessible::Value), "0065");
        QCOMPARE(reader(c->DateLabel1)->text(QAccessible::Name), "Date ramenée à une année");
        QCOMPARE(reader(c->DateLabel1)->text(QAccessible::Value), c->DateLabel1->Caption());
        QCOMPARE(reader(c->RxSlider1)->text(QAccessible::Value), "-66");
        QAccessibleInterface* knob = reader(c->BtnRot2);
        QCOMPARE(knob->role(), QAccessible::Dial);
        QCOMPARE(knob->text(QAccessible::Name), "Molette 1 Ma");
        QCOMPARE(knob->text(QAccessible::Value), "-65,500 tour");
        QVERIFY(knob->text(QAccessible::Description).startsWith("1 tour = 1 millon d'années\nClavier : Page haut"));
        QCOMPARE(reader(c->Label1)->text(QAccessible::Name),
                 " EON : Phanerozoique\n ERE : Cenozoique\n SYSTEME : Paleocene tardif");

        int own = 0;
        for (QWidget* child : w->findChildren<QWidget*>()) {
            if (!dynamic_cast<TAccessibleControl*>(child))
                continue;
            ++own;
            QVERIFY2(!reader(child)->text(QAccessible::Name).isEmpty(), qPrintable(child->objectName()));
        }
        QVERIFY(own > 15);
    }

    // The knobs take the focus from Tab, in their order, and then show it.
    void knobFocus()
    {
        QCOMPARE(c->BtnRot1->nextInFocusChain(), c->BtnRot2);
        QCOMPARE(c->BtnRot2->nextInFocusChain(), c->BtnRot3);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(!c->BtnRot2->look().Focused);
        c->BtnRot2->setFocus(Qt::TabFocusReason);
        QVERIFY(c->BtnRot2->look().Focused);
        QTest::mouseClick(c->BtnRot3, Qt::LeftButton, {}, at(0));
        QVERIFY(c->BtnRot2->hasFocus()); // a click does not take it
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
