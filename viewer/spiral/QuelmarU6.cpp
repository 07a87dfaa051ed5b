/*
 * A small always-on-top tool window whose controls drive the shared spiral scene. Two knobs set
 * the base's pitch and turn, in radians on the knobs and degrees on the scene. The slider sets the
 * camera's focal length, and two scroll bars set the base's Z and Y through ScrollToPosition. The
 * main window's own drags and wheel come back through FollowView, ScrollBy and FormMouseWheel,
 * which move these controls. Origine resets the slider, the scene's view and both knobs. The
 * window is placed beside the main window only at its first showing.
 */
#include "viewer/spiral/QuelmarU6.h"

#include "platform/controls/PointSlider.h"
#include "platform/controls/TScrewPanel.h"
#include "platform/controls/WindowPlacement.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/spiral/SpiralScene.h"
#include "viewer/spiral/ViewControl.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <numbers>

namespace {

// Each axis knob spans about -π to π radians, with neither end blocking, and turns clockwise.
TBtnRot* makeAxisKnob(QWidget* parent, const char* name, const QString& caption, QPoint at)
{
    auto* k = new TBtnRot(parent);
    k->setObjectName(QLatin1String(name));
    k->setTaille(80);
    k->setTailleDiode(7);
    k->setColorDiodeOff(Qt::red);
    k->setColorDiodeON(QColor(0, 255, 0)); // lime
    k->setHoraire(true);
    k->setBlockMax(false);
    k->setBlockMin(false);
    k->setAngleMax(3.1416);
    k->setAngleMin(-3.1416);
    k->setTexteBtn(caption);
    k->move(at);
    return k;
}

// Both bars run 0..100 from the middle value 50 and take no keyboard focus.
QScrollBar* makeScrollBar(QWidget* parent, const char* name, Qt::Orientation o, QRect geometry)
{
    auto* s = new QScrollBar(o, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, 100);
    s->setValue(50);
    s->setFocusPolicy(Qt::NoFocus);
    s->setGeometry(geometry);
    return s;
}

} // namespace

// A tool window kept above the others, owned by the main window.
TPilotageSpirale::TPilotageSpirale(TSpiralScene& scene, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), m_scene(scene), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("PilotageSpirale"));
    setFixedSize(116, 410);

    auto* panel = new TScrewPanel(this);
    panel->setObjectName(QStringLiteral("ScrewPanel1"));
    panel->setGeometry(0, 0, 116, 410);

    BtnRot1 = makeAxisKnob(panel, "BtnRot1", QString(), {18, 8});
    BtnRot2 = makeAxisKnob(panel, "BtnRot2", QString(), {18, 96});

    // The slider's value is used directly as the camera's focal length.
    JvxSlider1 = new TPointSlider(Qt::Vertical, panel);
    JvxSlider1->setObjectName(QStringLiteral("JvxSlider1"));
    JvxSlider1->setRange(ZoomMin, ZoomMax);
    JvxSlider1->setIncrement(ZoomStep);
    JvxSlider1->setValue(ZoomDefault);
    JvxSlider1->setGeometry(14, 184, 40, 112);
    Label1 = new QLabel(panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(60, 230, 50, 16);

    ScrollBar1 = makeScrollBar(panel, "ScrollBar1", Qt::Horizontal, {18, 330, 80, 16});
    ScrollBar2 = makeScrollBar(panel, "ScrollBar2", Qt::Vertical, {50, 300, 16, 76});

    // Its icon comes at the first showing (see showEvent).
    BitBtn1 = new QPushButton(panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(14, 380, 88, 24);

    // These connections come after every initial setValue above, so building the window changes
    // nothing in the scene.
    connect(JvxSlider1, &TPointSlider::Change, this, &TPilotageSpirale::JvxSlider1Change);
    connect(BtnRot1, &TBtnRot::OnAngleChange, this, &TPilotageSpirale::BtnRot1AngleChange);
    connect(BtnRot2, &TBtnRot::OnAngleChange, this, &TPilotageSpirale::BtnRot2AngleChange);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TPilotageSpirale::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TPilotageSpirale::ScrollBar2Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TPilotageSpirale::BitBtn1Click);

    // The wheel anywhere over the window zooms, whatever control is under the pointer.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // The wheel filter was installed only on the children that exist at this point. Texts are
    // written last, once every control exists.
    retranslate();
}

