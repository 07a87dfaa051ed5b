/*
 * Checks the spiral's tool window and its image export dialog on their own, without the main
 * window. The tool window tests set the slider, knobs and scroll bars directly or call its
 * handlers, then read the camera and BaseSpirale back. The export tests build a LiveView and open
 * the dialog on it. They set ColorDialog1 and SavePictureDialog1 to lambdas so no real dialog
 * waits for input, and TMessageBoxHook records the boxes shown and supplies their answers.
 * meanDifference compares pictures where exact equality cannot be expected, and two tests skip
 * when OpenGL is unavailable.
 */
#include "platform/controls/PointSlider.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/gl/GLContextOptions.h"
#include "platform/gl/GLSceneViewer.h"
#include "platform/picture/PictureWriter.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/spiral/QuelmarU5.h"
#include "viewer/spiral/QuelmarU6.h"
#include "viewer/spiral/SpiralGeometry.h"
#include "viewer/spiral/SpiralScene.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

namespace {

// The scene with its view on screen, as the main window shows it.
struct LiveView {
    // Declared before window: members are destroyed in reverse order, so the window and the view
    // it owns go before the scene the view draws.
    TSpiralScene scene;
    // Children of the scene's BaseSpirale, kept here as the list handed to the export dialog.
    QList<TSceneSphere*> events;
    QWidget window;
    TGLSceneViewer* view;

    LiveView()
    {
        // One event at date -65, a spiral of 5 turns with pitch 0.3 and radius 1, and the marker
        // at date 0.
        events.append(scene.CreateEventSphere(0, -65));
        BuildSpiralPipes(scene, 5, 0.3, 1);
        PlaceSphereOnSpiral(*scene.SpherePos, 5, 0, 0.3, 1);
        // The view is a child of window, so window deletes it.
        view = new TGLSceneViewer(&window);
        view->setScene(&scene.GLScene1, scene.GLCamera1);
        // 517 x 413 is the size the exported picture must take.
        view->setGeometry(0, 0, 517, 413);
        window.resize(517, 413);
    }
};

// Mean difference per component between two pictures, over blocks of
// block x block pixels (what the eye sees of a dithered picture).
double meanDifference(const QImage& a, const QImage& b, int block = 1)
{
    double sum = 0;
    int n = 0;
    // Only whole blocks are counted: with block 4 on a 517-wide picture, the last column of 1
    // pixel is left out. b must be at least as large as a.
    for (int y = 0; y + block <= a.height(); y += block)
        for (int x = 0; x + block <= a.width(); x += block) {
            int d[3] = {0, 0, 0};
            for (int j = 0; j < block; ++j)
                for (int i = 0; i < block; ++i) {
                    const QRgb p = a.pixel(x + i, y + j), q = b.pixel(x + i, y + j);
                    // Differences are summed with their sign inside a block, so a dither pattern
                    // alternating +12 and -12 around the right colour averages to 0.
                    d[0] += qRed(p) - qRed(q);
                    d[1] += qGreen(p) - qGreen(q);
                    d[2] += qBlue(p) - qBlue(q);
                }
            // This is the mean absolute difference per component of the block's average colour;
            // block 1 gives the plain per-pixel mean. For block 2 with red differences +8, +8, 0,
            // 0 and no others, it is 16 / 12 = 1.33.
            sum += (std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2])) / (block * block * 3.0);
            ++n;
        }
    return sum / n;
}

} // namespace

class TstSpiralWin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void viewControlActsOnTheScene();
    void wheelZoomsWithinTheSliderRange();
    void originRestoresViewKeepsScrollBars();
    void closingReportsFormClose();
    void exportShowsTheLiveViewAndLeavesItUnchanged();
    void exportColourItemsKeepTheMarkerTranslucent();
    void savingWritesExactlyOneFileOfTheRightKind();
    void failedSaveShowsAnErrorAndWritesNothing();
    void exportOpensCentredEveryTime();
    void exportTakesTheEventsColourNotTheHoverHighlight();
    void replacingAskedAboutTheFileWritten();
};

