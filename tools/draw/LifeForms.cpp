/*
 * Draws small vector pictures of life forms by name. forms() maps each name to a drawing function
 * and to the Place it belongs in; PlaceOf reads that place and Draw runs the function. Draw moves
 * the origin to `at`, scales by s and mirrors x when flip is set, all between save and restore, so
 * the caller's pen, brush and transform come back afterwards. Shapes use their own units, so
 * coordinates and pen widths below scale with s. Later shapes cover earlier ones, and several
 * functions rely on that order to hide joins.
 */
#include "LifeForms.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace LifeForms {
namespace {

// Every shape below is drawn in its own frame: origin at the form's foot (or
// centre), y growing downwards, about 180-pixel-picture pixels.

void outline(QPainter& p, const QColor& fill, double width = 1.0)
{
    // darker(170) gives the fill with its brightness divided by 1.7. The width is in form units.
    p.setPen(QPen(fill.darker(170), width));
    p.setBrush(fill);
}

void cell(QPainter& p)
{
    // Drawn about its centre, 10 units by 4.
    outline(p, QColor(90, 170, 120, 220), 0.8);
    p.drawRoundedRect(QRectF(-5, -2, 10, 4), 2, 2);
}

void eukaryote(QPainter& p)
{
    outline(p, QColor(170, 210, 150, 210), 0.8);
    p.drawEllipse(QPointF(0, 0), 8, 6.5);
    // The nucleus sits off centre and has no outline.
    p.setBrush(QColor(90, 60, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(1.5, -0.5), 2.6, 2.2);
}

void bubbles(QPainter& p)
{
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.9));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
    p.drawEllipse(QPointF(3, -8), 1.8, 1.8);
    p.drawEllipse(QPointF(-1, -15), 1.3, 1.3);
    p.setPen(QPen(QColor(230, 255, 255), 0.8));
    // The label uses the painter's current font, so it scales with the form.
    p.drawText(QPointF(5, -1), QStringLiteral("O\u2082"));
}

void stromatolite(QPainter& p)
{
    QPainterPath dome;
    dome.moveTo(-20, 0);
    // With both control points at -26, the top of the dome lies at 0.75 × -26 = -19.5.
    dome.cubicTo(-20, -26, 20, -26, 20, 0);
    dome.closeSubpath();
    outline(p, QColor(150, 125, 95));
    p.drawPath(dome);
    p.setPen(QPen(QColor(110, 90, 70), 0.8));
    p.setBrush(Qt::NoBrush);
    // Four nested arches inside the dome, with half-widths 16.5, 13, 9.5 and 6 and control heights
    // 21, 16, 11 and 6.
    for (int k = 1; k <= 4; ++k) {
        const double w = 20 - k * 3.5, h = 26 - k * 5.0;
        QPainterPath layer;
        layer.moveTo(-w, 0);
        layer.cubicTo(-w, -h, w, -h, w, 0);
        p.drawPath(layer);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 90, 160)); // the living mat on top
    // A crescent between two curves: the top is near -19.5 and the underside near -16.5, so the
    // mat is 3 units thick at the crown.
    QPainterPath mat;
    mat.moveTo(-19, -3);
    mat.cubicTo(-19, -25, 19, -25, 19, -3);
    mat.cubicTo(19, -21, -19, -21, -19, -3);
    p.drawPath(mat);
}

void alga(QPainter& p)
{
    QPainterPath strand;
    strand.moveTo(0, 0);
    // The vertices alternate between x = 3 and x = -3 every 6 units, up to -36, and a bead is
    // painted on each one.
    for (int k = 1; k <= 6; ++k)
        strand.lineTo((k % 2 ? 3 : -3), -k * 6.0);
    p.setPen(QPen(QColor(170, 40, 60), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(strand);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 70, 90));
    for (int k = 1; k <= 6; ++k)
        p.drawEllipse(QPointF((k % 2 ? 3 : -3), -k * 6.0), 1.8, 1.8);
}

