#include "viewer/knob/KnobGeometry.h"

#include "viewer/knob/Extended.h"

#include <cmath>

namespace {

// Nearest whole number, halves to the even neighbour (the default rounding
// mode of the processor).
int roundEven(Extended v) { return int(std::nearbyint(v)); }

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
    return {roundEven(std::cos(Extended(a)) * DiodeRadius() - half) + Center(),
            roundEven(std::sin(Extended(a)) * DiodeRadius() - half) + Center()};
}

int KnobGeometry::CaptionRotation(double a)
{
    return 360 - roundEven(Extended(a) * 180 / Pi);
}
