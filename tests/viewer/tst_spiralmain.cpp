/*
 * Drives the main spiral window through its slots and through mouse and wheel events sent to it,
 * then checks labels, highlighting, drag effects, menu items and rendering options. Each test gets
 * a fresh window from init. That window reads a four-event file in a temporary folder, and its
 * tool window is built and connected as at start-up. cleanup tears these down in reverse order.
 * pixelOf turns a point of the spiral's frame into a pixel of the 3D view, so the mouse helper can
 * hover over a chosen sphere. MainWindowControls gives the tests the window's child controls.
 */
#include "platform/controls/PointSlider.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/gl/GLSceneViewer.h"
#include "platform/scene/Projection.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/spiral/QuelmarU6.h"
#include "viewer/spiral/SpiralGeometry.h"
#include "tests/viewer/MainWindowControls.h"

#include <QAction>
#include <QMenu>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Writes one section per event: the date is the section name and the text sits under the Evenement
// key, with CRLF line ends and Latin-1 bytes. For example, {"-65", "Fin des dinosaures"} gives
// [-65], then Evenement=Fin des dinosaures, then a blank line.
void writeEvents(const QString& fileName, const QList<QPair<QString, QString>>& events)
{
    QFile f(fileName);
    // On failure, QVERIFY records it and returns from this helper only, not from the calling test.
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (const auto& [date, text] : events)
        f.write(QStringLiteral("[%1]\r\nEvenement=%2\r\n\r\n").arg(date, text).toLatin1());
}

// Pixel of the 3D view where a point of the spiral's frame is drawn.
QPoint pixelOf(const TQuelmarF1& w, const QVector3D& local)
{
    // The projection is rebuilt from the view's size, the camera's focal length and a depth of
    // view of 100. If these differ from the viewer's own, the pixel misses the sphere.
    const QSize size = w.SceneViewer()->size();
    // The point is local to BaseSpirale, so its absolute matrix brings it into world space,
    // including any pitch or turn the scene has.
    const QVector3D world = w.Scene().BaseSpirale->absoluteMatrix().map(local);
    const QMatrix4x4 pv = FrustumMatrix(PerspectiveFrustum(size, w.Scene().GLCamera1->focalLength(), 100))
        * w.Scene().GLCamera1->viewMatrix();
    const QVector3D ndc = pv.map(world);
    // Device coordinates run from -1 to 1 with y up, while pixels start at 0 with y down, so y is
    // flipped. On a 517 x 413 view, ndc (0, 0) gives (258, 206) and ndc (-1, 1) gives (0, 0).
    return QPoint(int((ndc.x() + 1) / 2 * size.width()), int((1 - ndc.y()) / 2 * size.height()));
}

// Delivers the event at once to the widget, with the global position derived from p. button is the
// one that changed and buttons are those held after the event: a left press passes LeftButton
// twice, and a move passes NoButton plus the held ones.
void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TstSpiralMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void touchedEventShowsInLabel3();
    void rebuiltSpheresFollowTheList();
    void eventsWithoutAReadableDateAreNotDrawn();
    void hoverHighlightsAndLabels();
    void leftDragPitchesAndTurnsTheKnobs();
    void rightDragMovesTheScrollBarsByRoundedSteps();
    void wheelOnTheMainWindowZooms();
    void pointDeVueMirrorsTheToolWindow();
    void renderingModes();
    void exportNeedsOpenGL();

private:
    // Holds the Evenement.ini that w reads; cleanup deletes it last, which removes the folder.
    QTemporaryDir* m_dir = nullptr;
    TQuelmarF1* w = nullptr;
    std::unique_ptr<MainWindowControls> c;
    // A child of w, so deleting w deletes it; it is never deleted on its own.
    TPilotageSpirale* m_tool = nullptr;
};

void TstSpiralMain::init()
{
    m_dir = new QTemporaryDir;
    // The dates -65 and -65,02 (read with a comma as decimal mark) lie so close that a date
    // between them touches both.
    writeEvents(m_dir->filePath(QStringLiteral("Evenement.ini")),
                {{QStringLiteral("-300"), QStringLiteral("Forêts houillères")},
                 {QStringLiteral("-65"), QStringLiteral("Fin des dinosaures")},
                 {QStringLiteral("-65,02"), QStringLiteral("Trapps du Deccan")},
                 {QStringLiteral("+10"), QStringLiteral("Futur")}});
    // The folder path needs its trailing slash. The second argument is the argument list that
    // renderingModes varies.
    w = new TQuelmarF1(m_dir->path() + QLatin1Char('/'), {});
    c = std::make_unique<MainWindowControls>(*w);
    // The tool window as the start-up makes it.
    m_tool = new TPilotageSpirale(w->Scene(), w);
    w->Windows().PilotageSpirale = m_tool;
    // With this connection, closing the tool window reaches PilotageSpiraleClosed, which
    // pointDeVueMirrorsTheToolWindow relies on to uncheck the menu item.
    connect(m_tool, &TPilotageSpirale::FormClose, w, &TQuelmarF1::PilotageSpiraleClosed);
}