void frond(QPainter& p)
{
    p.setPen(QPen(QColor(150, 120, 80), 1.5));
    p.drawLine(QPointF(0, 0), QPointF(0, -8));
    p.setBrush(QColor(215, 190, 140));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), 4, 2);
    QPainterPath leaf;
    leaf.moveTo(0, -8);
    leaf.cubicTo(-9, -16, -7, -38, 0, -44);
    leaf.cubicTo(7, -38, 9, -16, 0, -8);
    outline(p, QColor(205, 180, 130));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(150, 120, 80), 0.7));
    // Eight vein pairs, every 4 units from -12 to -40, each slanting 2 units upwards.
    for (int k = 0; k < 8; ++k) {
        const double y = -12 - k * 4.0;
        p.drawLine(QPointF(0, y), QPointF(-5, y - 2));
        p.drawLine(QPointF(0, y), QPointF(5, y - 2));
    }
}

void disc(QPainter& p)
{
    outline(p, QColor(200, 160, 120));
    p.drawEllipse(QPointF(0, -2), 14, 4.5);
    p.setPen(QPen(QColor(140, 100, 70), 0.6));
    // Eleven ribs, 2.4 units apart, from -12 to 12.
    for (int k = -5; k <= 5; ++k)
        p.drawLine(QPointF(k * 2.4, -5.5), QPointF(k * 2.4, 1.5));
}

void sponge(QPainter& p)
{
    QPainterPath vase;
    vase.moveTo(-4, 0);
    vase.cubicTo(-7, -12, -10, -24, -8, -32);
    vase.lineTo(8, -32);
    vase.cubicTo(10, -24, 7, -12, 4, 0);
    vase.closeSubpath();
    outline(p, QColor(215, 165, 70));
    p.drawPath(vase);
    p.setBrush(QColor(120, 80, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, -32), 7, 2);
    // Five pores alternate sides going up from -7 to -27.
    for (int k = 0; k < 5; ++k)
        p.drawEllipse(QPointF((k % 2 ? 2.5 : -2.5), -7 - k * 5.0), 1.1, 1.1);
}

void trilobite(QPainter& p)
{
    // Seen from above as it crawls, head to the right: three lobes along the
    // body, a half-moon head shield with two eyes and cheek spines.
    p.save();
    // The body is moved up 6 units and then squashed to 60 % height, so its 9-unit half-height
    // becomes 5.4 around y = -6 and it ends just above the foot. The closing restore undoes these
    // changes along with the pen and brush set inside.
    p.translate(0, -6);
    p.scale(1.0, 0.6);
    outline(p, QColor(150, 110, 75));
    QPainterPath spines;
    spines.moveTo(6, -10);
    spines.lineTo(-6, -15);
    spines.lineTo(4, -8);
    spines.moveTo(6, 10);
    spines.lineTo(-6, 15);
    spines.lineTo(4, 8);
    // The spines go first so that the body ellipse drawn next covers their roots.
    p.drawPath(spines);
    p.drawEllipse(QPointF(-4, 0), 14, 9);
    QPainterPath head;
    head.moveTo(5, -11);
    head.cubicTo(17, -11, 17, 11, 5, 11);
    head.closeSubpath();
    p.setBrush(QColor(175, 135, 95));
    p.drawPath(head);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 75, 50)); // the axial lobe
    p.drawRoundedRect(QRectF(-18, -3, 32, 6), 3, 3);
    p.setPen(QPen(QColor(100, 70, 45), 0.7));
    for (int k = 0; k < 7; ++k) {
        const double x = -15 + k * 2.9;
        p.drawLine(QPointF(x, -8), QPointF(x, -3));
        p.drawLine(QPointF(x, 3), QPointF(x, 8));
    }
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(9, -5), 1.3, 1.3);
    p.drawEllipse(QPointF(9, 5), 1.3, 1.3);
    p.restore();
}

