/*
 * Renders a picture from a JSON plan. DrawPicture sizes an RGB image, seeds one Rng, picks a scene
 * by the plan's "kind" and then paints the title banner. A life scene paints its setting through
 * background, which also returns the Zones where forms may go; each requested form is placed in
 * the zone its LifeForms::Place names, and the forms are drawn from top to bottom. A map scene
 * draws sea, graticule, continents, volcanoes, ice and labels, while the hadean scene reads
 * nothing from the plan. Lengths scale with h/180, and random values come from the one Rng in the
 * order the calls run.
 */
#include "Pictures.h"

#include "LifeForms.h"
#include "Rng.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

using LifeForms::Place;

// A default, empty rectangle means the setting has no such zone, and lifeScene then substitutes
// another one. floorY stays 0 unless the setting is sea or shore.
struct Zones {
    QRectF water;      // where swimmers go
    double floorY = 0; // sea floor line of the water zone
    QRectF ground;     // where land forms stand (empty: none)
    QRectF sky;
};

// Returns the plan's colour name under `key`, or `fallback` when the key is missing or not a
// string.
QColor colourOf(const QJsonObject& plan, const char* key, const char* fallback)
{
    return QColor(plan.value(QLatin1String(key)).toString(QLatin1String(fallback)));
}

void gradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Traces sand along floorY with a point every 16 pixels, each jittered up to 3 pixels up or down,
// then closes it along the rectangle's bottom. For a 320-wide rectangle x runs 0, 16, ..., 320,
// because the loop goes to right + 8. Leaves the painter with no pen and the sand brush.
void seaFloor(QPainter& p, const QRectF& water, double floorY, Rng& rng)
{
    QPainterPath sand;
    sand.moveTo(water.left(), floorY);
    for (double x = water.left(); x <= water.right() + 8; x += 16)
        sand.lineTo(x, floorY + rng.range(-3, 3));
    sand.lineTo(water.right(), water.bottom());
    sand.lineTo(water.left(), water.bottom());
    sand.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 178, 128));
    p.drawPath(sand);
}

// Draws four faint white (alpha 22) slanted quads from the rectangle's top to its bottom, 12
// pixels wide at the top and 20 at the bottom. Their left x falls in the middle 80% of the width.
void sunRays(QPainter& p, const QRectF& water, Rng& rng)
{
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 4; ++k) {
        const double x = water.left() + rng.range(0.1, 0.9) * water.width();
        QPolygonF ray({QPointF(x - 6, water.top()), QPointF(x + 6, water.top()),
                       QPointF(x + 30, water.bottom()), QPointF(x + 10, water.bottom())});
        p.setBrush(QColor(255, 255, 255, 22));
        p.drawPolygon(ray);
    }
}