void TstSpiralWin::viewControlActsOnTheScene()
{
    TSpiralScene s;
    TPilotageSpirale w(s);
    QCOMPARE(w.windowTitle(), QStringLiteral("Vue spirale"));
    // The slider starts at 80, and the camera's focal length follows every change.
    QCOMPARE(w.JvxSlider1->Value(), 80);
    w.JvxSlider1->setValue(110);
    QCOMPARE(s.GLCamera1->focalLength(), 110.0f);
    w.BtnRot1->SetAngleBtn(2 * std::numbers::pi + std::numbers::pi / 18); // beyond a turn: only 10 degrees count
    // The handler is called explicitly to apply the knob's angle to the scene.
    w.BtnRot1AngleChange();
    QVERIFY(std::abs(s.BaseSpirale->pitchAngle() - 10.0f) < 1e-3f);
    // The two bars set the spiral's position: 25 and 75 give (0, -0.5, 0.5).
    w.ScrollBar1->setValue(25);
    w.ScrollBar2->setValue(75);
    QCOMPARE(s.BaseSpirale->position(), QVector3D(0, -0.5f, 0.5f));
}

void TstSpiralWin::wheelZoomsWithinTheSliderRange()
{
    TSpiralScene s;
    TPilotageSpirale w(s);
    QSignalSpy changes(w.JvxSlider1, &TPointSlider::Change);
    // One notch of 120 lowers the slider by 2, from 80 to 78, and the focal length follows.
    w.FormMouseWheel(120);
    QCOMPARE(w.JvxSlider1->Value(), 78);
    QCOMPARE(s.GLCamera1->focalLength(), 78.0f);
    // Forty more notches would reach -2, but the slider stops at its minimum of 35.
    for (int i = 0; i < 40; ++i)
        w.FormMouseWheel(120);
    QCOMPARE(w.JvxSlider1->Value(), 35);
    const int reported = int(changes.count());
    w.FormMouseWheel(120); // at the end: no change reported
    QCOMPARE(changes.count(), reported);
    // The wheel over any control of the window zooms.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // A notch of -120 zooms out by 2, to 37, while the scroll bar under the pointer stays at 50.
    QApplication::sendEvent(w.ScrollBar1, &wheel);
    QCOMPARE(w.JvxSlider1->Value(), 37);
    QCOMPARE(w.ScrollBar1->value(), 50);
}

void TstSpiralWin::originRestoresViewKeepsScrollBars()
{
    TSpiralScene s;
    TPilotageSpirale w(s);
    // Everything is moved away from its start before the origin button is pressed.
    w.ScrollBar2->setValue(10);
    w.JvxSlider1->setValue(40);
    w.BtnRot2->SetAngleBtn(1.0);
    w.BtnRot2AngleChange();
    // setTour gives the knob 3 whole turns, which the origin button must clear as well.
    w.BtnRot2->setTour(3);
    // BitBtn1 restores zoom 80, position (0, -0.2, 0) and a 45-degree direction in the x-y plane.
    // It leaves the scroll bars alone, so ScrollBar2 still reads 10.
    w.BitBtn1Click();
    QCOMPARE(w.JvxSlider1->Value(), 80);
    QCOMPARE(s.GLCamera1->focalLength(), 80.0f);
    QCOMPARE(s.BaseSpirale->position(), QVector3D(0, -0.2f, 0));
    QVERIFY((s.BaseSpirale->direction() - QVector3D(0.70710678f, 0.70710678f, 0)).length() < 1e-6f);
    QCOMPARE(w.ScrollBar2->value(), 10);
    QCOMPARE(w.BtnRot2->Tour(), 0);
    QCOMPARE(w.BtnRot2->Angle(), 0.0);
}

void TstSpiralWin::closingReportsFormClose()
{
    TSpiralScene s;
    TPilotageSpirale w(s);
    // FormClose must be emitted exactly once for one close.
    QSignalSpy closed(&w, &TPilotageSpirale::FormClose);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!w.BitBtn1->icon().isNull()); // given at the first showing
    w.close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w.isVisible());
}