void nautiloid(QPainter& p)
{
    QPainterPath shell;
    shell.moveTo(-30, 0);
    shell.lineTo(8, -6);
    shell.lineTo(8, 6);
    shell.closeSubpath();
    outline(p, QColor(225, 200, 160));
    p.drawPath(shell);
    p.setPen(QPen(QColor(150, 90, 50), 1.2));
    for (int k = 0; k < 7; ++k) {
        // The septa follow the slope of the cone: half-height grows by 6 / 38 per unit from the
        // tip at -30. The first septum, at -24, reaches about 0.95 each way; the last, at 3.6,
        // about 5.3.
        const double x = -24 + k * 4.6, half = (x + 30) * 6.0 / 38.0;
        p.drawLine(QPointF(x, -half), QPointF(x, half));
    }
    p.setPen(QPen(QColor(190, 140, 120), 1.3));
    for (int k = -2; k <= 2; ++k)
        p.drawLine(QPointF(8, k * 2.0), QPointF(17, k * 3.5));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10, -2.5), 1, 1);
}

void coral(QPainter& p)
{
    p.setPen(QPen(QColor(230, 120, 110), 3.0, Qt::SolidLine, Qt::RoundCap));
    // std::function lets the lambda call itself. Depth 3 draws 1 + 2 + 4 + 8 = 15 segments, with
    // lengths 11, 7.92, about 5.70 and 4.11. Each pair turns 0.45 rad either way, and angle 0
    // points straight up because y is -cos.
    const std::function<void(QPointF, double, double, int)> branch =
        [&](QPointF from, double angle, double length, int depth) {
            const QPointF to = from + QPointF(std::sin(angle) * length, -std::cos(angle) * length);
            p.drawLine(from, to);
            if (depth > 0) {
                branch(to, angle - 0.45, length * 0.72, depth - 1);
                branch(to, angle + 0.45, length * 0.72, depth - 1);
            }
        };
    branch(QPointF(0, 0), 0.0, 11, 3);
}

void eurypterid(QPainter& p)
{
    outline(p, QColor(110, 80, 60));
    for (int k = 0; k < 9; ++k) {
        // Segment half-heights peak at 7.0 for k = 3 and drop by 0.8 a step: 4.6 at k = 0 next to
        // the head plate, and 3.0 at k = 8.
        const double w = 7.0 - std::abs(k - 3) * 0.8;
        p.drawEllipse(QPointF(-k * 3.2, 0), 2.4, std::max(1.2, w));
    }
    p.drawRoundedRect(QRectF(2, -5, 7, 10), 3, 3);
    p.setPen(QPen(QColor(90, 60, 45), 1.6));
    p.drawLine(QPointF(-29, 0), QPointF(-38, 0));
    p.drawLine(QPointF(2, 4), QPointF(-5, 10));
    p.drawEllipse(QPointF(-6, 11), 3, 1.5);
    p.drawLine(QPointF(2, -4), QPointF(-5, -10));
    p.drawEllipse(QPointF(-6, -11), 3, 1.5);
}

void fish(QPainter& p)
{
    QPainterPath body;
    body.moveTo(14, 0);
    body.cubicTo(8, -8, -8, -8, -12, 0);
    body.cubicTo(-8, 8, 8, 8, 14, 0);
    QPainterPath tail;
    tail.moveTo(-11, 0);
    tail.lineTo(-20, -7);
    tail.lineTo(-18, 0);
    tail.lineTo(-20, 7);
    tail.closeSubpath();
    outline(p, QColor(120, 150, 170));
    // The tail goes first so the body covers the join; the head plate and the eye are then painted
    // over the body.
    p.drawPath(tail);
    p.drawPath(body);
    p.setBrush(QColor(70, 80, 90)); // armoured head plate
    p.setPen(Qt::NoPen);
    QPainterPath head;
    head.moveTo(14, 0);
    head.cubicTo(12, -5, 7, -6.5, 5, -6);
    head.lineTo(5, 6);
    head.cubicTo(7, 6.5, 12, 5, 14, 0);
    p.drawPath(head);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9, -2), 1.6, 1.6);
}