void TstSpiralMain::cleanup()
{
    // c refers to controls inside w, so it must go before w is deleted.
    c.reset();
    delete w; // and the tool window with it
    delete m_dir;
}

void TstSpiralMain::touchedEventShowsInLabel3()
{
    // Sphere names count from 1, so the fourth event is Evenement4.
    QCOMPARE(w->Scene().EventSpheres.size(), 4);
    QCOMPARE(w->Scene().EventSpheres[3]->name, QStringLiteral("Evenement4"));
    // -300 is exactly the first event's date, so index 0 is touched and Label3 shows its text
    // after one leading space. The marker moves to the spiral point of that date.
    w->ShowDate(-300);
    QCOMPARE(w->State().TouchedEventIndex, 0);
    QCOMPARE(c->Label3->text(), QStringLiteral(" Forêts houillères"));
    QCOMPARE(w->Scene().SpherePos->position(), SpiralPoint(5, -300, 0.3, 1));
    // Two events touched at once: one of them is shown.
    w->ShowDate(-65.01);
    // -65.01 lies between -65 and -65,02, so either index 1 or 2 may win; the label must match
    // whichever was chosen.
    QVERIFY(w->State().TouchedEventIndex == 1 || w->State().TouchedEventIndex == 2);
    QCOMPARE(c->Label3->text(), QStringLiteral(" ") + w->State().Events.ListBox3[w->State().TouchedEventIndex]);
    // Nothing near: no label.
    w->ShowDate(-3000);
    QCOMPARE(w->State().TouchedEventIndex, -1);
    QCOMPARE(c->Label3->text(), QString());
}

// A date that does not read has no place on the spiral: its event is not
// drawn (it used to sit at -1 Ma), and one box says so for the whole file.
void TstSpiralMain::eventsWithoutAReadableDateAreNotDrawn()
{
    QTemporaryDir dir;
    writeEvents(dir.filePath(QStringLiteral("Evenement.ini")),
                {{QStringLiteral("abc"), QStringLiteral("Mal tapé")},
                 {QStringLiteral("-65"), QStringLiteral("Fin des dinosaures")},
                 {QStringLiteral("rouge"), QStringLiteral("Autre")},
                 {QStringLiteral("-1"), QStringLiteral("Il y a un million d'années")}});
    // Installed before the window is built, because loading in the constructor is what raises the
    // box.
    TMessageBoxHook boxes;
    TQuelmarF1 window(dir.path() + QLatin1Char('/'), {});
    // One box covers the whole file and names both unreadable dates in file order.
    QCOMPARE(boxes.texts(),
             QStringList{QStringLiteral("Dans le fichier Evenement.ini, les dates de 2 événements ne se lisent pas : "
                                        "ces événements ne sont pas dessinés (« abc », « rouge »).")});
    QCOMPARE(window.Scene().EventSpheres.size(), 2);
    // Tags keep the 1-based place in the file: the readable events were second and fourth, so
    // their tags are 2 and 4.
    QCOMPARE(window.Scene().EventSpheres[0]->tag, 2);
    QCOMPARE(window.Scene().EventSpheres[1]->tag, 4);
    // At -1 Ma only the event of that date is met.
    window.ShowDate(-1);
    // TouchedEventIndex counts every entry of the list, unreadable ones included, so -1, the
    // fourth entry, is index 3.
    QCOMPARE(window.State().TouchedEventIndex, 3);
    // A file of readable dates says nothing.
    writeEvents(dir.filePath(QStringLiteral("Autres.ini")), {{QStringLiteral("-2"), QStringLiteral("Bien")}});
    window.State().EventFileName = dir.filePath(QStringLiteral("Autres.ini"));
    window.LoadEvents();
    // Still only the box from the first file: a file whose dates all read raises none.
    QCOMPARE(boxes.Shown.size(), 1);
}

