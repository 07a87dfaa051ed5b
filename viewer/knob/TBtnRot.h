#pragma once

#include "platform/controls/Accessible.h"
#include "viewer/knob/KnobGeometry.h"
#include "viewer/knob/KnobPainter.h"
#include "viewer/knob/KnobTurn.h"

#include <QColor>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The rotary knob: a round button turned by dragging the pointer around its
// centre, with a diode that travels on a circle inside it to show the angle
// and a caption that turns with it. It counts whole turns (see KnobTurn), can
// stop itself at a maximum, a minimum or at zero, and its diode can blink to
// show that its position is out of date.
//
// A press on the diode behaves as one on the body at the same place, made
// with the left button; its release reports the diode's own coordinates.
//
// The knob takes the keyboard focus from the Tab key only (a click does not
// take it, so the body looks the same under the mouse); reached so, it shows
// a dotted ring, and a screen reader reads its caption and its turns.
class TBtnRot : public QWidget, public TAccessibleControl, private KnobTurnHost {
    Q_OBJECT
public:
    explicit TBtnRot(QWidget* parent = nullptr);

    QColor Color() const { return m_color; }
    void setColor(const QColor& color);
    QColor ColorDiodeOff() const { return m_colorDiodeOff; }
    void setColorDiodeOff(const QColor& color); // the diode takes it at once
    QColor ColorDiodeON() const { return m_colorDiodeOn; }
    void setColorDiodeON(const QColor& color) { m_colorDiodeOn = color; } // used at the next press or blink
    int Taille() const { return m_geometry.Taille; }
    void setTaille(int taille);
    int TailleDiode() const { return m_geometry.TailleDiode; }
    void setTailleDiode(int size);
    bool DiodeVisible() const { return m_diodeVisible; }
    void setDiodeVisible(bool visible);
    bool DiodeBlink() const { return m_blinkTimer.isActive(); }
    void setDiodeBlink(bool blink);
    QString hint() const { return toolTip(); }
    void setHint(const QString& hint) { setToolTip(hint); }
    bool ShowHint() const { return m_showHint; }
    void setShowHint(bool show) { m_showHint = show; }
    int BevelBtn() const { return m_bevelBtn; }
    void setBevelBtn(int width);
    Qt::CursorShape CursorBtn() const { return m_cursorBtn; }
    void setCursorBtn(Qt::CursorShape cursor);
    int MargeDiode() const { return m_geometry.MargeDiode; }
    void setMargeDiode(int marge);
    // The angle within the current turn; SetAngleBtn takes a total angle
    // and fires nothing.
    double Angle() const { return m_turn.Angle(); }
    void SetAngleBtn(double x) { m_turn.SetAngleBtn(x); }
    int Tour() const { return m_turn.Tour(); }
    void setTour(int tour) { m_turn.SetTour(tour); }
    bool BlockZero() const { return m_turn.BlockZero; }
    void setBlockZero(bool on) { m_turn.BlockZero = on; }
    bool BlockMax() const { return m_turn.BlockMax; }
    void setBlockMax(bool on) { m_turn.BlockMax = on; }
    double AngleMax() const { return m_turn.AngleMax; }
    void setAngleMax(double angle) { m_turn.AngleMax = angle; }
    bool BlockMin() const { return m_turn.BlockMin; }
    void setBlockMin(bool on) { m_turn.BlockMin = on; }
    double AngleMin() const { return m_turn.AngleMin; }
    void setAngleMin(double angle) { m_turn.AngleMin = angle; }
    QString TexteBtn() const { return m_texteBtn; }
    void setTexteBtn(const QString& text);
    int TexteBtnTaille() const { return m_texteBtnTaille; }
    void setTexteBtnTaille(int points);
    bool Horaire() const { return m_turn.Horaire; }
    void setHoraire(bool clockwise) { m_turn.Horaire = clockwise; }
    bool DebugMode() const { return m_turn.DebugMode; }
    void setDebugMode(bool on) { m_turn.DebugMode = on; }

    // Turns the knob by whole turns of its angle, as a drag and a release
    // would (see KnobTurn::TurnBy): OnAngleChange, then OnMouseUp.
    void TurnBy(int turns) { m_turn.TurnBy(turns); }

    QAccessible::Role AccessibleRole() const override { return QAccessible::Dial; }
    // The total angle in turns, e.g. "-0,655 tour".
    QString AccessibleValue() const override;
    QString AccessibleDefaultName() const override;

    // What is drawn now, for tests and for painting.
    const KnobTurn& turn() const { return m_turn; }
    bool Dragging() const { return m_turn.Dragging(); }
    QColor DiodeColor() const { return m_diodeColor; }
    QRect DiodeRect() const;
    int CaptionRotation() const { return m_captionRotation; }
    KnobLook look() const;

Q_SIGNALS:
    void OnAngleChange(QObject* Sender);
    void OnMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void AngleDrawn(bool now) override;
    void Pressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void Released(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void AngleChanged() override;
    void ShowError(const QString& message) override;
    void DiodeBlinkTimer();
    void layoutDiode();

    KnobTurn m_turn{*this};
    KnobGeometry m_geometry;
    QTimer m_blinkTimer;
    QColor m_color;
    QColor m_colorDiodeOff;
    QColor m_colorDiodeOn;
    QColor m_diodeColor;
    QPoint m_diodePos;
    int m_captionRotation = 0;
    int m_bevelBtn = 2;
    bool m_diodeVisible = true;
    bool m_showHint = true;
    bool m_heldOnDiode = false;
    bool m_focusFromKeyboard = false;
    Qt::CursorShape m_cursorBtn = Qt::PointingHandCursor;
    QString m_texteBtn = QStringLiteral("TexteBtn");
    int m_texteBtnTaille = 8;
    // The body as last drawn, redrawn when its size, colour or rim change.
    QPixmap m_body;
    QColor m_bodyColor;
    int m_bodyBevel = -1;
};
