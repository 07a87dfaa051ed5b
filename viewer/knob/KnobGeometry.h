#pragma once

#include <QPoint>

// Where the parts of a knob are drawn: the diode, a small lamp that travels
// on a circle inside the round body, and the caption that turns with it.
// Sizes in pixels of the knob's own coordinates.
struct KnobGeometry {
    int Taille = 100;     // the knob is Taille x Taille
    int TailleDiode = 15; // the diode's width and height
    int MargeDiode = 0;   // room between the diode's circle and the rim

    int Center() const { return Taille / 2; } // CenterX and CenterY
    // Radius of the circle on which the diode's centre moves.
    double DiodeRadius() const;
    // Top-left of the diode where the layout puts it (at angle 0) whenever a
    // size changes; the angle is drawn again only at the next change of it.
    QPoint LayoutDiodePos() const;
    // Top-left of the diode drawn at angle a (radians, clockwise on screen),
    // rounded to whole pixels, halves to even.
    QPoint DiodePos(double a) const;
    // Rotation of the caption in degrees counterclockwise, 360 - round(a in
    // degrees): the caption turns clockwise with the diode.
    static int CaptionRotation(double a);
};
