#include "viewer/palaeo/MapView.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Sqrt2 = std::numbers::sqrt2;
// Meridians added to close a ring have a point every 2° of the map.
constexpr double EdgeStep = 2.0 * Rad;

// The auxiliary angle t of a latitude (radians): 2t + sin 2t = pi sin(lat),
// by Newton's method on u = 2t from a first guess. At the poles the
// derivative vanishes and t = lat.
double solveAuxiliary(double sinLat, double u)
{
    const double target = Pi * sinLat;
    for (int i = 0; i < 50; ++i) {
        const double step = (u + std::sin(u) - target) / (1.0 + std::cos(u));
        u -= step;
        if (std::abs(step) < 1e-13)
            break;
    }
    return u / 2.0;
}

double auxiliaryAngle(double lat, double sinLat)
{
    if (std::abs(lat) >= Pi / 2.0 - 1e-9)
        return lat;
    // The first guess: near the pole u + sin u - pi sin(lat) grows as the
    // cube of pi - |u|; elsewhere u = 2 lat is close enough.
    if (std::abs(lat) > Pi / 2.0 - 0.1)
        return solveAuxiliary(sinLat, std::copysign(Pi - std::cbrt(6.0 * Pi * (1.0 - std::abs(sinLat))), lat));
    return solveAuxiliary(sinLat, 2.0 * lat);
}

// Whole outlines are projected through a table of the map's x scale and y
// by latitude, every 0.05°, read between its rows: a point then costs no
// equation to solve, and the table's error (under 5e-7, with the map 2.8
// high) is far below a pixel. Beyond 80° of latitude, where the map bends too
// sharply for the table, the equation is solved.
constexpr int TableSteps = 3600;
constexpr double TableStep = Pi / TableSteps;
constexpr double TableLimit = 80.0 * Rad;

struct TableRow {
    double cosT, y;
};

const std::vector<TableRow>& mapTable()
{
    static const std::vector<TableRow> table = [] {
        std::vector<TableRow> rows(TableSteps + 1);
        for (int k = 0; k <= TableSteps; ++k) {
            const double lat = -Pi / 2.0 + k * TableStep;
            const double t = auxiliaryAngle(lat, std::sin(lat));
            rows[size_t(k)] = {std::cos(t), Sqrt2 * std::sin(t)};
        }
        return rows;
    }();
    return table;
}

constexpr double XScale = 2.0 * Sqrt2 / Pi;

// A point of the map kept with its longitude: x is proportional to the
// longitude along a parallel, so the same point a whole turn away, or on the
// edge meridian, costs no new solution.
struct MapPoint {
    double lat, lon; // radians; lon may run past ±pi
    double cosT, y;  // cosine of the auxiliary angle, and the map's y

    static MapPoint of(double lat, double sinLat, double lon)
    {
        const double t = auxiliaryAngle(lat, sinLat);
        return {lat, lon, std::cos(t), Sqrt2 * std::sin(t)};
    }
    static MapPoint of(double lat, double lon) { return of(lat, std::sin(lat), lon); }

    // The same through the table.
    static MapPoint quick(double lat, double sinLat, double lon)
    {
        if (std::abs(lat) > TableLimit)
            return of(lat, sinLat, lon);
        const std::vector<TableRow>& table = mapTable();
        const double x = (lat + Pi / 2.0) / TableStep;
        const int k = std::min(int(x), TableSteps - 1);
        const double f = x - k;
        const TableRow& a = table[size_t(k)];
        const TableRow& b = table[size_t(k) + 1];
        return {lat, lon, a.cosT + f * (b.cosT - a.cosT), a.y + f * (b.y - a.y)};
    }

    QPointF at(double longitude) const { return {XScale * longitude * cosT, y}; }
    QPointF point() const { return at(lon); }
};

