#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// Everything a knob's picture depends on.
struct KnobLook {
    int Taille = 100;
    QColor Color;          // the body
    int BevelBtn = 2;      // the body's raised rim, in pixels
    QString TexteBtn;
    int TexteBtnTaille = 8; // points
    int CaptionRotation = 0; // degrees counterclockwise
    bool DiodeVisible = true;
    QRect Diode;           // in the knob's coordinates
    QColor DiodeColor;
    bool Focused = false;  // reached from the keyboard: a dotted ring inside the rim
};

// Draws a knob: a round body with a raised rim, its caption sunk into it and
// turned with the knob, and the diode, a lamp set into the body.
void PaintKnob(QPainter& painter, const KnobLook& look);

// The two layers of PaintKnob: the body depends only on the size, the colour
// and the rim, so a control can keep it as a picture and draw the caption and
// the diode over it.
void PaintKnobBody(QPainter& painter, const KnobLook& look);
void PaintKnobFace(QPainter& painter, const KnobLook& look);
