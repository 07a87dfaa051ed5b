// The main window's time navigation with real knobs under the mouse: the
// recompute and its displays, the lag of the finer knobs, the limits, the
// reset, the period panels with their pictures and links, the debug messages.
#include "platform/controls/Colors.h"
#include "platform/controls/HintSwitch.h"
#include "platform/controls/TLEDDisplay.h"
#include "platform/controls/TLMDLEDLabel.h"
#include "platform/controls/TLMDShapeButton.h"
#include "platform/controls/TLMDStaticText.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxSlider.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/ShellOpen.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/time/KnobDate.h"
#include "tests/viewer/MainWindowControls.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

constexpr double TwoPi = 2 * M_PI;

// The scale of the fixture folder: five periods with every kind of field.
const char* const Scale =
    "[-4550]\r\neon=Hadeen\r\ncouleur=255\r\nlabelbio=Bio A\r\nimagebio=Images/wide.png\r\nlienbio=Html/a.html\r\n"
    "labelpaleo=Paleo A\r\nimagepaleo=Images/small.png\r\nlienpaleo=Html/a.html\r\n"
    "[-4000]\r\neon=Archeen\r\nere=Eoarcheen\r\nsysteme=Un\r\ncouleur=65280\r\nlabelbio=Bio B\r\n"
    "imagebio=Images/wide.png\r\nlabelpaleo=Paleo B\r\nimagepaleo=Images/missing.jpg\r\nlienpaleo=Html/b.html\r\n"
    "[-541]\r\neon=Phanerozoique\r\nere=Paleozoique\r\nsysteme=Cambrien\r\nserie=Terreneuvien\r\netage=Fortunien\r\n"
    "couleur=rouge\r\nlabelbio=Bio C\r\nimagebio=Images/small.png\r\nlienbio=Html/c.html\r\nlabelpaleo=Paleo C\r\n"
    "imagepaleo=Images/wide.png\r\n"
    "[-66]\r\neon=Phanerozoique\r\nere=Cenozoique\r\ncouleur=\r\nlabelbio=Bio D\r\nlabelpaleo=Paleo D\r\n"
    "imagepaleo=Images/missing.jpg\r\nlienbio=Html/d.html\r\n"
    "[-1]\r\neon=Present\r\ncouleur=16711680\r\nimagebio=Images/tall.png\r\nimagepaleo=Images/small.png\r\n";

struct Fixture {
    QTemporaryDir dir;
    QString folder;
    Fixture()
    {
        folder = dir.path() + u'/';
        QDir(folder).mkpath("Images");
        QDir(folder).mkpath("Html");
        QFile scale(folder + "Echelle.ini");
        if (!scale.open(QIODevice::WriteOnly))
            qFatal("cannot write the scale");
        scale.write(Scale);
        scale.close();
        picture("Images/wide.png", QSize(632, 176));
        picture("Images/small.png", QSize(100, 50));
        picture("Images/tall.png", QSize(50, 100));
        QFile page(folder + "Html/b.html");
        if (!page.open(QIODevice::WriteOnly))
            qFatal("cannot write a page");
    }
    void picture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        if (!image.save(folder + name))
            qFatal("cannot write a picture");
    }
};

QPoint at(double degrees, double radius = 30)
{
    const double a = degrees * M_PI / 180;
    return {40 + int(std::lround(radius * std::cos(a))), 40 + int(std::lround(radius * std::sin(a)))};
}

double totalAngle(const TBtnRot* k) { return k->Tour() * TwoPi + k->Angle(); }

// The way the scale window goes to a date: the middle knob turned there and
// released.
void goTo(TQuelmarF1& w, double date)
{
    w.GoToDate(date);
}

// The period panels' pictures are decoded off the user-interface thread:
// what they show is read once they are ready.
void waitForPictures(TQuelmarF1& w)
{
    if (!QTest::qWaitFor([&w] { return !w.PicturesPending(); }, 10000))
        qFatal("the period pictures never came");
}

// Shows a date without going through a knob: the other-sender refresh, its
// pictures waited for.
void show(TQuelmarF1& w, double date)
{
    w.ShowDate(date);
    waitForPictures(w);
}

} // namespace

class TestTimeWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fixture;
    std::unique_ptr<TMessageBoxHook> boxes;
    QStringList messages() const { return boxes->texts(TMessageKind::Information); }
    QStringList errors() const { return boxes->texts(TMessageKind::Error); }
    void clearMessages()
    {
        boxes->Shown.removeIf([](const TMessageBoxHook::Box& b) { return b.kind == TMessageKind::Information; });
    }
    QStringList opened;
    bool openSucceeds = true;

    std::unique_ptr<TQuelmarF1> window(const QStringList& arguments = {})
    {
        auto w = std::make_unique<TQuelmarF1>(fixture->folder, arguments);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qFatal("the main window is not shown");
        waitForPictures(*w);
        clearMessages();
        return w;
    }

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<Fixture>();
        opened.clear();
        openSucceeds = true;
        boxes = std::make_unique<TMessageBoxHook>();
        ShellOpenHook = [this](const QString& path) {
            opened << path;
            return openSucceeds;
        };
    }
    void cleanup()
    {
        boxes.reset();
        ShellOpenHook = nullptr;
    }

    void startsAtThePresent()
    {
        auto w = window();
        const MainWindowControls c(*w);
        QCOMPARE(w->State().CurrentDate, 0.0);
        QCOMPARE(c.Signe->text(), "+");
        QCOMPARE(c.LEDDisplay1->text(), "0000");
        QCOMPARE(c.LEDDisplay2->text(), "000");
        QCOMPARE(c.DateLabel1->Caption(), "31 Decembre 23h59:59");
        QCOMPARE(c.RxSlider1->value(), 0);
        QCOMPARE(c.Label1->text(), " EON : Present");
        for (TBtnRot* k : {c.BtnRot1, c.BtnRot2, c.BtnRot3}) {
            QCOMPARE(totalAngle(k), 0.0);
            QVERIFY(!k->DiodeBlink());
            QVERIFY(!k->DebugMode());
        }
        QCOMPARE(c.BtnRot2->AngleMax(), KnobAngleMax(TimeKnob::Middle));
        QCOMPARE(c.BtnRot3->AngleMin(), KnobAngleMin(TimeKnob::Fine));
        QCOMPARE(c.BtnRot1->TexteBtn(), "100 Ma");
        QCOMPARE(c.BtnRot3->ColorDiodeOff(), clTeal);
    }

    void dateDisplays_data()
    {
        QTest::addColumn<double>("date");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("thousandths");
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<int>("gauge");
        QTest::newRow("0") << 0.0 << "+" << "0000" << "000" << "31 Decembre 23h59:59" << 0;
        QTest::newRow("0.25") << 0.25 << "+" << "0000" << "250" << "01 Janvier 00h28:45 FUTUR" << 0;
        QTest::newRow("-0.5") << -0.5 << "-" << "0000" << "500" << "31 Decembre 23h02:28" << 0;
        QTest::newRow("-4569") << -4569.0 << "-" << "4569" << "000" << "01 Janvier 00h00:00" << -4550;
        QTest::newRow("+30") << 30.0 << "+" << "0030" << "000" << "03 Janvier 09h31:04 FUTUR" << 30;
        QTest::newRow("-541.0099") << -541.0099 << "-" << "0541" << "009" << "18 Novembre 18h44:19" << -541;
        QTest::newRow("-5.332") << -5.332 << "-" << "0005" << "332" << "31 Decembre 13h46:37" << -5;
        QTest::newRow("-4560") << -4560.0 << "-" << "4560" << "000" << "01 Janvier 17h15:19" << -4550;
        QTest::newRow("-2.5") << -2.5 << "-" << "0002" << "500" << "31 Decembre 19h12:24" << -2;
        QTest::newRow("-3.5") << -3.5 << "-" << "0003" << "500" << "31 Decembre 17h17:22" << -4;
    }
    void dateDisplays()
    {
        QFETCH(double, date);
        auto w = window();
        const MainWindowControls c(*w);
        show(*w, date);
        QCOMPARE(w->State().CurrentDate, date);
        QTEST(c.Signe->text(), "sign");
        QTEST(c.LEDDisplay1->text(), "whole");
        QTEST(c.LEDDisplay2->text(), "thousandths");
        QTEST(c.DateLabel1->Caption(), "calendar");
        QTEST(c.RxSlider1->value(), "gauge");
    }

    // The middle knob turned clockwise by one full turn from -541: the
    // coarse knob follows at each move, the fine one blinks until the
    // release and then stands at the date.
    void middleKnobOneTurn()
    {
        auto w = window();
        const MainWindowControls c(*w);
        goTo(*w, -541);
        QVERIFY(std::fabs(w->State().CurrentDate + 541) < 1e-12);
        const double fineBefore = totalAngle(c.BtnRot3);

        QTest::mousePress(c.BtnRot2, Qt::LeftButton, {}, at(0));
        QCOMPARE(c.BtnRot2->BevelBtn(), 1);
        QVERIFY(!c.BtnRot2->ShowHint());
        for (int d = 10; d <= 360; d += 10) {
            QTest::mouseMove(c.BtnRot2, at(d));
            QVERIFY(std::fabs(totalAngle(c.BtnRot1) - w->State().CurrentDate * TwoPi / 100) < 1e-12);
            QVERIFY(c.BtnRot3->DiodeBlink());
            QCOMPARE(totalAngle(c.BtnRot3), fineBefore);
        }
        QVERIFY2(std::fabs(w->State().CurrentDate + 540) < 1e-9, qPrintable(QString::number(w->State().CurrentDate, 'g', 17)));
        QCOMPARE(c.LEDDisplay1->text(), "0540");
        QTest::mouseRelease(c.BtnRot2, Qt::LeftButton, {}, at(360));
        QVERIFY(!c.BtnRot3->DiodeBlink());
        QVERIFY(std::fabs(totalAngle(c.BtnRot3) - (-540 * TwoPi * 100)) < 1e-6);
        QCOMPARE(c.BtnRot2->BevelBtn(), 2);
        QVERIFY(c.BtnRot2->ShowHint());
    }

    // The coarse knob dragged counterclockwise past -4569 stops at its
    // limit and ends the drag by itself; the date is what that angle gives,
    // a hair after -4569, which the knobs keep as -4569 itself.
    void coarseKnobLowerLimit()
    {
        auto w = window();
        const MainWindowControls c(*w);
        goTo(*w, -4560);
        QTest::mousePress(c.BtnRot1, Qt::LeftButton, {}, at(90));
        QTest::mouseMove(c.BtnRot1, at(80));
        QVERIFY(c.BtnRot2->DiodeBlink() && c.BtnRot3->DiodeBlink());
        for (int d = 70; d >= 0 && c.BtnRot1->Dragging(); d -= 10)
            QTest::mouseMove(c.BtnRot1, at(d));
        QVERIFY(!c.BtnRot1->Dragging());
        QCOMPARE(w->State().CurrentDate, -4569.0);
        QCOMPARE(c.LEDDisplay1->text(), "4569");
        QCOMPARE(c.LEDDisplay2->text(), "000");
        QCOMPARE(c.DateLabel1->Caption(), "01 Janvier 00h00:00");
        QCOMPARE(c.RxSlider1->value(), -4550);
        // The block's release set the finer knobs to the date; the second
        // angle change of the block makes them blink again until the button
        // is really released.
        QVERIFY(std::fabs(totalAngle(c.BtnRot2) - w->State().CurrentDate * TwoPi) < 1e-9);
        QVERIFY(std::fabs(totalAngle(c.BtnRot3) - w->State().CurrentDate * TwoPi * 100) < 1e-6);
        QCOMPARE(c.BtnRot1->BevelBtn(), 2);
        QTest::mouseMove(c.BtnRot1, at(120));
        QCOMPARE(w->State().CurrentDate, -4569.0);
        QTest::mouseRelease(c.BtnRot1, Qt::LeftButton, {}, at(120));
        QVERIFY(!c.BtnRot2->DiodeBlink() && !c.BtnRot3->DiodeBlink());
        QCOMPARE(w->State().CurrentDate, -4569.0);
    }

    void upperLimit_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<double>("from");
        QTest::newRow("BtnRot2") << "BtnRot2" << 29.5;
        QTest::newRow("BtnRot3") << "BtnRot3" << 29.995;
    }
    void upperLimit()
    {
        QFETCH(QString, knob);
        QFETCH(double, from);
        auto w = window();
        const MainWindowControls c(*w);
        goTo(*w, from);
        auto* k = w->findChild<TBtnRot*>(knob);
        QTest::mousePress(k, Qt::LeftButton, {}, at(0));
        for (int d = 10; d <= 720 && k->Dragging(); d += 10)
            QTest::mouseMove(k, at(d));
        QVERIFY(!k->Dragging());
        QCOMPARE(w->State().CurrentDate, 30.0);
        QCOMPARE(c.Signe->text(), "+");
        QCOMPARE(c.LEDDisplay1->text(), "0030");
        QCOMPARE(c.LEDDisplay2->text(), "000");
        QCOMPARE(c.DateLabel1->Caption(), "03 Janvier 09h31:04 FUTUR");
        QTest::mouseRelease(k, Qt::LeftButton, {}, at(0));
    }

    // Reset from a date reached by a drag: the present, all knobs at 0.
    void reset()
    {
        auto w = window();
        const MainWindowControls c(*w);
        goTo(*w, -1234.5678);
        QTest::mousePress(c.BtnRot1, Qt::LeftButton, {}, at(0));
        QTest::mouseMove(c.BtnRot1, at(30));
        QTest::mouseRelease(c.BtnRot1, Qt::LeftButton, {}, at(30));
        QTest::mouseClick(c.LMDShapeButton1, Qt::LeftButton, {}, QPoint(15, 15));
        QCOMPARE(w->State().CurrentDate, 0.0);
        QCOMPARE(c.Signe->text(), "+");
        QCOMPARE(c.LEDDisplay1->text(), "0000");
        QCOMPARE(c.LEDDisplay2->text(), "000");
        QCOMPARE(c.DateLabel1->Caption(), "31 Decembre 23h59:59");
        for (TBtnRot* k : {c.BtnRot1, c.BtnRot2, c.BtnRot3}) {
            QCOMPARE(k->Tour(), 0);
            QCOMPARE(k->Angle(), 0.0);
            QVERIFY(!k->DiodeBlink());
        }
    }

    // The mouse wheel over the window never moves the date.
    void wheelLeavesTheDate()
    {
        auto w = window();
        const MainWindowControls c(*w);
        goTo(*w, -66);
        const double date = w->State().CurrentDate;
        const QPoint p(300, 300);
        QWheelEvent wheel(p, w->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.get(), &wheel);
        QCOMPARE(w->State().CurrentDate, date);
    }

    // Period boundaries, texts, colours, captions and links.
    void periods()
    {
        auto w = window();
        const MainWindowControls c(*w);
        show(*w, -4000); // on a start: that period
        QCOMPARE(c.Label1->text(), " EON : Archeen\n ERE : Eoarcheen\n SYSTEME : Un");
        QCOMPARE(c.PanelColor->Color(), QColor(0, 255, 0));
        QCOMPARE(c.LMDStaticTextBio->Caption(), "Bio B");
        QCOMPARE(c.LMDStaticTextPaleo->Caption(), "Paleo B");
        QVERIFY(!c.BtnNavBio->isEnabled());
        QVERIFY(!ShowHint(c.BtnNavBio));
        QVERIFY(c.BtnNavPaleo->isEnabled());
        QCOMPARE(w->State().LinkRow, 1);

        show(*w, -4000.001); // just before: the first period
        QCOMPARE(c.Label1->text(), " EON : Hadeen");
        QCOMPARE(c.PanelColor->Color(), QColor(255, 0, 0));
        QVERIFY(c.BtnNavBio->isEnabled() && ShowHint(c.BtnNavBio));
        QCOMPARE(w->State().LinkRow, 0);

        show(*w, -4560); // before the first start: only the text goes
        QCOMPARE(c.Label1->text(), "");
        QCOMPARE(c.PanelColor->Color(), QColor(255, 0, 0));
        QCOMPARE(c.LMDStaticTextBio->Caption(), "Bio A");
        QVERIFY(c.BtnNavBio->isEnabled());
        QCOMPARE(w->CurrentBioImage(), "Images/wide.png");

        show(*w, -66); // an empty colour: the button face; no bio picture
        QCOMPARE(c.PanelColor->Color(), clBtnFace);
        QCOMPARE(w->CurrentBioImage(), "");
        QVERIFY(!c.BtnNavPaleo->isEnabled());
        QCOMPARE(w->State().LinkRow, 3);

        show(*w, 30); // the last period runs on into the future
        QCOMPARE(c.Label1->text(), " EON : Present");
        QCOMPARE(c.PanelColor->Color(), QColor(0, 0, 255));
        QCOMPARE(w->State().LinkRow, 3); // no link in it: the row stays
    }

    // An empty scale leaves every panel as it was.
    // Every line of the period text shows in the panel, the stage included,
    // for the texts of the bundled data sets (the longest have five lines):
    // the last line's rectangle lies inside the label.
    void periodTextFitsThePanel()
    {
        const QString bin = QStringLiteral(QUELMAR_BIN_DIR "/");
        auto w = window();
        const MainWindowControls c(*w);
        const QRect box = c.Label1->contentsRect();
        const QFontMetrics metrics(c.Label1->font());
        int fiveLines = 0;
        for (const char* file : {"Echelle.ini", "EchelleEres.ini"}) {
            w->State().ScaleFileName = bin + QLatin1String(file);
            w->LoadScale();
            QVERIFY2(!w->State().Scale.ListBox1.isEmpty(), file);
            for (int r = 0; r < w->State().Scale.ListBox1.size(); ++r) {
                w->ShowPeriodText(r);
                const QString text = c.Label1->text();
                const QRect last = metrics.boundingRect(box, int(c.Label1->alignment()) | Qt::TextWordWrap, text);
                QVERIFY2(box.contains(last), qPrintable(QString("%1 row %2: %3 beyond %4 for\n%5")
                                                            .arg(QLatin1String(file))
                                                            .arg(r)
                                                            .arg(last.bottom())
                                                            .arg(box.bottom())
                                                            .arg(text)));
                if (text.count(u'\n') == 4)
                    ++fiveLines;
            }
        }
        QVERIFY(fiveLines > 50); // the stage line is there for most periods
    }

    void emptyScale()
    {
        QFile::remove(fixture->folder + "Echelle.ini");
        auto w = window();
        const MainWindowControls c(*w);
        c.Label1->setText("avant");
        show(*w, -100);
        QCOMPARE(c.Label1->text(), "avant");
        QVERIFY(!c.BtnNavBio->isEnabled());
    }

    // A colour that is not a number is white, in debug mode too; every other
    // panel shows that row (its links, its pictures): nothing of the previous
    // period stays on screen.
    void badColour_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("quiet") << QStringList();
        QTest::newRow("debug") << QStringList{"debug"};
    }
    void badColour()
    {
        QFETCH(QStringList, arguments);
        const bool debug = !arguments.isEmpty();
        auto w = window(arguments);
        const MainWindowControls c(*w);
        QCOMPARE(c.BtnRot2->DebugMode(), debug);
        show(*w, -4200); // the first period: links on, its pictures
        c.Label3->setText("touché");
        show(*w, -500);
        show(*w, -400);
        QCOMPARE(messages(), QStringList{});
        QCOMPARE(c.Label1->text().count(u'\n'), 4);
        QCOMPARE(c.LMDStaticTextBio->Caption(), "Bio C");
        QCOMPARE(c.PanelColor->Color(), QColor(Qt::white));
        QCOMPARE(w->State().LinkRow, 2);
        QVERIFY(c.BtnNavBio->isEnabled());
        QVERIFY(!c.BtnNavPaleo->isEnabled());
        QCOMPARE(w->CurrentBioImage(), "Images/small.png");
        QCOMPARE(w->CurrentPaleoImage(), "Images/wide.png");
        QCOMPARE(c.Label3->text(), "");
        QCOMPARE(w->State().TouchedEventIndex, -1);
        QCOMPARE(c.LEDDisplay1->text(), "0400");
    }

    // A list of starts longer than the grid is a data error of step 10.
    void startsBeyondTheGrid()
    {
        auto w = window({"DEBUG"});
        const MainWindowControls c(*w);
        w->State().Scale.ListBox1 << "10";
        show(*w, 20);
        QCOMPARE(messages(), QStringList{"Erreur lecture données"});
        QCOMPARE(c.Label1->text(), " EON : Present"); // what the failed step had not changed yet
        QCOMPARE(c.LEDDisplay1->text(), "0020");
    }

    // Pictures: fitted and centred to the pixel, never enlarged, not
    // reloaded for the same name, a refused file said once per name.
    void pictures()
    {
        auto w = window();
        const MainWindowControls c(*w);
        show(*w, -4200);
        QCOMPARE(c.Image1->geometry(), QRect(2, 46, 316, 88));
        QVERIFY(c.Image1->hasScaledContents());
        QCOMPARE(c.Image2->geometry(), QRect(110, 65, 100, 50));
        QVERIFY(!c.Image2->hasScaledContents());

        // The next period names the same bio picture: it is not read again.
        QFile::remove(fixture->folder + "Images/wide.png");
        show(*w, -3000);
        QCOMPARE(w->CurrentBioImage(), "Images/wide.png");
        // Its palaeo picture is missing: said once, however often asked.
        QCOMPARE(messages(), QStringList{"Fichier image : Images/missing.jpg non reconnu !"});
        show(*w, -2999);
        show(*w, -2998);
        QCOMPARE(messages().size(), 1);
        // No picture rather than the previous period's.
        QCOMPARE(w->CurrentPaleoImage(), "");
        QVERIFY(c.Image2->pixmap().isNull());
        // Another picture asked for, then the missing one again: said again.
        show(*w, -4200);
        show(*w, -3000);
        QCOMPARE(messages().size(), 2);

        // Once cleared, the same name is read again (and is now missing).
        w->ClearPanelPicture(c.Image1);
        QCOMPARE(w->CurrentBioImage(), "");
        show(*w, -3000);
        QCOMPARE(messages().last(), "Fichier image : Images/wide.png non reconnu !");
    }

    // The pictures come after the recompute, and the last period asked for
    // wins: a picture asked for and no longer wanted never shows, nor is
    // said refused.
    void picturesOfTheLastPeriodAskedFor()
    {
        auto w = window();
        const MainWindowControls c(*w);
        show(*w, -4200); // wide.png and small.png
        w->ShowDate(0);  // tall.png asked for...
        QVERIFY(w->PicturesPending());
        QCOMPARE(w->CurrentBioImage(), "Images/wide.png"); // ...not shown yet
        w->ShowDate(-3000); // back to wide.png; missing.jpg asked for
        w->ShowDate(0);     // tall.png again; back to small.png
        waitForPictures(*w);
        QCOMPARE(w->CurrentBioImage(), "Images/tall.png");
        QCOMPARE(c.Image1->geometry(), QRect(135, 40, 50, 100));
        QVERIFY(!c.Image1->hasScaledContents());
        QCOMPARE(w->CurrentPaleoImage(), "Images/small.png");
        QCOMPARE(messages(), QStringList());

        // Cleared while it was on its way (a data set switch): nothing comes.
        w->ShowDate(-4200);
        w->ClearPanelPicture(c.Image1);
        QVERIFY(!w->PicturesPending());
        QTest::qWait(100);
        QVERIFY(c.Image1->pixmap().isNull());
        QCOMPARE(w->CurrentBioImage(), "");
    }

    void links()
    {
        auto w = window();
        const MainWindowControls c(*w);
        show(*w, -3000);
        QTest::mouseClick(c.BtnNavPaleo, Qt::LeftButton);
        QCOMPARE(opened, QStringList{fixture->folder + "Html/b.html"});
        QVERIFY(errors().isEmpty());

        show(*w, -4200);
        openSucceeds = false;
        QTest::mouseClick(c.BtnNavBio, Qt::LeftButton);
        QCOMPARE(errors(), QStringList{fixture->folder + "Html/a.html introuvable !"});
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestTimeWindow)
#include "tst_timewindow.moc"