void plant(QPainter& p)
{
    p.setPen(QPen(QColor(60, 120, 50), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, 0), QPointF(0, -8));
    p.drawLine(QPointF(0, -8), QPointF(-4, -14));
    p.drawLine(QPointF(0, -8), QPointF(4, -15));
    p.drawLine(QPointF(-4, -14), QPointF(-6, -19));
    p.drawLine(QPointF(-4, -14), QPointF(-1, -20));
    p.setBrush(QColor(170, 130, 40));
    p.setPen(Qt::NoPen);
    // Each of the three branch tips carries a sporangium.
    for (QPointF tip : {QPointF(4, -15), QPointF(-6, -19), QPointF(-1, -20)})
        p.drawEllipse(tip, 1.8, 1.8);
}

void tree(QPainter& p)
{
    // A lycopsid: straight scaly trunk and a crown of narrow leaves.
    outline(p, QColor(105, 80, 55));
    // The trunk is 60 units tall, with slanted scale marks every 5 units.
    p.drawRect(QRectF(-3, -60, 6, 60));
    p.setPen(QPen(QColor(70, 55, 35), 0.6));
    for (int k = 0; k < 12; ++k)
        p.drawLine(QPointF(-3, -k * 5.0), QPointF(3, -k * 5.0 - 2.5));
    p.setPen(QPen(QColor(45, 110, 45), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Thirteen leaves fan out from -1.5 to 1.5 rad. Their tips drop 1.5 units per step away from
    // the middle, so the outermost ones end 9 units lower.
    for (int k = -6; k <= 6; ++k) {
        const double a = k * 0.25;
        p.drawLine(QPointF(0, -60), QPointF(std::sin(a) * 16, -60 - std::cos(a) * 12 + std::abs(k) * 1.5));
    }
}

void fern(QPainter& p)
{
    p.setPen(QPen(QColor(60, 130, 60), 1.2));
    p.setBrush(Qt::NoBrush);
    // Two fronds on each side, reaching 14 and 20 units. Leaflets sit at seven points spaced
    // evenly along each curve, found with pointAtPercent, and lean away from the stem.
    for (int side = -1; side <= 1; side += 2)
        for (int f = 0; f < 2; ++f) {
            QPainterPath frond;
            const double reach = 14 + f * 6;
            frond.moveTo(0, 0);
            frond.quadTo(side * reach * 0.4, -reach * 1.3, side * reach, -reach * 0.6);
            p.drawPath(frond);
            for (int k = 1; k < 8; ++k) {
                const QPointF at = frond.pointAtPercent(k / 8.0);
                p.drawLine(at, at + QPointF(side * 2.5, -3));
                p.drawLine(at, at + QPointF(-side * 1.5, -3.5));
            }
        }
}

void conifer(QPainter& p)
{
    outline(p, QColor(100, 75, 50));
    p.drawRect(QRectF(-2, -12, 4, 12));
    outline(p, QColor(40, 100, 60));
    // Three tiers, each 20 units tall, with bases at -8, -20 and -32 and half-widths 15, 11 and 7.
    // Each tier overlaps the one below, and the top is at -52.
    for (int k = 0; k < 3; ++k) {
        const double base = -8 - k * 12.0, w = 15 - k * 4.0;
        QPolygonF layer({QPointF(-w, base), QPointF(w, base), QPointF(0, base - 20)});
        p.drawPolygon(layer);
    }
}

void broadleaf(QPainter& p)
{
    outline(p, QColor(110, 80, 50));
    p.drawRect(QRectF(-2.5, -26, 5, 26));
    outline(p, QColor(70, 140, 60));
    // The crown is three overlapping ellipses above the trunk's top at -26.
    p.drawEllipse(QPointF(-9, -30), 11, 9);
    p.drawEllipse(QPointF(9, -31), 11, 9);
    p.drawEllipse(QPointF(0, -40), 13, 10);
}

void grass(QPainter& p)
{
    p.setPen(QPen(QColor(170, 165, 60), 1.1));
    p.setBrush(Qt::NoBrush);
    // Nine blades fanning out, with tips at -16 + |k|: the middle blade is 16 units tall and the
    // outermost ones 12.
    for (int k = -4; k <= 4; ++k) {
        QPainterPath blade;
        blade.moveTo(k * 0.8, 0);
        blade.quadTo(k * 1.5, -10, k * 3.0, -16 + std::abs(k));
        p.drawPath(blade);
    }
}

void flower(QPainter& p)
{
    p.setPen(QPen(QColor(60, 130, 60), 1.2));
    p.drawLine(QPointF(0, 0), QPointF(0, -14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 215, 240));
    // Five petals, 72° apart, around (0, -14) at radius 3.2; the yellow centre is painted over
    // them last.
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        p.drawEllipse(QPointF(std::cos(a) * 3.2, -14 + std::sin(a) * 3.2), 2.4, 2.4);
    }
    p.setBrush(QColor(240, 200, 40));
    p.drawEllipse(QPointF(0, -14), 1.6, 1.6);
}

void insect(QPainter& p)
{
    p.setPen(QPen(QColor(40, 70, 90), 0.6));
    p.setBrush(QColor(220, 240, 255, 150));
    p.drawEllipse(QPointF(-6, -5), 8, 2.6);
    p.drawEllipse(QPointF(6, -5), 8, 2.6);
    p.drawEllipse(QPointF(-6, 1), 7, 2.3);
    p.drawEllipse(QPointF(6, 1), 7, 2.3);
    // The body line comes after the wings so it lies over them.
    p.setPen(QPen(QColor(30, 90, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -8), QPointF(0, 16));
}

// Legs stand at fixed fractions of bodyW and rise 1 unit past -legH. The body ellipse is centred
// at -legH - bodyH / 2, and its half-height of bodyH / 2 + 1 overlaps the legs. For the sauropod
// (22, 20, 16), the legs stand at -15.4, -11, 9.9 and 14.3, and the body is centred at y = -26
// with radii 22 and 11. The outline is left set, so callers draw heads, necks and tails in the
// same colour.
void quadruped(QPainter& p, const QColor& colour, double bodyW, double bodyH, double legH)
{
    outline(p, colour);
    for (double x : {-bodyW * 0.7, -bodyW * 0.5, bodyW * 0.45, bodyW * 0.65})
        p.drawRect(QRectF(x - 1.5, -legH - 1, 3, legH + 1));
    p.drawEllipse(QPointF(0, -legH - bodyH * 0.5), bodyW, bodyH * 0.5 + 1);
}

void tetrapod(QPainter& p)
{
    outline(p, QColor(110, 120, 70));
    QPainterPath tail;
    tail.moveTo(-10, -4);
    tail.quadTo(-20, -3, -26, 0);
    tail.quadTo(-19, -1, -10, -1);
    p.drawPath(tail);
    for (double x : {-7.0, 6.0}) {
        p.drawLine(QPointF(x, -3), QPointF(x - 3, 0));
        p.drawLine(QPointF(x + 1, -3), QPointF(x + 4, 0));
    }
    p.drawEllipse(QPointF(0, -4), 12, 3.5);
    p.drawEllipse(QPointF(13, -4.5), 5, 3);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(14.5, -5.5), 0.8, 0.8);
}

void sailReptile(QPainter& p)
{
    QPainterPath sail;
    sail.moveTo(-9, -6);
    sail.cubicTo(-8, -26, 8, -26, 9, -6);
    sail.closeSubpath();
    outline(p, QColor(190, 110, 70));
    p.drawPath(sail);
    p.setPen(QPen(QColor(120, 60, 40), 0.8));
    for (int k = -3; k <= 3; ++k)
        p.drawLine(QPointF(k * 2.2, -6), QPointF(k * 2.0, -19 + std::abs(k) * 1.5));
    // Drawn after the sail so the body covers its base; tetrapod sets its own outline first.
    tetrapod(p);
}

void dinosaur(QPainter& p)
{
    // A biped: long tail balancing a big head.
    outline(p, QColor(110, 130, 80));
    p.drawRect(QRectF(-4, -16, 3, 16));
    p.drawRect(QRectF(2, -16, 3, 16));
    // One closed outline covers the tail, back, neck and belly; the head, eye and arm are added on
    // top.
    QPainterPath body;
    body.moveTo(-32, -18);
    body.quadTo(-14, -28, 0, -28);
    body.quadTo(12, -28, 14, -36);
    body.lineTo(18, -38);
    body.lineTo(17, -30);
    body.quadTo(10, -14, -4, -15);
    body.quadTo(-16, -16, -32, -18);
    p.drawPath(body);
    p.drawRoundedRect(QRectF(14, -44, 14, 8), 3, 3);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(22, -41.5), 1, 1);
    p.setPen(QPen(QColor(70, 90, 50), 1.3));
    p.drawLine(QPointF(10, -26), QPointF(14, -22));
}

