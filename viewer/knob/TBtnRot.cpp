/*
 * Wires the turning logic, the geometry and the painter into a widget. Mouse events go to m_turn,
 * which calls back through the KnobTurnHost overrides. These move the diode, turn the caption, set
 * the diode colour and emit the signals. Property setters store into m_geometry or m_turn and
 * schedule a repaint; a size change puts the diode back at angle 0. paintEvent builds a KnobLook,
 * keeps the body in a pixmap until its inputs change and draws the face over it each time. A 100
 * ms timer swaps the diode colour to blink it.
 */
#include "viewer/knob/TBtnRot.h"

#include "common/Extended.h"
#include "common/Translations.h"
#include "platform/dialogs/MessageBoxes.h"

#include <QFocusEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor ButtonFace(0xF0, 0xF0, 0xF0);
const QColor Red(0xFF, 0x00, 0x00);
const QColor Lime(0x00, 0xFF, 0x00);

} // namespace

TBtnRot::TBtnRot(QWidget* parent)
    : QWidget(parent), m_color(ButtonFace), m_colorDiodeOff(Red), m_colorDiodeOn(Lime), m_diodeColor(Red)
{
    // Only the round body is seen: the corners show the parent.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    // m_cursorBtn already holds its default here, so the widget starts with that cursor.
    setCursor(m_cursorBtn);
    setFocusPolicy(Qt::TabFocus);
    InstallAccessibleControls();
    // Each tick swaps the colour, so one on-and-off cycle lasts 200 ms.
    m_blinkTimer.setInterval(100);
    connect(&m_blinkTimer, &QTimer::timeout, this, &TBtnRot::DiodeBlinkTimer);
    setTaille(100);
    // The diode starts at angle 0 on the whole-pixel radius.
    const int radius = (m_geometry.Taille - m_geometry.TailleDiode) / 2 - m_geometry.MargeDiode;
    // This replaces the position layoutDiode just set, using whole-pixel radius arithmetic. With
    // the defaults 100, 15 and 0, the radius is 85/2 = 42, giving (50+42-7, 50-7) = (85, 43), the
    // same as LayoutDiodePos.
    m_diodePos = {m_geometry.Center() + radius - m_geometry.TailleDiode / 2,
                  m_geometry.Center() - m_geometry.TailleDiode / 2};
}

void TBtnRot::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TBtnRot::setColorDiodeOff(const QColor& color)
{
    m_colorDiodeOff = color;
    // The current colour changes at once, even while the diode is lit or blinking.
    m_diodeColor = color;
    update();
}

void TBtnRot::setTaille(int taille)
{
    m_geometry.Taille = taille;
    m_turn.Size = taille;
    setFixedSize(taille, taille);
    layoutDiode();
}

void TBtnRot::setTailleDiode(int size)
{
    m_geometry.TailleDiode = size;
    // Reapplying the unchanged size sizes the widget again and lays the diode out again with the
    // new diode size.
    setTaille(m_geometry.Taille);
}

void TBtnRot::setMargeDiode(int marge)
{
    m_geometry.MargeDiode = marge;
    setTaille(m_geometry.Taille);
}

// A change of size puts the diode back at angle 0; it shows the angle again
// at the next SetAngleBtn or move.
void TBtnRot::layoutDiode()
{
    m_diodePos = m_geometry.LayoutDiodePos();
    update();
}

void TBtnRot::setDiodeVisible(bool visible)
{
    m_diodeVisible = visible;
    update();
}

void TBtnRot::setDiodeBlink(bool blink)
{
    if (blink) {
        // A running timer is left alone, so the blink keeps its phase.
        if (!m_blinkTimer.isActive())
            m_blinkTimer.start();
        return;
    }
    m_blinkTimer.stop();
    // Stopping the blink always leaves the diode in the off colour.
    m_diodeColor = m_colorDiodeOff;
    update();
}

void TBtnRot::DiodeBlinkTimer()
{
    // Any colour other than the on colour becomes on, so a blink starting from the off colour
    // lights first.
    m_diodeColor = m_diodeColor == m_colorDiodeOn ? m_colorDiodeOff : m_colorDiodeOn;
    update();
}

void TBtnRot::setBevelBtn(int width)
{
    m_bevelBtn = width;
    update();
}

void TBtnRot::setCursorBtn(Qt::CursorShape cursor)
{
    m_cursorBtn = cursor;
    setCursor(cursor);
}

void TBtnRot::setTexteBtn(const QString& text)
{
    m_texteBtn = text;
    update();
}

void TBtnRot::setTexteBtnTaille(int points)
{
    m_texteBtnTaille = points;
    update();
}

QRect TBtnRot::DiodeRect() const
{
    return {m_diodePos, QSize(m_geometry.TailleDiode, m_geometry.TailleDiode)};
}