// Points down a meridian from one latitude to another, the first excluded:
// evenly spread along the map (by the auxiliary angle), so that the piece
// beside a pole, where the meridians bend sharply, is followed as closely as
// the rest.
void appendMeridian(std::vector<MapPoint>& path, double lon, double fromLat, double toLat)
{
    const double t0 = auxiliaryAngle(fromLat, std::sin(fromLat));
    const double t1 = auxiliaryAngle(toLat, std::sin(toLat));
    const int steps = std::max(1, int(std::ceil(std::abs(t1 - t0) / EdgeStep)));
    for (int k = 1; k <= steps; ++k) {
        const double t = t0 + (t1 - t0) * k / steps;
        const double lat = std::asin(std::clamp((2.0 * t + std::sin(2.0 * t)) / Pi, -1.0, 1.0));
        path.push_back({lat, lon, std::cos(t), Sqrt2 * std::sin(t)});
    }
}

// The copies of an area, shifted by whole turns, that reach into -pi..pi.
void appendCopies(const std::vector<MapPoint>& path, ProjectedShape& out)
{
    double lo = path.front().lon, hi = lo;
    for (const MapPoint& p : path) {
        lo = std::min(lo, p.lon);
        hi = std::max(hi, p.lon);
    }
    const int first = int(std::floor((-Pi - hi) / (2.0 * Pi))) + 1;
    const int last = int(std::ceil((Pi - lo) / (2.0 * Pi))) - 1;
    for (int k = first; k <= last; ++k) {
        const double shift = 2.0 * Pi * k;
        // A copy that only touches the edge meridian shows nothing.
        if (hi + shift <= -Pi + 1e-9 || lo + shift >= Pi - 1e-9)
            continue;
        std::vector<QPointF> area;
        area.reserve(path.size());
        for (const MapPoint& p : path)
            area.push_back(p.at(p.lon + shift));
        out.areas.push_back(std::move(area));
    }
}

// Cuts the line of points (longitudes within -pi..pi) where it jumps across
// the edge meridian; `closed` adds the edge back to the first point.
void appendLines(const std::vector<MapPoint>& pts, bool closed, ProjectedShape& out)
{
    const size_t firstLine = out.lines.size();
    std::vector<QPointF> line;
    line.reserve(pts.size() + 1);
    line.push_back(pts[0].point());
    bool cut = false;
    const size_t edges = closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < edges; ++i) {
        const MapPoint& a = pts[i];
        const MapPoint& b = pts[(i + 1) % pts.size()];
        // Longitudes go by the shorter way round; one that ends on the edge
        // meridian stays on the side it comes from.
        double end = a.lon + WrapAngle(b.lon - a.lon);
        if (end > Pi || end < -Pi) {
            const double edge = end > Pi ? Pi : -Pi;
            const double f = (edge - a.lon) / (end - a.lon);
            const MapPoint crossing = MapPoint::of(a.lat + f * (b.lat - a.lat), edge);
            line.push_back(crossing.at(edge));
            if (line.size() > 1)
                out.lines.push_back(std::move(line));
            line = {crossing.at(-edge)};
            end -= 2.0 * edge;
            cut = true;
        }
        line.push_back(b.at(end));
    }
    if (closed && cut) {
        // The last piece ends where the first began: one line.
        std::vector<QPointF>& first = out.lines[firstLine];
        line.pop_back();
        first.insert(first.begin(), line.begin(), line.end());
    } else if (line.size() > 1) {
        out.lines.push_back(std::move(line));
    }
}

} // namespace

QPointF Mollweide(double latDeg, double lonDeg)
{
    return MapPoint::of(latDeg * Rad, lonDeg * Rad).point();
}

std::vector<QPointF> MollweideOutline(double stepDeg)
{
    std::vector<QPointF> outline;
    const int steps = std::max(4, int(std::ceil(360.0 / stepDeg)));
    for (int k = 0; k < steps; ++k) {
        const double a = 2.0 * Pi * k / steps;
        outline.emplace_back(2.0 * Sqrt2 * std::cos(a), Sqrt2 * std::sin(a));
    }
    return outline;
}