// Paints the background of a life scene and tells where its forms go.
Zones background(QPainter& p, const QString& setting, int w, int h, Rng& rng)
{
    Zones z;
    const QRectF all(0, 0, w, h);
    if (setting == u"sea") {
        gradient(p, all, QColor(95, 180, 215), QColor(12, 60, 100));
        // For h = 180 the floor line is 151.2 and swimmers get y 45 to 151.2. Rays and sand are
        // drawn over the whole picture, so sand covers everything below floorY. Ground and sky
        // stay empty.
        z.floorY = h * 0.84;
        z.water = QRectF(0, h * 0.25, w, z.floorY - h * 0.25);
        sunRays(p, all, rng);
        seaFloor(p, all, z.floorY, rng);
    } else if (setting == u"shore") {
        // Sky fills the top 45% with water below, sand runs under the left 55% of the water, and
        // land rises from the bottom at mid-width to about 55% of the height on the right. The
        // three zones sit in the water, on the land and in the sky above.
        gradient(p, QRectF(0, 0, w, h * 0.45), QColor(160, 210, 240), QColor(225, 240, 245));
        const QRectF sea(0, h * 0.45, w * 0.55, h * 0.55);
        gradient(p, QRectF(0, h * 0.45, w, h * 0.55), QColor(60, 140, 185), QColor(20, 70, 110));
        z.floorY = h * 0.92;
        seaFloor(p, sea, z.floorY, rng);
        QPainterPath land;
        land.moveTo(w * 0.5, h);
        land.cubicTo(w * 0.52, h * 0.6, w * 0.6, h * 0.55, w * 0.7, h * 0.56);
        land.lineTo(w, h * 0.54);
        land.lineTo(w, h);
        land.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 150, 105));
        p.drawPath(land);
        z.water = QRectF(w * 0.04, h * 0.52, w * 0.44, h * 0.34);
        z.ground = QRectF(w * 0.62, h * 0.58, w * 0.36, h * 0.3);
        z.sky = QRectF(w * 0.3, h * 0.12, w * 0.6, h * 0.22);
    } else if (setting == u"lava") {
        // Paints dark sky and rock, nine glowing cracks of four random steps each starting in the
        // lower 35%, and a glow ellipse. Only the sky zone is set.
        gradient(p, QRectF(0, 0, w, h * 0.6), QColor(25, 5, 10), QColor(120, 30, 10));
        gradient(p, QRectF(0, h * 0.6, w, h * 0.4), QColor(70, 25, 15), QColor(30, 10, 5));
        p.setPen(QPen(QColor(255, 140, 30), 2.0));
        for (int k = 0; k < 9; ++k) {
            QPainterPath crack;
            double x = rng.range(0, w), y = rng.range(h * 0.65, h);
            crack.moveTo(x, y);
            for (int s = 0; s < 4; ++s) {
                x += rng.range(-25, 25);
                y += rng.range(-6, 6);
                crack.lineTo(x, y);
            }
            p.drawPath(crack);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 170, 60, 90));
        p.drawEllipse(QPointF(w * 0.7, h * 0.6), w * 0.25, h * 0.06);
        z.sky = QRectF(w * 0.1, h * 0.15, w * 0.8, h * 0.35);
    } else {
        QColor skyTop(120, 185, 230), skyBottom(215, 235, 245), ground(105, 150, 70);
        if (setting == u"desert") {
            skyTop = QColor(150, 190, 225);
            skyBottom = QColor(245, 230, 200);
            ground = QColor(215, 180, 110);
        } else if (setting == u"snow") {
            skyTop = QColor(170, 190, 210);
            skyBottom = QColor(235, 240, 245);
            ground = QColor(236, 242, 248);
        }
        gradient(p, QRectF(0, 0, w, h * 0.62), skyTop, skyBottom);
        p.setPen(Qt::NoPen);
        p.setBrush(ground.darker(115));
        QPainterPath hills;
        hills.moveTo(0, h * 0.62);
        for (int k = 0; k <= 6; ++k)
            hills.quadTo(w * (k + 0.5) / 6.0, h * rng.range(0.48, 0.56), w * (k + 1) / 6.0, h * 0.62);
        hills.lineTo(0, h * 0.62);
        p.drawPath(hills);
        gradient(p, QRectF(0, h * 0.6, w, h * 0.4), ground, ground.darker(125));
        z.ground = QRectF(w * 0.03, h * 0.66, w * 0.94, h * 0.24);
        z.sky = QRectF(w * 0.1, h * 0.16, w * 0.8, h * 0.26);
    }
    return z;
}

