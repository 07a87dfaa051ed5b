#include "viewer/palaeo/GlobeView.h"

#include <algorithm>
#include <cmath>

namespace {

// The rim of the disc is drawn with a point at least every 3 degrees.
constexpr double RimStep = 3.0 * Rad;

bool seen(const Vec3& v) { return v.z >= 0.0; }

// Where the great-circle arc from a seen point to a hidden one meets the rim.
QPointF rimCrossing(const Vec3& seenPoint, const Vec3& hidden)
{
    const double t = seenPoint.z / (seenPoint.z - hidden.z);
    const double x = seenPoint.x + t * (hidden.x - seenPoint.x);
    const double y = seenPoint.y + t * (hidden.y - seenPoint.y);
    const double r = std::hypot(x, y);
    return r > 1e-12 ? QPointF(x / r, y / r) : QPointF(1.0, 0.0);
}

double angleOf(const QPointF& p) { return std::atan2(p.y(), p.x()); }

// Rim points strictly between the angle `from` and `from + turn`.
void appendRim(std::vector<QPointF>& area, double from, double turn)
{
    const int steps = int(std::ceil(std::abs(turn) / RimStep));
    for (int k = 1; k < steps; ++k) {
        const double a = from + turn * k / steps;
        area.emplace_back(std::cos(a), std::sin(a));
    }
}

void projectLine(const GlobeView& view, const Vec3* points, int count, ProjectedShape& out)
{
    std::vector<QPointF> line;
    Vec3 previous{};
    for (int i = 0; i < count; ++i) {
        const Vec3 v = view.toView(points[i]);
        if (i > 0 && seen(previous) != seen(v)) {
            const QPointF c = seen(v) ? rimCrossing(v, previous) : rimCrossing(previous, v);
            line.push_back(c);
            if (!seen(v)) {
                if (line.size() > 1)
                    out.lines.push_back(std::move(line));
                line.clear();
            }
        }
        if (seen(v))
            line.emplace_back(v.x, v.y);
        previous = v;
    }
    if (line.size() > 1)
        out.lines.push_back(std::move(line));
}

} // namespace

GlobeView::GlobeView(double centreLatDeg, double centreLonDeg)
    : m_lat(centreLatDeg)
    , m_lon(centreLonDeg)
{
    const double lat = m_lat * Rad, lon = m_lon * Rad;
    m_centre = UnitVector(m_lat, m_lon);
    m_east = {-std::sin(lon), std::cos(lon), 0.0};
    m_north = {-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)};
}

std::optional<Vec3> GlobeView::pointAt(double x, double y) const
{
    const double r2 = x * x + y * y;
    if (r2 > 1.0)
        return std::nullopt;
    const double h = std::sqrt(1.0 - r2);
    return Vec3{h * m_centre.x + x * m_east.x + y * m_north.x,
                h * m_centre.y + x * m_east.y + y * m_north.y,
                h * m_centre.z + x * m_east.z + y * m_north.z};
}

GlobeView GlobeView::draggedBy(double dx, double dy) const
{
    const double lat = std::clamp(m_lat - dy / Rad, -90.0, 90.0);
    const double lon = WrapAngle((m_lon - dx / Rad) * Rad) / Rad;
    return GlobeView(lat, lon);
}