void ProjectOnMap(const Vec3* points, int count, bool closed, ProjectedShape& out)
{
    if (count <= 0)
        return;
    std::vector<MapPoint> pts;
    pts.reserve(size_t(count) + 64);
    for (int i = 0; i < count; ++i) {
        const Vec3& p = points[i];
        const double z = std::clamp(p.z, -1.0, 1.0);
        pts.push_back(MapPoint::quick(std::asin(z), z, std::atan2(p.y, p.x)));
    }
    if (count > 1)
        appendLines(pts, closed, out);
    if (!closed || count < 3)
        return;

    // Unwrap the longitudes along the ring: a ring that goes once round the
    // pole ends a whole turn away from where it began.
    //
    // Pieces of land cut along meridians may meet at a pole, their rings
    // going down one meridian to it and up another half a turn away: which
    // way round the ring went there cannot be told from the longitudes. Such
    // a ring only touches the pole, so the way that leaves it round no pole
    // is taken.
    const auto atPole = [&](size_t i) { return std::abs(points[i % pts.size()].z) >= 1.0 - 1e-12; };
    const auto halfTurn = [](double step) { return std::abs(std::abs(step) - Pi) < 1e-9; };
    size_t poleStep = 0; // the first half-turn step at a pole (the point it ends on), if any
    double previous = pts[0].lon;
    for (size_t i = 1; i < pts.size(); ++i) {
        const double wrapped = pts[i].lon;
        const double step = WrapAngle(wrapped - previous);
        if (poleStep == 0 && halfTurn(step) && (atPole(i) || atPole(i - 1)))
            poleStep = i;
        pts[i].lon = pts[i - 1].lon + step;
        previous = wrapped;
    }
    const double closing = WrapAngle(pts[0].lon - previous);
    if (poleStep == 0 && halfTurn(closing) && (atPole(0) || atPole(pts.size() - 1)))
        poleStep = pts.size();
    double turns = std::round((pts.back().lon + closing - pts[0].lon) / (2.0 * Pi));
    if (std::abs(turns) == 1.0 && poleStep != 0) {
        for (size_t i = poleStep; i < pts.size(); ++i)
            pts[i].lon -= 2.0 * Pi * turns;
        turns = 0.0;
    }
    if (turns == 0.0) {
        appendCopies(pts, out);
        return;
    }
    if (std::abs(turns) > 1.0)
        return; // a ring wound round the pole more than once bounds no area

    // Round a pole: the one on the ring's smaller side. Close the ring down
    // the meridian of its end, along the pole and up the meridian of its start.
    const bool north = AreaRoundPoint(Vec3{0.0, 0.0, 1.0}, points, count) < 2.0 * Pi;
    const double pole = north ? Pi / 2.0 : -Pi / 2.0;
    MapPoint end = pts.front();
    end.lon += 2.0 * Pi * turns;
    const double startLon = pts.front().lon, startLat = pts.front().lat;
    pts.push_back(end);
    appendMeridian(pts, end.lon, end.lat, pole);
    pts.push_back(MapPoint::of(pole, startLon));
    appendMeridian(pts, startLon, pole, startLat);
    pts.pop_back(); // that is the first point again
    appendCopies(pts, out);
}

QSizeF MapProjection::halfExtent() const
{
    return {2.0 * Sqrt2, Sqrt2};
}

QPainterPath MapProjection::outline() const
{
    // Made once: the map's outline never changes.
    static const QPainterPath ellipse = [] {
        const std::vector<QPointF> points = MollweideOutline();
        QPainterPath path;
        path.addPolygon(QPolygonF(points.begin(), points.end()));
        path.closeSubpath();
        return path;
    }();
    return ellipse;
}

std::optional<QPointF> MapProjection::projectPoint(const Vec3& point) const
{
    const double z = std::clamp(point.z, -1.0, 1.0);
    return MapPoint::of(std::asin(z), z, std::atan2(point.y, point.x)).point();
}

bool MapProjection::inOutline(QPointF p) const
{
    return p.x() * p.x() / 8.0 + p.y() * p.y() / 2.0 <= 1.0 + 1e-9;
}