void sauropod(QPainter& p)
{
    quadruped(p, QColor(120, 130, 110), 22, 20, 16);
    // The neck, head and tail reuse the outline colour that quadruped left set.
    QPainterPath neck;
    neck.moveTo(14, -32);
    neck.quadTo(28, -50, 34, -68);
    neck.lineTo(39, -66);
    neck.quadTo(32, -46, 20, -24);
    neck.closeSubpath();
    p.drawPath(neck);
    p.drawEllipse(QPointF(39, -69), 5, 3);
    QPainterPath tail;
    tail.moveTo(-18, -30);
    tail.quadTo(-36, -26, -48, -12);
    tail.quadTo(-34, -22, -18, -22);
    p.drawPath(tail);
}

void pterosaur(QPainter& p)
{
    QPainterPath wings;
    wings.moveTo(-26, -4);
    wings.quadTo(-12, -12, 0, 0);
    wings.quadTo(12, -12, 26, -4);
    wings.quadTo(10, 2, 0, 4);
    wings.quadTo(-10, 2, -26, -4);
    outline(p, QColor(150, 110, 90));
    p.drawPath(wings);
    QPolygonF head({QPointF(-1, -2), QPointF(12, 1), QPointF(0, 2), QPointF(-6, -4)});
    p.drawPolygon(head);
}