void TstSpiralMain::rebuiltSpheresFollowTheList()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    TSceneSphere* future = w->Scene().EventSpheres[3];
    // The future sphere is hovered first, so freeing the spheres must also drop the hover pointer
    // rather than keep one to a deleted sphere.
    mouse(c->GLSceneViewer1, QEvent::MouseMove, pixelOf(*w, future->position()), Qt::NoButton, Qt::NoButton);
    QCOMPARE(w->HoveredSphere(), future);
    w->FreeEventSpheres();
    QVERIFY(w->Scene().EventSpheres.isEmpty());
    QCOMPARE(w->HoveredSphere(), nullptr);
    QCOMPARE(w->Scene().BaseSpirale->children().size(), size_t(4)); // the tubes and the marker
    // Both lists are cut together, since ListBox2 holds the dates and ListBox3 the texts, matched
    // by position.
    w->State().Events.ListBox2.removeFirst();
    w->State().Events.ListBox3.removeFirst();
    w->CreateEventSpheres();
    QCOMPARE(w->Scene().EventSpheres.size(), 3);
    // Names, tags and positions are rebuilt from the new list: the old second event at -65 is now
    // Evenement1 with tag 1.
    QCOMPARE(w->Scene().EventSpheres[0]->name, QStringLiteral("Evenement1"));
    QCOMPARE(w->Scene().EventSpheres[0]->tag, 1);
    QCOMPARE(w->Scene().EventSpheres[0]->position(), SpiralPoint(5, -65, 0.3, 1));
    // An empty list: no spheres, no label.
    w->FreeEventSpheres();
    // With no events at all, ShowDate must give index -1 and an empty label.
    w->State().Events = {};
    w->CreateEventSpheres();
    w->ShowDate(-65);
    QCOMPARE(c->Label3->text(), QString());
    QCOMPARE(w->State().TouchedEventIndex, -1);
}

void TstSpiralMain::hoverHighlightsAndLabels()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    TGLSceneViewer* view = c->GLSceneViewer1;
    TSceneSphere* future = w->Scene().EventSpheres[3];
    const QPoint over = pixelOf(*w, future->position());
    mouse(view, QEvent::MouseMove, over, Qt::NoButton, Qt::NoButton);
    QCOMPARE(w->HoveredSphere(), future);
    QCOMPARE(c->Label2->text(), QStringLiteral(" Futur"));
    // Hovering turns the sphere yellow, hides the view's hint and shows a pointing hand. Label2
    // shows the event's text after one leading space.
    QCOMPARE(future->material().diffuse, QVector4D(0.5f, 0.5f, 0, 1));
    QVERIFY(!view->showHint());
    QCOMPARE(view->cursor().shape(), Qt::PointingHandCursor);
    // Also with a button combination that is not a drag.
    mouse(view, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(c->Label2->text(), QString());
    QCOMPARE(future->material().diffuse, QVector4D(0, 0.5f, 0.5f, 1));
    QCOMPARE(future->material().emission, QVector4D(0, 0.5f, 0.5f, 0));
    QVERIFY(view->showHint());
    // The marker is no event: no label over it.
    const QPoint marker = pixelOf(*w, w->Scene().SpherePos->position());
    mouse(view, QEvent::MouseMove, marker, Qt::NoButton, Qt::NoButton);
    QCOMPARE(c->Label2->text(), QString());
}