void lifeScene(QPainter& p, const QJsonObject& plan, int w, int h, Rng& rng)
{
    const Zones z = background(p, plan.value(u"setting").toString(), w, h, rng);
    // s = h / 180 gives scale 1 for a 180-pixel-high picture, as LifeForms expects.
    const double s = h / 180.0;
    const QJsonArray forms = plan.value(u"forms").toArray();
    // Ground forms sorted by depth: the ones further back are drawn first.
    struct Placed {
        QString name;
        QPointF at;
        double scale;
        bool flip;
    };
    QList<Placed> placed;
    for (const QJsonValue& entry : forms) {
        // Each entry is [name, count]. A missing or non-numeric count reads as 0 and places
        // nothing.
        const QString name = entry.toArray().at(0).toString();
        const int count = entry.toArray().at(1).toInt();
        for (int k = 0; k < count; ++k) {
            // Copy k gets its own slice of the zone width and a random spot in that slice's middle
            // 70%. With count 4 and k 2, u lies between 0.5375 and 0.7125.
            const double u = (k + rng.range(0.15, 0.85)) / count; // spread along the width
            QPointF at;
            double scale = s;
            switch (LifeForms::PlaceOf(name)) {
            case Place::Floor: {
                // Floor forms sit from 2 pixels above to 6 below floorY at scale 1, spread across
                // the water zone, or across the ground when there is no water.
                const QRectF floorRow = z.water.isEmpty() ? z.ground : z.water;
                at = QPointF(floorRow.left() + u * floorRow.width(), z.floorY + rng.range(-2, 6) * s);
                break;
            }
            case Place::Water: {
                // Swimmers take a spot 10% to 75% down the water zone, or in the sky zone when
                // there is no water.
                const QRectF water = z.water.isEmpty() ? z.sky : z.water;
                at = QPointF(water.left() + u * water.width(), water.top() + rng.range(0.1, 0.75) * water.height());
                break;
            }
            case Place::Ground: {
                const QRectF ground = z.ground.isEmpty() ? z.water : z.ground;
                // One random depth sets both the height in the zone and the size: the top edge
                // gives 0.75·s and the bottom edge 1.2·s, so lower forms look nearer.
                const double depth = rng.next();
                at = QPointF(ground.left() + u * ground.width(), ground.top() + depth * ground.height());
                scale = s * (0.75 + 0.45 * depth);
                break;
            }
            case Place::Sky:
                at = QPointF(z.sky.left() + u * z.sky.width(), z.sky.top() + rng.range(0, 1) * z.sky.height());
                break;
            }
            // Bubbles are never mirrored. Because of the short-circuit they also draw no random
            // number here, which shifts the values every later form receives.
            placed.append({name, at, scale, name != u"bubbles" && rng.next() < 0.5});
        }
    }
    // The sort covers every placed form, not only ground ones. Being stable, it keeps forms at the
    // same y in plan order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.at.y() < b.at.y(); });
    // Antialiasing is switched on only now, so the background above is painted without it.
    p.setRenderHint(QPainter::Antialiasing);
    for (const Placed& f : placed)
        LifeForms::Draw(p, f.name, f.at, f.scale, f.flip);
}

// A land mass: a few wobbly ellipses merged into one outline.
QPainterPath landPath(const QJsonArray& ellipses, int w, int h, Rng& rng)
{
    // Each entry is [cx, cy, rx, ry] as fractions of the width and height. An ellipse becomes 48
    // points whose radius is bent by two sine waves with random phases, to between 0.81 and 1.19
    // of rx or ry. An empty array gives an empty path.
    QPainterPath all;
    for (const QJsonValue& v : ellipses) {
        const QJsonArray e = v.toArray();
        const QPointF c(e.at(0).toDouble() * w, e.at(1).toDouble() * h);
        const double rx = e.at(2).toDouble() * w, ry = e.at(3).toDouble() * h;
        const double a1 = rng.range(0, 6.3), a2 = rng.range(0, 6.3);
        QPolygonF poly;
        for (int k = 0; k < 48; ++k) {
            const double t = k * 2 * M_PI / 48;
            const double wobble = 1 + 0.12 * std::sin(3 * t + a1) + 0.07 * std::sin(5 * t + a2);
            poly << c + QPointF(std::cos(t) * rx * wobble, std::sin(t) * ry * wobble);
        }
        QPainterPath piece;
        piece.addPolygon(poly);
        piece.closeSubpath();
        all = all.united(piece);
    }
    return all;
}

void label(QPainter& p, QPointF at, const QString& text, const QString& kind, double s)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(10 * s));
    font.setBold(kind == u"land");
    font.setItalic(kind != u"land");
    p.setFont(font);
    const QRectF box = p.fontMetrics().boundingRect(text).toRectF();
    // Centres the text horizontally on `at` and puts the baseline a third of the text height below
    // it.
    const QPointF origin = at - QPointF(box.width() / 2, -box.height() / 3);
    const QColor ink = kind == u"land" ? QColor(70, 45, 20) : kind == u"ice" ? QColor(40, 90, 140) : QColor(235, 248, 255);
    // Land names get a pale halo from four copies offset by one pixel before the dark ink is drawn
    // over them. Ice names are blue, and any other kind is pale.
    if (kind == u"land") {
        p.setPen(QColor(255, 250, 235, 170));
        for (QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
            p.drawText(origin + d, text);
    }
    p.setPen(ink);
    p.drawText(origin, text);
}