void ProjectOnGlobe(const GlobeView& view, const Vec3* points, int count, bool closed, ProjectedShape& out)
{
    if (count <= 0)
        return;
    if (!closed) {
        projectLine(view, points, count, out);
        return;
    }

    std::vector<Vec3> v(static_cast<size_t>(count));
    bool anyHidden = false;
    for (int i = 0; i < count; ++i) {
        v[size_t(i)] = view.toView(points[i]);
        anyHidden = anyHidden || !seen(v[size_t(i)]);
    }
    if (!anyHidden) {
        std::vector<QPointF> area;
        area.reserve(size_t(count));
        for (const Vec3& p : v)
            area.emplace_back(p.x, p.y);
        std::vector<QPointF> line;
        line.reserve(size_t(count) + 1);
        line = area;
        line.push_back(area.front());
        out.areas.push_back(std::move(area));
        out.lines.push_back(std::move(line));
        return;
    }
    // Start where the ring comes into sight, so that each visible stretch is
    // one line. A ring wholly hidden shows nothing: a ring smaller than a
    // hemisphere cannot hold the visible hemisphere inside it.
    int start = -1;
    for (int i = 0; i < count && start < 0; ++i)
        if (seen(v[size_t(i)]) && !seen(v[size_t((i + count - 1) % count)]))
            start = i;
    if (start < 0)
        return;

    // Behind the globe the ring is followed by the direction of its hidden
    // points seen from the centre of the disc, and the rim is closed the same
    // way: this fills the side of the ring away from the point opposite the
    // viewer. When the ring goes round the viewer's axis and that side is the
    // larger one, the ring's own side holds the opposite point instead: one
    // rim stretch then goes a turn the other way, which fills the other side.
    int turns = 0; // signed crossings of the half-line y = 0, x > 0
    for (int i = 0; i < count; ++i) {
        const Vec3& p = v[size_t(i)];
        const Vec3& q = v[size_t((i + 1) % count)];
        const double cross = p.x * q.y - p.y * q.x;
        if (p.y <= 0.0 && q.y > 0.0 && cross > 0.0)
            ++turns;
        else if (q.y <= 0.0 && p.y > 0.0 && cross < 0.0)
            --turns;
    }
    double extraTurn = 0.0;
    if (turns != 0 && AreaRoundPoint(view.centre(), points, count) > 2.0 * Pi)
        extraTurn = -2.0 * Pi * turns;

    // Walk once round from the entry point.
    const size_t firstLine = out.lines.size();
    std::vector<QPointF> area;
    area.reserve(size_t(count) + 16);
    std::vector<QPointF> line;
    double exitAngle = 0.0, lastAngle = 0.0, turned = 0.0;
    Vec3 a = v[size_t(start)];
    area.emplace_back(a.x, a.y);
    line.emplace_back(a.x, a.y);
    for (int k = 1; k <= count; ++k) {
        const Vec3 b = v[size_t((start + k) % count)];
        if (seen(a) && seen(b)) {
            if (k < count)
                area.emplace_back(b.x, b.y);
            line.emplace_back(b.x, b.y);
        } else if (seen(a)) {
            const QPointF c = rimCrossing(a, b);
            area.push_back(c);
            line.push_back(c);
            out.lines.push_back(std::move(line));
            line.clear();
            exitAngle = angleOf(c);
            lastAngle = std::atan2(b.y, b.x);
            turned = WrapAngle(lastAngle - exitAngle);
        } else if (!seen(b)) {
            const double angle = std::atan2(b.y, b.x);
            turned += WrapAngle(angle - lastAngle);
            lastAngle = angle;
        } else {
            const QPointF c = rimCrossing(b, a);
            turned += WrapAngle(angleOf(c) - lastAngle) + extraTurn;
            extraTurn = 0.0;
            appendRim(area, exitAngle, turned);
            area.push_back(c);
            if (k < count) {
                area.emplace_back(b.x, b.y);
                line = {c, QPointF(b.x, b.y)};
            } else {
                // Back at the start: this stretch is the first line's beginning.
                out.lines[firstLine].insert(out.lines[firstLine].begin(), c);
            }
        }
        a = b;
    }
    out.areas.push_back(std::move(area));
}

QPainterPath GlobeProjection::outline() const
{
    QPainterPath disc;
    disc.addEllipse(QPointF(0.0, 0.0), 1.0, 1.0);
    return disc;
}

std::optional<QPointF> GlobeProjection::projectPoint(const Vec3& point) const
{
    const Vec3 v = m_view.toView(point);
    if (v.z < 0.0)
        return std::nullopt;
    return QPointF(v.x, v.y);
}
