/*
 * Builds the two program icons as ordered lists of flat shapes on a 256-unit canvas and renders
 * any such list two ways: PaintIcon paints it through QPainter, scaled to the picture's size, and
 * IconSvg writes it as SVG text in canvas units. QuelmarIcon and TessaronIcon both start with the
 * shared rounded background and append shapes in drawing order, so later shapes cover earlier
 * ones. The helpers line, polygon and circle fill IconShape fields. boxOf gives each shape's
 * bounding box, which brushOf uses to place gradients and IconSvg uses to place rects and circles.
 */
#include "IconShapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>
#include <QRegularExpression>
#include <cmath>

namespace {

// The programs' colours: teal panels, aqua lights.
const QColor TealLight(0x1f, 0x9e, 0x9e);
const QColor TealDark(0x08, 0x4f, 0x4f);
const QColor TealEdge(0x04, 0x33, 0x33);
const QColor Aqua(0x00, 0xff, 0xff);
const QColor Marker(0xff, 0x8c, 0x1a);
const QColor MarkerLight(0xff, 0xe0, 0x9a);

// The panel spans 12 to 244, so half of the 8-wide outline (4 units) stays inside the canvas at 8
// and 248.
IconShape background()
{
    IconShape s;
    s.kind = IconShape::RoundedRect;
    s.points = {{12, 12}, {244, 244}};
    s.radius = 40;
    s.fill = IconPaint::vertical(TealLight, TealDark);
    s.stroke = TealEdge;
    s.strokeWidth = 8;
    return s;
}

IconShape line(QList<QPointF> points, const QColor& colour, double width)
{
    IconShape s;
    s.kind = IconShape::Line;
    s.points = std::move(points);
    s.stroke = colour;
    s.strokeWidth = width;
    return s;
}

// The default stroke is an invalid QColor, which both renderers treat as having no outline.
IconShape polygon(QList<QPointF> points, const IconPaint& fill, const QColor& stroke = {}, double width = 0)
{
    IconShape s;
    s.kind = IconShape::Polygon;
    s.points = std::move(points);
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = width;
    return s;
}

// The radius is kept as a rim point offset by (radius, 0), which boxOf turns back into a distance.
IconShape circle(QPointF centre, double radius, const IconPaint& fill, const QColor& stroke = {}, double width = 0)
{
    IconShape s;
    s.kind = IconShape::Circle;
    s.points = {centre, centre + QPointF(radius, 0)};
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = width;
    return s;
}

// Circle example: centre (100, 100) and rim (126, 100) give r 26 and the box (74, 74, 52, 52). For
// other shapes the box starts empty at the first point and grows by 0.001-sized boxes around each
// point, because QRectF::united ignores a rectangle of zero size. With no points at all it stays
// empty at the origin.
QRectF boxOf(const IconShape& s)
{
    if (s.kind == IconShape::Circle) {
        const double r = std::hypot(s.points[1].x() - s.points[0].x(), s.points[1].y() - s.points[0].y());
        return {s.points[0].x() - r, s.points[0].y() - r, 2 * r, 2 * r};
    }
    QRectF box(s.points.value(0), QSizeF());
    for (const QPointF& p : s.points)
        box = box.united(QRectF(p, QSizeF(0.001, 0.001)));
    return box;
}

// A vertical gradient runs from the top to the bottom of the box. A radial gradient is centred at
// focus taken as a fraction of the box, with the box's width as its radius. For the 26-radius
// marker with focus (0.35, 0.3), the centre lies 18.2 and 15.6 units into the 52-unit box, and the
// radius is 52.
QBrush brushOf(const IconShape& s)
{
    const QRectF box = boxOf(s);
    switch (s.fill.kind) {
    case IconPaint::None:
        return Qt::NoBrush;
    case IconPaint::Solid:
        return s.fill.from;
    case IconPaint::Vertical: {
        QLinearGradient g(box.center().x(), box.top(), box.center().x(), box.bottom());
        g.setColorAt(0, s.fill.from);
        g.setColorAt(1, s.fill.to);
        return g;
    }
    case IconPaint::Radial: {
        const QPointF focus(box.left() + s.fill.focus.x() * box.width(), box.top() + s.fill.focus.y() * box.height());
        QRadialGradient g(focus, box.width());
        g.setColorAt(0, s.fill.from);
        g.setColorAt(1, s.fill.to);
        return g;
    }
    }
    return Qt::NoBrush;
}

// Two decimals, then trailing zeros and a bare dot are removed: 12.50 gives "12.5", 40.00 gives
// "40" and 0.00 gives "0".
QString number(double v)
{
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// The colour is written as #rrggbb; alpha is dropped.
QString colour(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

QString pointList(const QList<QPointF>& points)
{
    QStringList parts;
    for (const QPointF& p : points)
        parts << number(p.x()) + u',' + number(p.y());
    return parts.join(u' ');
}

} // namespace

Icon QuelmarIcon(int pixels)
{
    Icon icon{background()};
    // The spiral of time seen from above and aslant: the Earth's formation
    // at its centre, the present at its rim.
    const double turns = pixels <= 24 ? 2.0 : pixels <= 48 ? 2.5 : 3.0;
    // The 361 points turn through 2π·turns while the radius fraction grows from 0.08 to 1. The
    // unequal rx and ry squash the spiral into an ellipse.
    const QPointF centre(128, 128);
    const double rx = 96, ry = 80;
    QList<QPointF> spiral;
    const int steps = 360;
    for (int k = 0; k <= steps; ++k) {
        const double t = double(k) / steps;
        const double angle = 2 * M_PI * turns * t;
        const double r = 0.08 + 0.92 * t;
        spiral.append(centre + QPointF(rx * r * std::cos(angle), ry * r * std::sin(angle)));
    }
    // Smaller pictures get thicker strokes: 22 units at 16 pixels still scale to about 1.4 pixels.
    const double width = pixels <= 24 ? 22 : pixels <= 48 ? 16 : 12;
    icon.append(line(spiral, Aqua, width));
    // The date's marker on the last turn.
    const QPointF marker = spiral[int(steps * (1 - 0.3 / turns))];
    // The marker sits 0.3 turn before the spiral's end for every turn count. With 3 turns the
    // index is 360 × 0.9 = 324; with 2 turns it is 306.
    icon.append(circle(marker, pixels <= 24 ? 34 : 26, IconPaint::radial(MarkerLight, Marker, {0.35, 0.3}), TealEdge, 5));
    return icon;
}

Icon TessaronIcon(int pixels)
{
    Icon icon{background()};
    // A sheet of rows and columns: the header in aqua, then the rows.
    const double left = 44, top = 52, right = 212, bottom = 200;
    icon.append(polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, IconPaint::solid(QColor(0xe8, 0xfa, 0xfa)),
                        TealEdge, 6));
    const double header = top + 34;
    icon.append(polygon({{left, top}, {right, top}, {right, header}, {left, header}}, IconPaint::solid(Aqua), TealEdge, 6));
    // The rules split the area below the 86-unit header. With 3 rows they fall at 124 and 162;
    // with 2 rows a single rule falls at 143.
    const int rows = pixels <= 24 ? 2 : 3;
    const double grid = pixels <= 24 ? 10 : 6;
    for (int r = 1; r < rows; ++r) {
        const double y = header + (bottom - header) * r / rows;
        icon.append(line({{left, y}, {right, y}}, TealDark, grid));
    }
    // The column rule is at 44 + 168 × 0.36 = 104.48.
    const double column = left + (right - left) * 0.36;
    icon.append(line({{column, top}, {column, bottom}}, TealDark, grid));
    // The pencil, across the lower right corner.
    const QColor wood(0xf4, 0xc0, 0x7a), body(0xff, 0x8c, 0x1a);
    icon.append(polygon({{236, 150}, {250, 164}, {178, 236}, {164, 222}}, IconPaint::solid(body), TealEdge, 5));
    // The wood tip shares the body's lower edge from (164, 222) to (178, 236) and comes to a point
    // at (150, 246).
    icon.append(polygon({{164, 222}, {178, 236}, {150, 246}}, IconPaint::solid(wood), TealEdge, 5));
    return icon;
}

// The scale factor is a double division: 48 pixels give 0.1875, which scales stroke widths and
// radii as well. save and restore hand the painter back to the caller unchanged.
void PaintIcon(QPainter& painter, const Icon& icon, int pixels)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / IconCanvas, pixels / IconCanvas);
    for (const IconShape& s : icon) {
        // Round caps and joins match the round linecap and linejoin that IconSvg writes.
        QPen pen = s.stroke.isValid() ? QPen(s.stroke, s.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen);
        painter.setPen(pen);
        painter.setBrush(brushOf(s));
        switch (s.kind) {
        case IconShape::RoundedRect:
            painter.drawRoundedRect(QRectF(s.points[0], s.points[1]), s.radius, s.radius);
            break;
        case IconShape::Circle:
            painter.drawEllipse(boxOf(s));
            break;
        case IconShape::Line:
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(s.points.constData(), int(s.points.size()));
            break;
        case IconShape::Polygon:
            painter.drawPolygon(s.points.constData(), int(s.points.size()));
            break;
        }
    }
    painter.restore();
}