void TstSpiralMain::leftDragPitchesAndTurnsTheKnobs()
{
    TGLSceneViewer* view = c->GLSceneViewer1;
    // A left press starts a drag and hides the hint.
    mouse(view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!view->showHint());
    // 30 pixels to the right pitch the spiral by 10 degrees, 3 pixels per degree. The BtnRot1 knob
    // shows the same angle in radians.
    mouse(view, QEvent::MouseMove, QPoint(130, 100), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w->Scene().BaseSpirale->pitchAngle(), 10.0f);
    QVERIFY(std::abs(w->Windows().PilotageSpirale->BtnRot1->Angle() - 10 * std::numbers::pi / 180) < 1e-6);
    // 6 pixels down turn the spiral by 2 degrees, at the same rate.
    mouse(view, QEvent::MouseMove, QPoint(130, 106), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w->Scene().BaseSpirale->turnAngle(), 2.0f);
    // With a modifier key it is no drag.
    mouse(view, QEvent::MouseMove, QPoint(190, 106), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(w->Scene().BaseSpirale->pitchAngle(), 10.0f);
    // Releasing ends the drag and the hint shows again.
    mouse(view, QEvent::MouseButtonRelease, QPoint(130, 106), Qt::LeftButton, Qt::NoButton);
    QVERIFY(view->showHint());
}

void TstSpiralMain::rightDragMovesTheScrollBarsByRoundedSteps()
{
    TGLSceneViewer* view = c->GLSceneViewer1;
    QScrollBar* s1 = w->Windows().PilotageSpirale->ScrollBar1;
    QScrollBar* s2 = w->Windows().PilotageSpirale->ScrollBar2;
    mouse(view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
    // Ten moves of one pixel each are converted one at a time; after all ten, ScrollBar1 reads 50.
    for (int x = 101; x <= 110; ++x)
        mouse(view, QEvent::MouseMove, QPoint(x, 100), Qt::NoButton, Qt::RightButton);
    QCOMPARE(s1->value(), 50);
    // Four moves of three pixels (103, 106, 109, 112) bring ScrollBar2 to 54, and the spiral's y
    // position becomes -0.08.
    for (int y = 103; y <= 112; y += 3)
        mouse(view, QEvent::MouseMove, QPoint(110, y), Qt::NoButton, Qt::RightButton);
    QCOMPARE(s2->value(), 54);
    QCOMPARE(w->Scene().BaseSpirale->position().y(), -0.08f);
}

void TstSpiralMain::wheelOnTheMainWindowZooms()
{
    // The tool window is hidden, yet the zoom still goes through its slider.
    QVERIFY(!w->Windows().PilotageSpirale->isVisible());
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // A wheel turned over the 3D view reaches the main window (only a real one is passed up).
    QApplication::sendEvent(w, &wheel);
    // One notch of 120 lowers the slider from 80 to 78, and the camera's focal length takes the
    // slider's value.
    QCOMPARE(w->Windows().PilotageSpirale->JvxSlider1->Value(), 78);
    QCOMPARE(w->Scene().GLCamera1->focalLength(), 78.0f);
}

void TstSpiralMain::pointDeVueMirrorsTheToolWindow()
{
    w->show();
    // Triggering the item checks it and shows the tool window.
    c->Pointdevue1->trigger();
    QVERIFY(c->Pointdevue1->isChecked());
    QVERIFY(w->Windows().PilotageSpirale->isVisible());
    QCOMPARE(w->Windows().PilotageSpirale->windowTitle(), QStringLiteral("Vue spirale"));
    // Closing the tool window by itself unchecks the item, through the FormClose connection made
    // in init.
    w->Windows().PilotageSpirale->close();
    QVERIFY(!c->Pointdevue1->isChecked());
    c->Pointdevue1->trigger();
    QVERIFY(w->Windows().PilotageSpirale->isVisible());
    // A further trigger while the window is shown hides it again.
    c->Pointdevue1->trigger();
    QVERIFY(!w->Windows().PilotageSpirale->isVisible());
}

void TstSpiralMain::renderingModes()
{
    // "1": the plain context with one-sided lighting; any other first
    // character: the full set, with depth, stencil and alpha.
    TQuelmarF1 plain(m_dir->path() + QLatin1Char('/'), {QStringLiteral("1")});
    // cplain is declared after plain, so it is destroyed first, while the controls it refers to
    // still exist.
    const MainWindowControls cplain(plain);
    QVERIFY(!cplain.GLSceneViewer1->contextOptions().twoSidedLighting);
    QCOMPARE(cplain.GLSceneViewer1->format().stencilBufferSize(), 0);
    TQuelmarF1 full(m_dir->path() + QLatin1Char('/'), {QStringLiteral("debug")});
    const MainWindowControls cfull(full);
    QVERIFY(cfull.GLSceneViewer1->contextOptions().twoSidedLighting);
    QCOMPARE(cfull.GLSceneViewer1->format().stencilBufferSize(), 8);
    QCOMPARE(cfull.GLSceneViewer1->format().depthBufferSize(), 24);
    // The full mode also leaves the spiral menu enabled.
    QVERIFY(cfull.SpiraleMenu->menuAction()->isEnabled());
}

// Without OpenGL there is no picture to export: the item is disabled and
// its hint says why.
void TstSpiralMain::exportNeedsOpenGL()
{
    // Without OpenGL, the 3D view is hidden, the export item is disabled and the menu shows tool
    // tips so its hint can be read.
    w->ShowOpenGLAvailability(false);
    QVERIFY(!c->GLSceneViewer1->isVisibleTo(w));
    QVERIFY(!c->Exporterimage1->isEnabled());
    QCOMPARE(c->Exporterimage1->toolTip(), QStringLiteral("Exportation d'image impossible car non compatible OpenGL"));
    QVERIFY(c->SpiraleMenu->toolTipsVisible());

    // With OpenGL back, the item is enabled again and the menu stops showing tool tips.
    w->ShowOpenGLAvailability(true);
    QVERIFY(c->Exporterimage1->isEnabled());
    QVERIFY(!c->SpiraleMenu->toolTipsVisible());
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstSpiralMain)
#include "tst_spiralmain.moc"