void bird(QPainter& p)
{
    p.setPen(QPen(QColor(60, 50, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    // An open stroke only, so there is no fill.
    p.setBrush(Qt::NoBrush);
    QPainterPath wings;
    wings.moveTo(-10, -4);
    wings.quadTo(-5, -8, 0, 0);
    wings.quadTo(5, -8, 10, -4);
    p.drawPath(wings);
}

void mammal(QPainter& p)
{
    quadruped(p, QColor(150, 110, 70), 10, 9, 9);
    p.drawEllipse(QPointF(12, -19), 4.5, 3.5);
    p.drawLine(QPointF(-10, -15), QPointF(-15, -10));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(14, -20), 0.7, 0.7);
}

void mammoth(QPainter& p)
{
    quadruped(p, QColor(120, 80, 50), 18, 24, 12);
    p.drawEllipse(QPointF(17, -34), 9, 10);
    QPainterPath trunk;
    trunk.moveTo(22, -32);
    trunk.quadTo(30, -20, 26, -8);
    trunk.lineTo(23, -9);
    trunk.quadTo(25, -20, 18, -28);
    p.drawPath(trunk);
    // The tusk is a stroke alone, hence no brush.
    p.setPen(QPen(QColor(245, 240, 225), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath tusk;
    tusk.moveTo(20, -26);
    tusk.quadTo(34, -20, 32, -32);
    p.drawPath(tusk);
}

void human(QPainter& p)
{
    p.setPen(QPen(QColor(60, 40, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The legs start at the hip at -14 and the torso rises to -27. The arms start at -25, and the
    // head is centred at -30.5.
    p.drawLine(QPointF(0, -14), QPointF(-3, 0));
    p.drawLine(QPointF(0, -14), QPointF(3, 0));
    p.drawLine(QPointF(0, -14), QPointF(0, -27));
    p.drawLine(QPointF(0, -25), QPointF(-4, -16));
    p.drawLine(QPointF(0, -25), QPointF(5, -17));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QPointF(0, -30.5), 3, 3.3);
}

void meteor(QPainter& p)
{
    // The gradient runs along the trail, from transparent at the far end to nearly opaque at the
    // head. It is used as the pen's brush, so the stroke fades out.
    QLinearGradient trail(QPointF(-30, -18), QPointF(0, 0));
    trail.setColorAt(0, QColor(255, 200, 120, 0));
    trail.setColorAt(1, QColor(255, 240, 200, 230));
    p.setPen(QPen(QBrush(trail), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-30, -18), QPointF(0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
}

// A form's place and its drawing function, held as a plain function pointer.
struct Form {
    Place place;
    void (*draw)(QPainter&);
};

const QHash<QString, Form>& forms()
{
    // Built once, on the first call, and searched by exact name; a name missing here is unknown to
    // both PlaceOf and Draw.
    static const QHash<QString, Form> table = {
        {"cell", {Place::Water, cell}},
        {"eukaryote", {Place::Water, eukaryote}},
        {"bubbles", {Place::Water, bubbles}},
        {"stromatolite", {Place::Floor, stromatolite}},
        {"alga", {Place::Floor, alga}},
        {"frond", {Place::Floor, frond}},
        {"disc", {Place::Floor, disc}},
        {"sponge", {Place::Floor, sponge}},
        {"trilobite", {Place::Floor, trilobite}},
        {"nautiloid", {Place::Water, nautiloid}},
        {"coral", {Place::Floor, coral}},
        {"eurypterid", {Place::Water, eurypterid}},
        {"fish", {Place::Water, fish}},
        {"plant", {Place::Ground, plant}},
        {"tree", {Place::Ground, tree}},
        {"fern", {Place::Ground, fern}},
        {"conifer", {Place::Ground, conifer}},
        {"broadleaf", {Place::Ground, broadleaf}},
        {"grass", {Place::Ground, grass}},
        {"flower", {Place::Ground, flower}},
        {"insect", {Place::Sky, insect}},
        {"tetrapod", {Place::Ground, tetrapod}},
        {"sailreptile", {Place::Ground, sailReptile}},
        {"dinosaur", {Place::Ground, dinosaur}},
        {"sauropod", {Place::Ground, sauropod}},
        {"pterosaur", {Place::Sky, pterosaur}},
        {"bird", {Place::Sky, bird}},
        {"mammal", {Place::Ground, mammal}},
        {"mammoth", {Place::Ground, mammoth}},
        {"human", {Place::Ground, human}},
        {"meteor", {Place::Sky, meteor}},
    };
    return table;
}

} // namespace

Place PlaceOf(const QString& form)
{
    const auto it = forms().constFind(form);
    // Unknown names count as Ground.
    return it == forms().constEnd() ? Place::Ground : it->place;
}

void Draw(QPainter& p, const QString& form, QPointF at, double s, bool flip)
{
    const auto it = forms().constFind(form);
    // An unknown name draws nothing and leaves the painter untouched.
    if (it == forms().constEnd())
        return;
    p.save();
    p.translate(at);
    // A negative x scale mirrors the form about `at`; pen widths scale with s as well.
    p.scale(flip ? -s : s, s);
    it->draw(p);
    p.restore();
}

} // namespace LifeForms