KnobLook TBtnRot::look() const
{
    KnobLook l;
    l.Taille = m_geometry.Taille;
    l.Color = m_color;
    l.BevelBtn = m_bevelBtn;
    l.TexteBtn = m_texteBtn;
    l.TexteBtnTaille = m_texteBtnTaille;
    l.CaptionRotation = m_captionRotation;
    l.DiodeVisible = m_diodeVisible;
    l.Diode = DiodeRect();
    l.DiodeColor = m_diodeColor;
    // The ring shows only while focused and only when that focus came from Tab or Backtab.
    l.Focused = hasFocus() && m_focusFromKeyboard;
    return l;
}

bool TBtnRot::event(QEvent* event)
{
    // With ShowHint off, the tooltip event is swallowed and reported handled, so QWidget never
    // shows it.
    if (event->type() == QEvent::ToolTip && !m_showHint) {
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void TBtnRot::paintEvent(QPaintEvent*)
{
    const KnobLook l = look();
    const qreal ratio = devicePixelRatioF();
    // The cache is stale when empty, when its device-pixel size differs (Taille 100 at ratio 2
    // needs 200x200), or when the colour or rim changed.
    if (m_body.isNull() || m_body.size() != QSize(l.Taille, l.Taille) * ratio || m_bodyColor != l.Color
        || m_bodyBevel != l.BevelBtn) {
        m_body = QPixmap(QSize(l.Taille, l.Taille) * ratio);
        m_body.setDevicePixelRatio(ratio);
        // A transparent fill keeps the corners outside the disc showing the parent.
        m_body.fill(Qt::transparent);
        QPainter body(&m_body);
        PaintKnobBody(body, l);
        m_bodyColor = l.Color;
        m_bodyBevel = l.BevelBtn;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_body);
    PaintKnobFace(painter, l);
}

void TBtnRot::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The window hands its first focus to the first knob when it opens: the
    // ring shows only once the user has moved there with the keyboard.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_focusFromKeyboard = true;
    else if (event->reason() != Qt::ActiveWindowFocusReason)
        m_focusFromKeyboard = false;
    update();
}

void TBtnRot::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

QString TBtnRot::AccessibleValue() const
{
    // Whole turns plus the fraction of the current one: Tour -1 and Angle 2.167 give -1 + 0.345 =
    // -0.655.
    const double turns = double(m_turn.Tour() + Extended(m_turn.Angle()) / TwoPi);
    return tr("%1 tour").arg(LocaleInUse().toString(turns, 'f', 3));
}

QString TBtnRot::AccessibleDefaultName() const
{
    return tr("Molette %1").arg(m_texteBtn);
}

void TBtnRot::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Remembered at the press, because the release must report coordinates from the same origin.
    m_heldOnDiode = m_diodeVisible && DiodeRect().contains(p);
    // The diode hands its presses on as left-button presses on the body.
    m_turn.Press(m_heldOnDiode ? Qt::LeftButton : event->button(), event->modifiers(), p.x(), p.y());
}

void TBtnRot::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_turn.Move(event->modifiers(), p.x(), p.y());
}

void TBtnRot::mouseReleaseEvent(QMouseEvent* event)
{
    QPoint p = event->position().toPoint();
    // The release point is given relative to the diode's top-left corner. A release at (90, 50)
    // with the diode at (85, 43) reports (5, 7).
    if (m_heldOnDiode)
        p -= m_diodePos;
    m_turn.Release(event->button(), event->modifiers(), p.x(), p.y());
}

void TBtnRot::AngleDrawn(bool now)
{
    // DrawnAngle flips the sign when counting counterclockwise, so the diode stays under the
    // pointer.
    const double a = m_turn.DrawnAngle();
    m_captionRotation = KnobGeometry::CaptionRotation(a);
    m_diodePos = m_geometry.DiodePos(a);
    NotifyAccessibleValue(this);
    // During a drag, the synchronous repaint shows the new angle before Move goes on to fire
    // OnAngleChange.
    if (now)
        repaint();
    else
        update();
}

void TBtnRot::Pressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    // The diode lights before OnMouseDown, so handlers see the lit colour.
    m_diodeColor = m_colorDiodeOn;
    update();
    Q_EMIT OnMouseDown(this, button, shift, x, y);
}

void TBtnRot::Released(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    // The diode goes off before OnMouseUp fires.
    m_diodeColor = m_colorDiodeOff;
    update();
    Q_EMIT OnMouseUp(this, button, shift, x, y);
}

void TBtnRot::AngleChanged()
{
    Q_EMIT OnAngleChange(this);
}

void TBtnRot::ShowError(const QString& message)
{
    // KnobTurn calls this only in DebugMode, so messages appear only then.
    ShowMessage(message);
}