// Each gradient gets the next id (g1, g2, …) in shape order, goes into defs and is referenced as
// url(#id). The SVG gradients use bounding-box units: x2 0 and y2 1 run from top to bottom, as in
// brushOf. For a circle's square box, r 1 equals brushOf's radius of the box width.
QString IconSvg(const Icon& icon, const QString& title)
{
    QString defs;
    QString body;
    int gradients = 0;
    for (const IconShape& s : icon) {
        QString fill = QStringLiteral("none");
        const QRectF box = boxOf(s);
        if (s.fill.kind == IconPaint::Solid) {
            fill = colour(s.fill.from);
        } else if (s.fill.kind == IconPaint::Vertical || s.fill.kind == IconPaint::Radial) {
            const QString id = QStringLiteral("g%1").arg(++gradients);
            const QString stops = QStringLiteral("<stop offset=\"0\" stop-color=\"%1\"/><stop offset=\"1\" stop-color=\"%2\"/>")
                                      .arg(colour(s.fill.from), colour(s.fill.to));
            if (s.fill.kind == IconPaint::Vertical)
                defs += QStringLiteral("    <linearGradient id=\"%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">%2</linearGradient>\n").arg(id, stops);
            else
                defs += QStringLiteral("    <radialGradient id=\"%1\" cx=\"%2\" cy=\"%3\" r=\"1\">%4</radialGradient>\n")
                            .arg(id, number(s.fill.focus.x()), number(s.fill.focus.y()), stops);
            fill = QStringLiteral("url(#%1)").arg(id);
        }
        QString stroke;
        if (s.stroke.isValid())
            stroke = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"")
                         .arg(colour(s.stroke), number(s.strokeWidth));
        switch (s.kind) {
        case IconShape::RoundedRect:
            // The box carries the 0.001 padding from boxOf, but number rounds the background's
            // 232.001 width back to "232".
            body += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"%7/>\n")
                        .arg(number(box.x()), number(box.y()), number(box.width()), number(box.height()), number(s.radius), fill, stroke);
            break;
        case IconShape::Circle:
            body += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"%5/>\n")
                        .arg(number(box.center().x()), number(box.center().y()), number(box.width() / 2), fill, stroke);
            break;
        case IconShape::Line:
            // Lines are never filled, whatever their fill says.
            body += QStringLiteral("  <polyline points=\"%1\" fill=\"none\"%2/>\n").arg(pointList(s.points), stroke);
            break;
        case IconShape::Polygon:
            body += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"%3/>\n").arg(pointList(s.points), fill, stroke);
            break;
        }
    }
    // The fixed 256 view box matches IconCanvas. An empty defs element is written even when there
    // are no gradients.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
                          "  <title>%1</title>\n"
                          "  <defs>\n%2  </defs>\n%3</svg>\n")
        .arg(title, defs, body);
}