void mapScene(QPainter& p, const QJsonObject& plan, int w, int h, Rng& rng)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor sea = colourOf(plan, "sea", "#2f7fb0");
    gradient(p, QRectF(0, 0, w, h), sea.lighter(112), sea.darker(112));
    // Graticule: every 30 degrees, the equator stronger.
    p.setPen(QPen(QColor(255, 255, 255, 45), 1));
    // Twelve columns and six rows put a line every 30 degrees of a 360 by 180 degree map. The
    // dashed equator is then drawn over the middle row line.
    for (int k = 1; k < 12; ++k)
        p.drawLine(QPointF(w * k / 12.0, 0), QPointF(w * k / 12.0, h));
    for (int k = 1; k < 6; ++k)
        p.drawLine(QPointF(0, h * k / 6.0), QPointF(w, h * k / 6.0));
    p.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
    p.drawLine(QPointF(0, h / 2.0), QPointF(w, h / 2.0));

    const QPainterPath land = landPath(plan.value(u"continents").toArray(), w, h, rng);
    const QColor landColour = colourOf(plan, "land", "#b49468");
    // The outline is first stroked with a wide pale pen. Filling the land afterwards covers the
    // inner half, so only a halo outside the coast remains.
    p.setPen(QPen(QColor(150, 210, 230, 150), 7 * h / 180.0)); // shallow shelf seas
    p.setBrush(Qt::NoBrush);
    p.drawPath(land);
    p.setPen(QPen(landColour.darker(150), 1.2));
    QRadialGradient relief(QPointF(w / 2.0, h / 2.0), w / 1.5);
    relief.setColorAt(0, landColour.lighter(110));
    relief.setColorAt(1, landColour.darker(110));
    p.setBrush(relief);
    p.drawPath(land);

    const int volcanoes = plan.value(u"volcanoes").toInt();
    // Volcanoes fall at random over the whole picture, regardless of the land outline. Each is a
    // brown triangle of half-width r = 4·s with an orange vent at its apex.
    for (int k = 0; k < volcanoes; ++k) {
        const QPointF at(rng.range(0.05, 0.95) * w, rng.range(0.2, 0.8) * h);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 70, 50));
        const double r = 4 * h / 180.0;
        p.drawPolygon(QPolygonF({at + QPointF(-r, r), at + QPointF(r, r), at + QPointF(0, -r)}));
        p.setBrush(QColor(255, 120, 30));
        p.drawEllipse(at + QPointF(0, -r), r / 2.5, r / 2.5);
    }

    // Ice is painted after the volcanoes, so it covers any that fall under it.
    const QPainterPath ice = landPath(plan.value(u"ice").toArray(), w, h, rng);
    p.setPen(QPen(QColor(200, 225, 240), 1));
    p.setBrush(QColor(245, 250, 255, 215));
    p.drawPath(ice);

    for (const QJsonValue& v : plan.value(u"names").toArray()) {
        const QJsonArray n = v.toArray();
        label(p, QPointF(n.at(0).toDouble() * w, n.at(1).toDouble() * h), n.at(2).toString(),
              n.at(3).toString(), h / 180.0);
    }
}