void TPilotageSpirale::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TPilotageSpirale::retranslate()
{
    setWindowTitle(tr("Vue spirale"));
    BtnRot1->setTexteBtn(tr("Axe 1"));
    BtnRot2->setTexteBtn(tr("Axe 2"));
    Label1->setText(tr("Zoom"));
    BitBtn1->setText(tr("Origine"));
}

void TPilotageSpirale::FormMouseWheel(int wheelDelta)
{
    // The wheel delta becomes a slider step through WheelZoomChange; JvxSlider1Change then reads
    // the slider into the focal length.
    JvxSlider1->setValue(JvxSlider1->Value() + WheelZoomChange(wheelDelta));
}

void TPilotageSpirale::FollowView(float pitchDegrees, float turnDegrees)
{
    // Degrees become radians for the knobs: a 90° pitch puts BtnRot1 at π/2 ≈ 1.5708.
    BtnRot1->SetAngleBtn(pitchDegrees * std::numbers::pi / 180.0);
    BtnRot2->SetAngleBtn(turnDegrees * std::numbers::pi / 180.0);
}

void TPilotageSpirale::ScrollBy(int dx, int dy)
{
    // QScrollBar::setValue clamps to 0..100 and emits valueChanged only when the value changes.
    // That signal moves the spiral through ScrollBarNChange.
    ScrollBar1->setValue(ScrollBar1->value() + dx);
    ScrollBar2->setValue(ScrollBar2->value() + dy);
}

void TPilotageSpirale::JvxSlider1Change()
{
    m_scene.GLCamera1->setFocalLength(float(JvxSlider1->Value()));
}

void TPilotageSpirale::BtnRot1AngleChange()
{
    // The knob's radians become degrees for the base: π/4 gives a 45° pitch.
    m_scene.BaseSpirale->setPitchAngle(float(BtnRot1->Angle() * 180.0 / std::numbers::pi));
}

void TPilotageSpirale::BtnRot2AngleChange()
{
    m_scene.BaseSpirale->setTurnAngle(float(BtnRot2->Angle() * 180.0 / std::numbers::pi));
}

void TPilotageSpirale::ScrollBar1Change()
{
    // This reads, changes and writes back the position, so Y and X stay put. The horizontal bar
    // drives Z, and the vertical one drives Y in ScrollBar2Change.
    QVector3D p = m_scene.BaseSpirale->position();
    p.setZ(ScrollToPosition(ScrollBar1->value()));
    m_scene.BaseSpirale->setPosition(p);
}

void TPilotageSpirale::ScrollBar2Change()
{
    QVector3D p = m_scene.BaseSpirale->position();
    p.setY(ScrollToPosition(ScrollBar2->value()));
    m_scene.BaseSpirale->setPosition(p);
}

void TPilotageSpirale::BitBtn1Click()
{
    // Reset order: slider to its default, then the scene's view, then each knob's turn count and
    // angle to zero.
    JvxSlider1->setValue(ZoomDefault);
    ResetView(m_scene);
    for (TBtnRot* k : {BtnRot1, BtnRot2}) {
        k->setTour(0);
        k->SetAngleBtn(0);
    }
}

void TPilotageSpirale::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // FormClose is emitted after the base handling of the close.
    Q_EMIT FormClose();
}

void TPilotageSpirale::showEvent(QShowEvent* e)
{
    // This window is made with the main window but seldom opened, and the
    // first standard icon looks the desktop's icon theme up: that waits
    // until the window is shown.
    if (BitBtn1->icon().isNull())
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    QWidget::showEvent(e);
    // Placed once only, so later showings keep wherever the user moved the window.
    if (!m_placed && m_mainWindow) {
        PlaceBesideMainWindow(this, m_mainWindow);
        m_placed = true;
    }
}

bool TPilotageSpirale::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true consumes the wheel event, so the control under the pointer never scrolls
    // itself. One notch usually gives a y delta of 120.
    if (e->type() == QEvent::Wheel) {
        FormMouseWheel(static_cast<QWheelEvent*>(e)->angleDelta().y());
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
