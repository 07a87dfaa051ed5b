// The main window's spiral: the 3D view, its rendering mode, the event
// spheres, the marker, the collision label, the hover label and the view
// commands of the mouse and the menu.
#include "viewer/mainwindow/QuelmarU1.h"

#include "common/DateText.h"
#include "platform/controls/TPanel.h"
#include "platform/gl/GLSceneViewer.h"
#include "viewer/palaeo/TPaleogeographie.h"
#include "viewer/spiral/QuelmarU5.h"
#include "viewer/spiral/QuelmarU6.h"
#include "viewer/spiral/SpiralGeometry.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace {

const QString MarkerName = QStringLiteral("SpherePos");

} // namespace

void TQuelmarF1::SetupSpiralView()
{
    // Its context options come with the OpenGL check (applyRenderingMode).
    GLSceneViewer1->setScene(&GLScene1.GLScene1, GLScene1.GLCamera1);
    connect(GLSceneViewer1, &TGLSceneViewer::mouseDown, this, &TQuelmarF1::GLSceneViewer1MouseDown);
    connect(GLSceneViewer1, &TGLSceneViewer::mouseMove, this, &TQuelmarF1::GLSceneViewer1MouseMove);
    connect(GLSceneViewer1, &TGLSceneViewer::mouseUp, this, &TQuelmarF1::GLSceneViewer1MouseUp);
    GLScene1.CollisionManager1.onCollision = [this](TSceneObject* a, TSceneObject* b) {
        CollisionManager1Collision(nullptr, a, b);
    };
}

void TQuelmarF1::SetViewMode(QChar mode)
{
    if (mode == u'0') {
        // No 3D view at all, and nothing to do in the "Spirale" menu. The
        // panel says that this was asked for, not that OpenGL is missing.
        m_viewTurnedOff = true;
        retranslateViewCaption();
        GLSceneViewer1->setVisible(false);
        GLSceneViewer1->setEnabled(false);
        SpiraleMenu->menuAction()->setEnabled(false);
    } else if (mode == u'1') {
        GLSceneViewer1->setContextOptions(PlainContextOptions());
    } else {
        GLSceneViewer1->setContextOptions(FullContextOptions());
    }
}

void TQuelmarF1::retranslateViewCaption()
{
    Panel1->setCaption(m_viewTurnedOff ? tr("Affichage 3D désactivé au lancement (argument 0)")
                                       : tr("Affichage 3D impossible car non compatible OpenGL"));
}

void TQuelmarF1::CreateEventSpheres()
{
    const int n = m_state.Events.count();
    GLScene1.EventSpheres.reserve(n);
    for (int i = 0; i < n; ++i) {
        // An event whose date does not read has no place on the spiral (its
        // loading said so).
        if (const std::optional<double> date = ReadDateText(m_state.Events.ListBox2[i]))
            GLScene1.EventSpheres.append(GLScene1.CreateEventSphere(i, *date));
    }
    // The events with a place show on the globe too, if it is open.
    if (TPaleogeographie* continents = m_windows.Paleogeographie.made())
        continents->SetEvents(m_state.Events);
}

void TQuelmarF1::FreeEventSpheres()
{
    m_pointer.Forget();
    GLScene1.FreeEventSpheres();
}

void TQuelmarF1::BuildSpiralPipes(int turns, double pitch, double radius)
{
    ::BuildSpiralPipes(GLScene1, turns, pitch, radius);
}

void TQuelmarF1::PlaceSphereOnSpiral(TSceneSphere* sphere, int turns, double date, double pitch, double radius)
{
    ::PlaceSphereOnSpiral(*sphere, turns, date, pitch, radius);
    GLSceneViewer1->update();
}

void TQuelmarF1::CheckCollisions()
{
    // The marker may touch hundreds of spheres of a large event file. The
    // handler only records the sphere; the index is read once, from the last
    // sphere reported, which is the one it would hold had it been set for each.
    TouchedSphere = nullptr;
    GLScene1.CollisionManager1.CheckCollisions();
    if (TouchedSphere)
        m_state.TouchedEventIndex = TouchedSphere->tag - 1;
}

void TQuelmarF1::CollisionManager1Collision(QObject*, TSceneObject* object1, TSceneObject* object2)
{
    // Pairs of event spheres are no business of the marker. The manager
    // reports the marker first: the pointer answers before any name is read.
    const auto isMarker = [this](const TSceneObject* o) { return o == GLScene1.SpherePos || o->name == MarkerName; };
    if (isMarker(object1))
        TouchedSphere = object2;
    else if (isMarker(object2))
        TouchedSphere = object1;
}

void TQuelmarF1::GLSceneViewer1MouseDown(QMouseEvent* event)
{
    GLSceneViewer1->setShowHint(false);
    m_pointer.Press(event->position().toPoint());
}

// A drag turns the spiral or scrolls the view, and the view control follows;
// a hover over an event sphere shows its text.
void TQuelmarF1::GLSceneViewer1MouseMove(QMouseEvent* event)
{
    const SpiralViewInput::Move move = m_pointer.MoveTo(event->position().toPoint(), event->buttons(),
                                                        event->modifiers(),
                                                        [this](QPoint p) { return GLSceneViewer1->pickObject(p); });
    TPilotageSpirale* viewControl = m_windows.PilotageSpirale;
    switch (move.kind) {
    case SpiralViewInput::Move::Turned:
        if (viewControl)
            viewControl->FollowView(GLScene1.BaseSpirale->pitchAngle(), GLScene1.BaseSpirale->turnAngle());
        return;
    case SpiralViewInput::Move::Scrolled:
        if (viewControl)
            viewControl->ScrollBy(move.scrollX, move.scrollY);
        return;
    case SpiralViewInput::Move::Hovered:
        break;
    }
    const bool overEvent = move.eventIndex >= 0;
    GLSceneViewer1->setShowHint(!overEvent);
    GLSceneViewer1->setCursor(overEvent ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Label2->setText(m_state.EventLabel(move.eventIndex));
}

void TQuelmarF1::GLSceneViewer1MouseUp(QMouseEvent*)
{
    GLSceneViewer1->setShowHint(true);
}

void TQuelmarF1::FormMouseWheel(int WheelDelta)
{
    if (m_windows.PilotageSpirale)
        m_windows.PilotageSpirale->FormMouseWheel(WheelDelta);
}

void TQuelmarF1::Pointdevue1Click(QObject*)
{
    Pointdevue1->setChecked(!Pointdevue1->isChecked());
    if (!m_windows.PilotageSpirale)
        return;
    if (Pointdevue1->isChecked())
        m_windows.PilotageSpirale->show();
    else
        m_windows.PilotageSpirale->hide();
}

void TQuelmarF1::PilotageSpiraleClosed()
{
    Pointdevue1->setChecked(false);
}

void TQuelmarF1::ShowOpenGLAvailability(bool available)
{
    GLSceneViewer1->setEnabled(available);
    GLSceneViewer1->setVisible(available);
    // Without OpenGL there is no picture to export: the item says why.
    Exporterimage1->setEnabled(available);
    Exporterimage1->setToolTip(
        available ? QString() : tr("Exportation d'image impossible car non compatible OpenGL"));
    SpiraleMenu->setToolTipsVisible(!available);
}

void TQuelmarF1::Exporterimage1Click(QObject*)
{
    if (TQuelmarImageSpirale* export_ = m_windows.QuelmarImageSpirale.get())
        export_->exec();
}
