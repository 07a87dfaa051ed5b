#pragma once

#include <Qt>
#include <QString>

// What the turning logic asks of the control that shows it. Each call is made
// at its place in the sequence of a press, a move or a release, so the order
// in which a host's events fire is the order of these calls.
class KnobTurnHost {
public:
    virtual ~KnobTurnHost() = default;
    // Teta0 has changed: draw the diode and the caption at the new angle
    // (`now`: repaint before going on, as a drag does before OnAngleChange).
    virtual void AngleDrawn(bool now) = 0;
    // A press took its reference: light the diode, then fire OnMouseDown.
    virtual void Pressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) = 0;
    // A release or a block ended the drag: diode off, then fire OnMouseUp.
    virtual void Released(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) = 0;
    // Fire OnAngleChange.
    virtual void AngleChanged() = 0;
    // Show a computation error; only called in debug mode.
    virtual void ShowError(const QString& message) = 0;
};

// The turning of a rotary knob, with no widget in it: the pointer angle
// around the centre becomes a whole-turn count `Tour` and an angle within the
// turn `Teta0`, so that the total angle 2 pi Tour + Teta0 is unbounded and
// can stand for a long scale. Pointer coordinates are the knob's own pixels,
// y pointing down: angle 0 is 3 o'clock and angles grow clockwise on screen.
class KnobTurn {
public:
    explicit KnobTurn(KnobTurnHost& host) : m_host(host) {}

    // Settings, written by the control's properties.
    int Size = 100;             // Taille: the knob is Size x Size pixels
    bool Horaire = true;        // clockwise pointer turns increase the angle
    bool BlockZero = false;
    bool BlockMax = false;
    bool BlockMin = false;
    double AngleMax = 0;
    double AngleMin = 0;
    bool DebugMode = false;     // computation errors are shown only then

    int Tour() const { return m_tour; }
    void SetTour(int tour) { m_tour = tour; } // stores it only
    double Teta0() const { return m_teta0; }
    double Angle() const { return m_angle; } // a copy of Teta0 made after each change
    double TetaRef() const { return m_tetaRef; }
    bool Dragging() const { return m_dragging; }
    // Total angle, 2 pi Tour + Teta0.
    double TotalAngle() const;
    // The angle at which diode and caption are drawn: the diode follows the
    // pointer whichever way the knob counts.
    double DrawnAngle() const { return Horaire ? m_teta0 : -m_teta0; }

    // Sets the total angle without firing OnAngleChange.
    void SetAngleBtn(double x);

    // Pointer events in the knob's coordinates.
    void Press(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Move(Qt::KeyboardModifiers shift, int x, int y);
    void Release(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // Turns the knob by whole turns (negative: the other way) as a drag of
    // the pointer round the centre and back to its place would, then a
    // release of the left button at (0, 0): the blocks hold it at a limit,
    // OnAngleChange fires once, then the release. Nothing while the pointer
    // holds the knob.
    void TurnBy(int turns);

private:
    void settle(qint64 tour, double theta);
    void holdAt(double limit);
    void blockAt(double limit, Qt::KeyboardModifiers shift, int x, int y);
    void error(const char* message);

    KnobTurnHost& m_host;
    int m_tour = 0;
    double m_teta0 = 0;
    double m_angle = 0;
    double m_tetaRef = 0;
    bool m_dragging = false;
};

// The split SetAngleBtn makes of a total angle: the whole turns, truncated
// toward zero, and the angle within the turn, with the sign of the total.
// False when the turns do not fit a 32-bit counter.
bool SplitAngle(double totalAngle, int& tour, double& teta0);

// Brings an angle into [0, 2 pi] by whole turns, adding 2 pi while it is
// below 0 and taking it away while it is above 2 pi.
double WrapTurn(double angle);
