#include "viewer/knob/KnobGeometry.h"

#include "common/Extended.h"

#include <cmath>

namespace {

// Nearest whole number, halves to the even neighbour (the default rounding
// mode of the processor).
int roundEven(Extended v) { return int(std::nearbyint(v)); }

// An angle that cannot be drawn (a caller's infinite SetAngleBtn) is drawn
// at 0; a far one by its place within the turn.
Extended drawable(double a)
{
    if (!std::isfinite(a))
        return 0;
    return std::fabs(a) > 1e6 ? std::fmod(Extended(a), TwoPi) : Extended(a);
}

} // namespace

double KnobGeometry::DiodeRadius() const
{
    return (Taille - TailleDiode) / 2.0 - MargeDiode;
}

QPoint KnobGeometry::LayoutDiodePos() const
{
    return {roundEven(Extended(DiodeRadius()) - Extended(TailleDiode) / 2) + Center(),
            Center() - TailleDiode / 2};
}

QPoint KnobGeometry::DiodePos(double a) const
{
    const Extended half = Extended(TailleDiode) / 2;
    const Extended angle = drawable(a);
    return {roundEven(std::cos(angle) * DiodeRadius() - half) + Center(),
            roundEven(std::sin(angle) * DiodeRadius() - half) + Center()};
}

int KnobGeometry::CaptionRotation(double a)
{
    return 360 - roundEven(drawable(a) * 180 / Pi);
}