// Draws seventy stars of random brightness and a magma globe whose gradient focus sits up-left of
// its centre, so that side glows brightest. Then come crust slabs, a cratered moon and one impact
// spot.
void hadeanScene(QPainter& p, int w, int h, Rng& rng)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, w, h), QColor(5, 5, 20));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 70; ++k) {
        p.setBrush(QColor(255, 255, 255, int(rng.range(80, 255))));
        p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h)), 0.7, 0.7);
    }
    const QPointF earth(w * 0.42, h * 0.56);
    const double r = h * 0.36;
    QRadialGradient magma(earth - QPointF(r * 0.35, r * 0.35), r * 1.3);
    magma.setColorAt(0, QColor(255, 220, 120));
    magma.setColorAt(0.45, QColor(235, 100, 25));
    magma.setColorAt(1, QColor(90, 15, 5));
    p.setBrush(magma);
    p.drawEllipse(earth, r, r);
    // Floating slabs of the first crust.
    p.setBrush(QColor(60, 30, 20, 200));
    for (int k = 0; k < 7; ++k) {
        const double a = rng.range(0, 6.3), d = rng.range(0, r * 0.75);
        p.drawEllipse(earth + QPointF(std::cos(a) * d, std::sin(a) * d), r * rng.range(0.06, 0.14), r * rng.range(0.04, 0.09));
    }
    const QPointF moon(w * 0.82, h * 0.28);
    QRadialGradient grey(moon - QPointF(6, 6), h * 0.14);
    grey.setColorAt(0, QColor(220, 215, 205));
    grey.setColorAt(1, QColor(110, 105, 100));
    p.setBrush(grey);
    p.drawEllipse(moon, h * 0.1, h * 0.1);
    p.setBrush(QColor(90, 85, 80, 160));
    for (int k = 0; k < 4; ++k)
        p.drawEllipse(moon + QPointF(rng.range(-8, 8), rng.range(-8, 8)), 2.2, 2.2);
    // A late impact lights the surface.
    p.setBrush(QColor(255, 255, 220, 200));
    p.drawEllipse(earth + QPointF(r * 0.3, -r * 0.55), 4, 4);
}

void titleBanner(QPainter& p, const QJsonObject& plan, int w, int h)
{
    const double s = h / 180.0;
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(qRound(15 * s));
    title.setBold(true);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(qRound(9 * s));
    const QString name = plan.value(u"title").toString();
    const QString span = plan.value(u"span").toString();
    const int tw = QFontMetrics(title).horizontalAdvance(name);
    const int sw = QFontMetrics(small).horizontalAdvance(span);
    // The box is as wide as the wider of title and span plus 12·s. The title baseline sits 16·s
    // down and the span's at 28·s.
    const QRectF box(5 * s, 5 * s, std::max(tw, sw) + 12 * s, 33 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 60, 60, 175));
    p.drawRoundedRect(box, 4 * s, 4 * s);
    p.setPen(QColor(210, 255, 255));
    p.setFont(title);
    p.drawText(QPointF(box.left() + 6 * s, box.top() + 16 * s), name);
    p.setFont(small);
    p.drawText(QPointF(box.left() + 6 * s, box.top() + 28 * s), span);

    // A "note" in the plan always wins. Map plans without one get a default note; other plans get
    // none and stop here.
    const QString note = plan.value(u"note").toString(
        plan.value(u"kind").toString() == u"map" ? QStringLiteral("Carte schématique, positions approximatives")
                                                 : QString());
    if (note.isEmpty())
        return;
    QFont italic(QStringLiteral("DejaVu Sans"));
    italic.setPixelSize(qRound(9 * s));
    italic.setItalic(true);
    p.setFont(italic);
    const int nw = QFontMetrics(italic).horizontalAdvance(note);
    const QRectF strip(w - nw - 14 * s, h - 16 * s, nw + 10 * s, 13 * s);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(strip, 3 * s, 3 * s);
    p.setPen(QColor(245, 245, 235));
    p.drawText(QPointF(strip.left() + 5 * s, strip.bottom() - 3.5 * s), note);
}

} // namespace

QImage DrawPicture(const QJsonObject& plan)
{
    const QJsonArray size = plan.value(u"size").toArray();
    // A missing size falls back to 320 by 180 pixels.
    const int w = size.at(0).toInt(320), h = size.at(1).toInt(180);
    QImage image(w, h, QImage::Format_RGB32);
    // QImage does not clear new pixel data, so the image is filled before painting.
    image.fill(Qt::black);
    QPainter p(&image);
    // A picture drawn again for another language takes the random numbers of
    // its original ("seed"), so that only its texts differ.
    Rng rng(plan.value(u"seed").toString(plan.value(u"file").toString()));
    const QString kind = plan.value(u"kind").toString();
    // Any kind other than hadean or map, including none, draws a life scene.
    if (kind == u"hadean")
        hadeanScene(p, w, h, rng);
    else if (kind == u"map")
        mapScene(p, plan, w, h, rng);
    else
        lifeScene(p, plan, w, h, rng);
    titleBanner(p, plan, w, h);
    return image;
}
