#include "viewer/palaeo/ContinentsLayer.h"

#include "viewer/palaeo/PalaeoFrame.h"
#include "viewer/palaeo/PalaeoStyle.h"
#include "viewer/palaeo/PixelPolygons.h"
#include "viewer/palaeo/PlateModel.h"
#include "viewer/palaeo/Reconstruction.h"

#include <QPainter>
#include <algorithm>

namespace {

// Whether a projected line is the outline of an area, closed: what a ring
// seen whole projects to.
bool isClosedOutline(const std::vector<QPointF>& line, const std::vector<QPointF>& area)
{
    return !area.empty() && line.size() == area.size() + 1 && line.front() == area.front()
        && line.back() == area.front() && line[area.size() / 2] == area[area.size() / 2];
}

double signedArea(const QPolygonF& p)
{
    double twice = 0.0;
    for (qsizetype i = 0, n = p.size(); i < n; ++i) {
        const QPointF& a = p[i];
        const QPointF& b = p[(i + 1) % n];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2.0;
}

// The areas in pixels, from the area `from` on. Those that run past the
// projection's outline (the map's areas cut at the edge meridian) are clipped
// to it here, once, so that neither the screen nor an exported drawing
// depends on clipping; each clipped piece keeps the turn of its ring, as the
// winding fill of holes and overlaps needs.
void addClippedAreas(QPainterPath& path, const std::vector<std::vector<QPointF>>& areas, size_t from,
                     const PalaeoProjection& projection, const ToPixels& t)
{
    const QPainterPath outline = projection.outline();
    const auto inside = [&](const QPointF& p) { return projection.inOutline(p); };
    for (size_t a = from; a < areas.size(); ++a) {
        const auto& area = areas[a];
        if (std::all_of(area.begin(), area.end(), inside)) {
            path.addPolygon(InPixels(area, t));
            path.closeSubpath();
            continue;
        }
        QPolygonF ring(area.begin(), area.end());
        const bool clockwise = signedArea(ring) < 0.0;
        QPainterPath piece;
        piece.addPolygon(ring);
        piece.closeSubpath();
        for (QPolygonF clipped : piece.intersected(outline).toFillPolygons()) {
            if ((signedArea(clipped) < 0.0) != clockwise)
                std::reverse(clipped.begin(), clipped.end());
            path.addPolygon(InPixels(clipped, t));
            path.closeSubpath();
        }
    }
}

// The stretches of a ring's outline as lines: each one is consecutive points
// of the ring, copied when it runs past the ring's last point to its first.
void addStretches(const PalaeoProjection& projection, const FeatureSet& features, const FeatureRing& ring,
                  const Vec3* points, ProjectedShape& shape)
{
    std::vector<Vec3> wrapped;
    for (int s = ring.firstStretch; s < ring.firstStretch + ring.stretchCount; ++s) {
        const OutlineStretch& stretch = features.stretches[size_t(s)];
        if (stretch.first + stretch.count <= ring.pointCount) {
            projection.project(points + stretch.first, stretch.count, false, shape);
            continue;
        }
        wrapped.clear();
        for (int i = 0; i < stretch.count; ++i)
            wrapped.push_back(points[(stretch.first + i) % ring.pointCount]);
        projection.project(wrapped.data(), stretch.count, false, shape);
    }
}

} // namespace

void ContinentsLayer::prepare(const PalaeoFrame& frame)
{
    const PalaeoProjection& projection = *frame.projection;
    const Key key{frame.reconstructionSerial, projection.key(), frame.drawing};
    if (m_projected == key)
        return;
    m_projected = key;
    ++m_projections;

    const ToPixels t(frame.toPixels);
    m_landAreas.clear();
    m_landPaths.clear();
    m_coast.clear();
    m_coastRings.clear();

    // Each feature filled on its own with the winding rule: its holes turn
    // the other way, and features that overlap stay filled. Most features are
    // one area, a plain polygon; the others (holes, or a ring cut by the edge
    // of the view) one path, so that their pieces leave no seam. A ring seen
    // whole is its own coastline: its pixels serve for both.
    const bool mayPass = projection.areasPassOutline();
    const auto inside = [&](const QPointF& p) { return projection.inOutline(p); };
    ProjectedShape shape;
    std::vector<bool> whole;
    std::vector<QPolygonF> pixels;
    const Reconstruction& r = *frame.reconstruction;
    const FeatureSet& features = frame.model->features;
    const auto& rings = r.rings;
    for (size_t k = 0; k < rings.size();) {
        const size_t firstArea = shape.areas.size();
        const int feature = rings[k].feature;
        whole.clear();
        for (; k < rings.size() && rings[k].feature == feature; ++k) {
            const FeatureRing& source = features.rings[size_t(rings[k].sourceRing)];
            const Vec3* points = r.points.data() + rings[k].firstPoint;
            const int count = rings[k].pointCount;
            if (!source.closed) {
                projection.project(points, count, false, shape); // a line: drawn, not filled
                continue;
            }
            const size_t areasBefore = shape.areas.size(), linesBefore = shape.lines.size();
            projection.project(points, count, true, shape);
            whole.resize(shape.areas.size() - firstArea, false);
            if (!source.wholeOutline()) {
                // The ring's outline leaves out the edges it shares with
                // another piece: its stretches are drawn instead.
                shape.lines.resize(linesBefore);
                addStretches(projection, features, source, points, shape);
            } else if (shape.areas.size() == areasBefore + 1 && shape.lines.size() == linesBefore + 1
                       && isClosedOutline(shape.lines.back(), shape.areas.back())) {
                whole.back() = true;
                shape.lines.pop_back();
            }
        }
        const size_t areas = shape.areas.size() - firstArea;
        if (areas == 0)
            continue;
        pixels.clear();
        bool clipped = false;
        for (size_t a = firstArea; a < shape.areas.size(); ++a) {
            pixels.push_back(InPixels(shape.areas[a], t));
            if (whole[a - firstArea])
                m_coastRings.push_back(pixels.back()); // shared, not copied
            clipped = clipped || (mayPass && !std::all_of(shape.areas[a].begin(), shape.areas[a].end(), inside));
        }
        if (areas == 1 && !clipped) {
            m_landAreas.push_back(pixels.front());
            continue;
        }
        QPainterPath land;
        land.setFillRule(Qt::WindingFill);
        if (clipped) {
            addClippedAreas(land, shape.areas, firstArea, projection, t);
        } else {
            for (const QPolygonF& polygon : pixels) {
                land.addPolygon(polygon);
                land.closeSubpath();
            }
        }
        m_landPaths.push_back(std::move(land));
    }
    AddLinesInPixels(m_coast, shape.lines, t);
}

void ContinentsLayer::paint(QPainter& painter, const PalaeoFrame& frame)
{
    if (!frame.reconstruction)
        return;
    prepare(frame);
    painter.save();
    // Land and coastlines without smoothing: the dark coastline hides the
    // stairs of the fill, and smoothing the tens of thousands of points of a
    // date would cost most of a frame.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PalaeoStyle::Land);
    for (const QPolygonF& land : m_landAreas)
        painter.drawPolygon(land, Qt::WindingFill);
    for (const QPainterPath& land : m_landPaths)
        painter.drawPath(land);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(PalaeoStyle::CosmeticPen(PalaeoStyle::Coast, 1.0));
    for (const QPolygonF& line : m_coast)
        painter.drawPolyline(line);
    for (const QPolygonF& ring : m_coastRings)
        painter.drawPolygon(ring);
    painter.restore();
}