void TstSpiralWin::exportShowsTheLiveViewAndLeavesItUnchanged()
{
    // Without OpenGL there is no framebuffer to grab, so the test is skipped.
    if (!OpenGLAvailable())
        QSKIP("no OpenGL on this display");
    LiveView live;
    live.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&live.window));
    // The view's picture before the dialog, used both to check the export and to show the view was
    // not altered.
    const QImage before = live.view->grabFramebuffer();
    TQuelmarImageSpirale dlg(live.scene, live.view, live.events, QDir::tempPath());
    // The panel is 4 pixels wider and higher than the 517 x 413 view.
    QCOMPARE(dlg.Panel1->size(), QSize(521, 417));
    // FormShow renders the picture at the view's size.
    dlg.FormShow();
    QCOMPARE(dlg.picture().size(), QSize(517, 413));
    // Saved at once: the picture of the view in its own colours.
    QVERIFY(meanDifference(dlg.picture(), before.convertToFormat(QImage::Format_RGB32)) < 1.0);

    // ColorDialog1 is called with the current colour and returns the chosen one, or an empty
    // optional when cancelled; here it always answers white.
    dlg.ColorDialog1 = [](const QColor&) { return std::optional<QColor>(QColor(Qt::white)); };
    dlg.Couleurdufond1->trigger();
    QCOMPARE(QColor(dlg.picture().pixel(2, 2)), QColor(Qt::white));
    QCOMPARE(dlg.chosenColours().background, QColor(Qt::white));
    // The live scene kept its colours.
    QCOMPARE(live.scene.GLScene1.background(), QColor(0, 128, 128));
    // Grabbed again, the view still shows the scene's own background at pixel (2, 2).
    QCOMPARE(QColor(live.view->grabFramebuffer().pixel(2, 2)), QColor(0, 128, 128));

    dlg.ColorDialog1 = [](const QColor&) { return std::optional<QColor>(); }; // cancelled
    const QImage shown = dlg.picture();
    // A cancelled choice leaves the picture exactly as it was.
    dlg.Couleurspiralepass1->trigger();
    QCOMPARE(dlg.picture(), shown);
}

void TstSpiralWin::exportColourItemsKeepTheMarkerTranslucent()
{
    if (!OpenGLAvailable())
        QSKIP("no OpenGL on this display");
    LiveView live;
    TQuelmarImageSpirale dlg(live.scene, live.view, live.events, QDir::tempPath());
    dlg.FormShow();
    dlg.ColorDialog1 = [](const QColor&) { return std::optional<QColor>(QColor(Qt::blue)); };
    // The chosen marker colour is recorded for the picture only.
    dlg.Couleursphreposition1->trigger();
    QCOMPARE(dlg.chosenColours().position, QColor(Qt::blue));
    // The live marker and arrow are red and translucent again after the picture.
    QCOMPARE(live.scene.SpherePos->material().diffuse, QVector4D(1, 0, 0, 0.699999988f));
    // The arrow must end up with the same material as the marker.
    QCOMPARE(live.scene.Fleche->material(), live.scene.SpherePos->material());

    // No events: the events item works and changes nothing visible.
    QList<TSceneSphere*> none;
    // The only event sphere is destroyed and the list emptied, which leaves a scene with just the
    // tubes and the marker.
    live.scene.BaseSpirale->destroyChildren({live.events[0]});
    live.events.clear();
    TQuelmarImageSpirale empty(live.scene, live.view, none, QDir::tempPath());
    empty.FormShow();
    const QImage before = empty.picture();
    empty.ColorDialog1 = [](const QColor&) { return std::optional<QColor>(QColor(Qt::magenta)); };
    // With no events, the item still records the chosen colour while the picture stays the same.
    empty.Couleursphresvenement1->trigger();
    QCOMPARE(empty.chosenColours().events, QColor(Qt::magenta));
    QCOMPARE(empty.picture(), before);
}

