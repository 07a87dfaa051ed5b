#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;

// An icon as a few flat shapes on a 256 x 256 canvas, which both the picture
// (PNG, any size) and the vector file (SVG) are drawn from, so that the two
// always show the same thing.
struct IconPaint {
    enum Kind { None, Solid, Vertical, Radial };
    Kind kind = None;
    QColor from; // the colour at the top, or at the centre
    QColor to;   // the colour at the bottom, or at the rim
    // Radial paints: the centre of the gradient, relative to the shape's box.
    QPointF focus = QPointF(0.5, 0.5);

    static IconPaint solid(const QColor& c) { return {Solid, c, c, {}}; }
    static IconPaint vertical(const QColor& top, const QColor& bottom) { return {Vertical, top, bottom, {}}; }
    static IconPaint radial(const QColor& centre, const QColor& rim, QPointF focus) { return {Radial, centre, rim, focus}; }
};

struct IconShape {
    enum Kind { RoundedRect, Circle, Line, Polygon };
    Kind kind = Polygon;
    // RoundedRect: top-left and bottom-right corners; Circle: the centre and
    // one point of the rim; Line and Polygon: every point.
    QList<QPointF> points;
    double radius = 0; // corners of a RoundedRect
    IconPaint fill;
    QColor stroke;     // invalid: no outline
    double strokeWidth = 0;
};

using Icon = QList<IconShape>;

constexpr double IconCanvas = 256;

// Quelmar: the spiral of time with the date's marker on it, for a picture of
// `pixels` pixels (small pictures get fewer turns, which stay apart).
Icon QuelmarIcon(int pixels);
// Tessaron: the grid of a data file and a pencil.
Icon TessaronIcon(int pixels);

void PaintIcon(QPainter& painter, const Icon& icon, int pixels);
QString IconSvg(const Icon& icon, const QString& title);
