#include "viewer/knob/KnobTurn.h"

#include "common/Extended.h"

#include <cmath>
#include <cstdint>

namespace {

// In turns: far below a pixel's angle at any knob size, far above the
// rounding of a few dozen pointer moves.
constexpr Extended WholeTurnTolerance = 1e-12L;

// Splits q turns into a whole count and the fraction, as trunc and frac do.
// False when q has no whole count that a 32-bit counter can hold.
bool splitTurns(Extended q, int& tour, double& teta0)
{
    if (!std::isfinite(q))
        return false;
    const Extended whole = TruncExt(q);
    if (whole > Extended(INT32_MAX) || whole < Extended(INT32_MIN))
        return false;
    tour = int(whole);
    teta0 = double(FracExt(q) * TwoPi);
    return true;
}

} // namespace

bool SplitAngle(double totalAngle, int& tour, double& teta0)
{
    return splitTurns(Extended(totalAngle) / TwoPi, tour, teta0);
}

double WrapTurn(double angle)
{
    if (!std::isfinite(angle))
        return angle;
    // Knob angles stay within a few turns; a far value is first brought near
    // so that the loops below stay short.
    if (std::fabs(angle) > double(64 * TwoPi))
        angle = double(std::fmod(Extended(angle), TwoPi));
    while (angle < 0)
        angle = double(angle + TwoPi);
    while (angle > TwoPi)
        angle = double(angle - TwoPi);
    return angle;
}

double KnobTurn::TotalAngle() const
{
    return double(TwoPi * m_tour + m_teta0);
}

void KnobTurn::error(const char* message)
{
    if (DebugMode)
        m_host.ShowError(QString::fromLatin1(message));
}

void KnobTurn::SetAngleBtn(double x)
{
    m_teta0 = x;
    m_tour = 0;
    int tour = 0;
    double teta0 = 0;
    if (SplitAngle(x, tour, teta0)) {
        m_tour = tour;
        m_teta0 = teta0;
    } else {
        error("Erreur calcul teta0 dans SetAngleBtn");
    }
    m_angle = m_teta0;
    m_host.AngleDrawn(false);
}

void KnobTurn::Press(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    m_dragging = true;
    // The centre column takes its reference like any other point: atan2 is
    // defined there (straight up or down, or 0 at the very centre).
    const int centre = Size / 2;
    double theta = double(std::atan2(Extended(y - centre), Extended(x - centre)));
    if (!std::isfinite(theta))
        return;
    theta = WrapTurn(theta);
    m_tetaRef = Horaire ? theta - m_teta0 : theta + m_teta0;
    m_host.Pressed(button, shift, x, y);
}

void KnobTurn::Move(Qt::KeyboardModifiers shift, int x, int y)
{
    if (!m_dragging || x == Size / 2)
        return;

    const double prev = WrapTurn(m_teta0);
    const Extended half = Extended(Size) / 2;
    double theta = double(std::atan2(Extended(y) - half, Extended(x) - half));
    if (!std::isfinite(theta)) {
        error("Erreur calcul teta dans CorpsMouseMove");
        theta = prev;
    }
    theta = theta - m_tetaRef;
    if (!Horaire)
        theta = -theta;
    theta = WrapTurn(theta);

    // Crossing the zero line: a pointer passing 3 o'clock clockwise makes
    // theta small while prev is large, which is one more turn. The count is
    // kept in 64 bits here so that a knob at the end of its 32-bit range
    // reports an error instead of overflowing.
    qint64 tour = m_tour;
    if (std::fabs(Extended(theta) - prev) > Pi) {
        if (theta > prev)
            tour -= 1;
        else
            tour += 1;
    }
    // prev came from a negative Teta0 by adding a turn.
    if (m_teta0 < 0)
        tour -= 1;

    settle(tour, theta);

    // The three blocks, each on the values the one before left.
    if (BlockMax && TwoPi * m_tour + m_teta0 >= AngleMax)
        blockAt(AngleMax, shift, x, y);
    if (BlockMin && TwoPi * m_tour + m_teta0 <= AngleMin)
        blockAt(AngleMin, shift, x, y);
    if (BlockZero && m_teta0 < 0) {
        m_tour = 0;
        m_teta0 = 0;
        m_angle = 0;
        m_host.AngleChanged();
        Release(Qt::LeftButton, shift, x, y);
    }

    m_angle = m_teta0;
    m_host.AngleDrawn(true);
    m_host.AngleChanged();
}

void KnobTurn::TurnBy(int turns)
{
    if (m_dragging)
        return; // the pointer holds the knob
    // The pointer back at its angle after whole turns: the move's own
    // arithmetic, from the angle within the turn as a move reads it.
    qint64 tour = qint64(m_tour) + turns;
    if (m_teta0 < 0)
        tour -= 1;
    settle(tour, WrapTurn(m_teta0));

    // The blocks hold the knob at a limit; the turn then ends there.
    if (BlockMax && TwoPi * m_tour + m_teta0 >= AngleMax)
        holdAt(AngleMax);
    if (BlockMin && TwoPi * m_tour + m_teta0 <= AngleMin)
        holdAt(AngleMin);
    if (BlockZero && m_teta0 < 0) {
        m_tour = 0;
        m_teta0 = 0;
    }

    m_angle = m_teta0;
    m_host.AngleDrawn(true);
    m_host.AngleChanged();
    Release(Qt::LeftButton, {}, 0, 0);
}

// Steps 6-8 of a move: the total angle 2 pi tour + theta split into whole
// turns and the angle within the turn.
void KnobTurn::settle(qint64 tour, double theta)
{
    // The total stays in extended precision: rounded to 64 bits, a whole
    // turn would fall just short of the extended 2 pi and be split as no turn
    // and an angle of 2 pi.
    Extended q = (TwoPi * tour + theta) / TwoPi;
    // A pointer back on the pixel of a press after whole turns comes back to
    // the angle of the press only within rounding, which may leave a knob
    // pressed at angle 0 a hair short of the turn: that is the whole turn.
    if (std::isfinite(q)) {
        const Extended whole = std::round(q);
        if (std::fabs(q - whole) < WholeTurnTolerance)
            q = whole;
    }
    int whole = 0;
    double teta0 = 0;
    if (splitTurns(q, whole, teta0)) {
        m_tour = whole;
        m_teta0 = teta0;
    } else {
        error("Erreur calcul tourbtn dans CorpsMouseMove");
        m_tour = int(qBound(qint64(INT32_MIN), tour, qint64(INT32_MAX)));
        m_teta0 = std::isfinite(q) ? double(FracExt(q) * TwoPi) : double(q);
    }
}

void KnobTurn::holdAt(double limit)
{
    int tour = 0;
    double teta0 = 0;
    if (SplitAngle(limit, tour, teta0)) {
        m_tour = tour;
        m_teta0 = teta0;
    }
}

void KnobTurn::blockAt(double limit, Qt::KeyboardModifiers shift, int x, int y)
{
    holdAt(limit);
    m_angle = m_teta0;
    m_host.AngleChanged();
    // The drag ends here, as if the button had been released.
    Release(Qt::LeftButton, shift, x, y);
}

void KnobTurn::Release(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    m_dragging = false;
    m_host.Released(button, shift, x, y);
}