void TstSpiralWin::savingWritesExactlyOneFileOfTheRightKind()
{
    QTemporaryDir dir;
    LiveView live;
    TQuelmarImageSpirale dlg(live.scene, live.view, live.events, dir.path());
    dlg.FormShow();
    struct Case {
        const char* chosen;
        const char* written;
        const char* magic;
    };
    // a.png is written as a.bmp, which starts with BM. .Jpeg and .GIF keep the chosen name and
    // case; JPEG starts with FF D8 FF, and a GIF may be 87a or 89a.
    for (const Case& c : {Case{"a.png", "a.bmp", "BM"}, Case{"b.Jpeg", "b.Jpeg", "\xFF\xD8\xFF"},
                          Case{"c.GIF", "c.GIF", "GIF89a"}}) {
        // Counting files before and after each save shows that each save adds exactly one.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        // SavePictureDialog1 returns the path picked in the save dialog; c lives through the whole
        // iteration that uses it.
        dlg.SavePictureDialog1 = [&] { return dir.filePath(QLatin1String(c.chosen)); };
        dlg.BitBtn1Click();
        QStringList after = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(after.size(), before.size() + 1);
        QVERIFY(after.contains(QLatin1String(c.written)));
        QFile f(dir.filePath(QLatin1String(c.written)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY2(bytes.startsWith(c.magic) || (qstrcmp(c.magic, "GIF89a") == 0 && bytes.startsWith("GIF87a")),
                 c.chosen);
        const QImage back = QImage::fromData(bytes);
        QCOMPARE(back.size(), dlg.picture().size());
        // BMP is lossless, so once both are RGB32 it must match the picture exactly.
        if (qstrcmp(c.written, "a.bmp") == 0)
            QCOMPARE(back.convertToFormat(QImage::Format_RGB32), dlg.picture().convertToFormat(QImage::Format_RGB32));
        if (qstrcmp(c.written, "b.Jpeg") == 0) {
            // Quality 90: the first luminance quantizer of the table is 3 (16 scaled by 20 %).
            const qsizetype dqt = bytes.indexOf("\xFF\xDB");
            QVERIFY(dqt > 0);
            QCOMPARE(int(quint8(bytes[dqt + 5])), 3);
        }
    }
    // Cancelling the save dialog writes nothing and keeps the window.
    dlg.SavePictureDialog1 = [] { return QString(); };
    dlg.BitBtn1Click();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

void TstSpiralWin::failedSaveShowsAnErrorAndWritesNothing()
{
    QTemporaryDir dir;
    LiveView live;
    TQuelmarImageSpirale dlg(live.scene, live.view, live.events, dir.path());
    dlg.FormShow();
    TMessageBoxHook boxes;
    // The folder named missing does not exist, so the write fails.
    const QString target = dir.filePath(QStringLiteral("missing/x.gif"));
    QVERIFY(!dlg.SavePicture(target));
    QCOMPARE(boxes.texts(TMessageKind::Error), QStringList{QStringLiteral("Impossible d'écrire dans %1").arg(target)});
    // Nothing is left behind, neither a file nor the missing folder.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    // The GIF palette keeps a hard gradient closer than Qt's own 8-bit conversion does.
    QImage gradient(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            gradient.setPixel(x, y, qRgb(x, (x * 3 + y) % 256, 255 - y * 2));
    const QImage ours = QuantizeForGif(gradient);
    const QImage qts = gradient.convertToFormat(QImage::Format_Indexed8).convertToFormat(QImage::Format_RGB32);
    // Per pixel, QuantizeForGif must come closer than Qt's Indexed8 conversion.
    QVERIFY(meanDifference(gradient, ours) < meanDifference(gradient, qts));
    // Averaged over 4 x 4 blocks, which blends out dithering, it must stay under 1.5 per
    // component.
    QVERIFY(meanDifference(gradient, ours, 4) < 1.5);
}

// Centred on the screen at every showing, not a little lower each time.
void TstSpiralWin::exportOpensCentredEveryTime()
{
    LiveView live;
    TQuelmarImageSpirale dlg(live.scene, live.view, live.events, QDir::tempPath());
    // The centre of the available area of the dialog's screen.
    const QPoint centre = dlg.screen()->availableGeometry().center();
    for (int i = 0; i < 3; ++i) {
        QPoint at;
        // The zero-delay timer fires once exec has started its event loop and the dialog is
        // showing. It notes the frame's centre and clicks BitBtn2 so that exec returns.
        QTimer::singleShot(0, [&] {
            at = dlg.frameGeometry().center();
            dlg.BitBtn2->click();
        });
        dlg.exec();
        // A tolerance of 2 pixels allows for rounding; a drift between showings would fail on the
        // second or third.
        QVERIFY2((at - centre).manhattanLength() <= 2, qPrintable(QString("showing %1 at %2,%3 for %4,%5")
                                                                     .arg(i)
                                                                     .arg(at.x())
                                                                     .arg(at.y())
                                                                     .arg(centre.x())
                                                                     .arg(centre.y())));
    }
}

// The pointer left on an event sphere has turned it yellow: the picture's
// event colour is still the events' own, and the live view stays as it was,
// highlight included.
void TstSpiralWin::exportTakesTheEventsColourNotTheHoverHighlight()
{
    LiveView live;
    // A second event at -300 stays plain, to check that the other spheres keep their own material.
    live.events.append(live.scene.CreateEventSphere(1, -300));
    const TSceneMaterial plain = live.events[1]->material();
    // The first event is highlighted as if the pointer were on it.
    TSpiralScene::HighlightEvent(*live.events[0], true);
    const TSceneMaterial highlighted = live.events[0]->material();
    QVERIFY(highlighted != plain);

    TQuelmarImageSpirale dlg(live.scene, live.view, live.events, QDir::tempPath());
    dlg.FormShow();
    // The dialog starts from the events' plain colour (0, 128, 128), not the yellow of the
    // highlight.
    QCOMPARE(dlg.chosenColours().events, QColor(0, 128, 128));
    dlg.ColorDialog1 = [](const QColor&) { return std::optional<QColor>(QColor(Qt::red)); };
    // After the picture is made in red, the live spheres are exactly as before: one highlighted,
    // one plain.
    dlg.Couleursphresvenement1->trigger();
    QCOMPARE(live.events[0]->material(), highlighted);
    QCOMPARE(live.events[1]->material(), plain);
}

// A name whose file is written under another name (".png" as ".bmp"): the
// question is about the file that would be replaced, and "Non" writes nothing.
void TstSpiralWin::replacingAskedAboutTheFileWritten()
{
    QTemporaryDir dir;
    LiveView live;
    TQuelmarImageSpirale dlg(live.scene, live.view, live.events, dir.path());
    dlg.FormShow();
    TMessageBoxHook boxes;
    // QVERIFY inside the lambda returns only from the lambda.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto bytesOf = [&](const QString& name) {
        QFile f(dir.filePath(name));
        // A missing file reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // "pic.png" exists, "pic.bmp" does not: nothing to ask.
    write("pic.png", "png");
    dlg.SavePictureDialog1 = [&] { return dir.filePath("pic.png"); };
    // The .png name is written as pic.bmp; only pic.bmp could be replaced, and it does not exist
    // yet.
    dlg.BitBtn1Click();
    QVERIFY(boxes.Shown.isEmpty());
    QVERIFY(bytesOf("pic.bmp").startsWith("BM"));
    QCOMPARE(bytesOf("pic.png"), QByteArray("png"));

    // Now "pic.bmp" exists: asked about it; "Non" keeps it and the window.
    write("pic.bmp", "old");
    boxes.Answers = {TMessageAnswer::No};
    // A successful save accepts the dialog, as the last step shows. result is reset so that a 0
    // afterwards shows this save did not accept it.
    dlg.setResult(0);
    dlg.BitBtn1Click();
    QCOMPARE(boxes.texts(TMessageKind::Question),
             QStringList{QStringLiteral("pic.bmp existe déjà.\nVoulez-vous le remplacer ?")});
    QCOMPARE(bytesOf("pic.bmp"), QByteArray("old"));
    // Still 0: answering No keeps the dialog open.
    QCOMPARE(dlg.result(), 0);

    // "Oui" replaces it.
    boxes.Answers = {TMessageAnswer::Yes};
    // Answering Yes writes a BMP over the old bytes and accepts the dialog.
    dlg.BitBtn1Click();
    QVERIFY(bytesOf("pic.bmp").startsWith("BM"));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstSpiralWin)
#include "tst_spiralwin.moc"
