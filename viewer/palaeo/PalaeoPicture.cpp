#include "viewer/palaeo/PalaeoPicture.h"

#include "viewer/palaeo/Graticule.h"
#include "viewer/palaeo/MapView.h"
#include "viewer/palaeo/PalaeoError.h"
#include "viewer/time/DateDigits.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Sqrt2 = std::numbers::sqrt2;
constexpr double GraticuleStep = 30.0; // degrees

const QColor Background(0x1e, 0x2a, 0x35);
const QColor Ocean(0x4f, 0x82, 0xad);
// The globe of a date the model does not cover: no sea and no land that
// could be taken for the Earth of that date.
const QColor Plain(0x6e, 0x76, 0x7e);
const QColor Land(0xd9, 0xc3, 0x8a);
const QColor Coast(0x5c, 0x43, 0x1e);
const QColor GraticuleColour(255, 255, 255, 80);
const QColor Rim(0xb8, 0xc8, 0xd6);
const QColor Text(0xea, 0xef, 0xf3);
const QColor MessageBack(0x1e, 0x2a, 0x35, 215);

QPen cosmeticPen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Points closer than this to the last one kept (in pixels, across plus
// down) are left out: the outlines hold far more points than a screen shows,
// and every point costs the filling and the stroking.
constexpr double PixelStep = 0.9;

// The projections' units (y up) to pixels: a scale and a shift, written out
// rather than through a general transform, as every point goes through it.
struct ToPixels {
    double sx, sy, dx, dy;
    explicit ToPixels(const QTransform& t)
        : sx(t.m11()), sy(t.m22()), dx(t.dx()), dy(t.dy())
    {
    }
    QPointF operator()(const QPointF& p) const { return {sx * p.x() + dx, sy * p.y() + dy}; }
};

template <class Points>
QPolygonF inPixels(const Points& points, const ToPixels& t)
{
    QPolygonF polygon;
    const size_t n = points.size();
    polygon.reserve(qsizetype(n));
    for (size_t i = 0; i < n; ++i) {
        const QPointF p = t(points[i]);
        if (!polygon.isEmpty() && i + 1 < n) {
            const QPointF& kept = polygon.constLast();
            if (std::abs(p.x() - kept.x()) + std::abs(p.y() - kept.y()) < PixelStep)
                continue;
        }
        polygon.append(p);
    }
    return polygon;
}

// Whether a projected line is the outline of an area, closed: what a ring
// seen whole projects to.
bool isClosedOutline(const std::vector<QPointF>& line, const std::vector<QPointF>& area)
{
    return !area.empty() && line.size() == area.size() + 1 && line.front() == area.front()
        && line.back() == area.front() && line[area.size() / 2] == area[area.size() / 2];
}

void addLines(std::vector<QPolygonF>& out, const std::vector<std::vector<QPointF>>& lines, const ToPixels& t)
{
    for (const auto& line : lines)
        if (QPolygonF polygon = inPixels(line, t); polygon.size() >= 2)
            out.push_back(std::move(polygon));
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

bool onMap(const QPointF& p)
{
    return p.x() * p.x() / 8.0 + p.y() * p.y() / 2.0 <= 1.0 + 1e-9;
}

// The map's areas in pixels, from the area `from` on. Those that run past the ellipse (cut at the
// edge meridian) are clipped to it here, once, so that neither the screen nor
// an exported drawing depends on clipping; each clipped piece keeps the turn
// of its ring, as the winding fill of holes and overlaps needs.
void addMapAreas(QPainterPath& path, const std::vector<std::vector<QPointF>>& areas, size_t from,
                 const QPainterPath& ellipse, const ToPixels& t)
{
    for (size_t a = from; a < areas.size(); ++a) {
        const auto& area = areas[a];
        if (std::all_of(area.begin(), area.end(), onMap)) {
            path.addPolygon(inPixels(area, t));
            path.closeSubpath();
            continue;
        }
        QPolygonF ring(area.begin(), area.end());
        const bool clockwise = signedArea(ring) < 0.0;
        QPainterPath piece;
        piece.addPolygon(ring);
        piece.closeSubpath();
        for (QPolygonF clipped : piece.intersected(ellipse).toFillPolygons()) {
            if ((signedArea(clipped) < 0.0) != clockwise)
                std::reverse(clipped.begin(), clipped.end());
            path.addPolygon(inPixels(clipped, t));
            path.closeSubpath();
        }
    }
}

QString numberText(double value)
{
    return QString::number(value, 'g', 10).replace(u'.', u',');
}

} // namespace

PalaeoPicture::PalaeoPicture()
    : m_graticuleLines(GraticuleLines(GraticuleStep))
{
}

PalaeoPicture::~PalaeoPicture() = default;

QString PalaeoPicture::loadModel(const QString& programFolder)
{
    try {
        setModel(std::make_unique<PlateModel>(LoadPlateModel(programFolder)));
        return {};
    } catch (const PalaeoError& e) {
        setModel(nullptr);
        m_modelError = e.message();
        return m_modelError;
    }
}

void PalaeoPicture::setModel(std::unique_ptr<PlateModel> model)
{
    m_reconstructor.reset();
    m_model = std::move(model);
    m_modelError.clear();
    if (m_model)
        m_reconstructor = std::make_unique<PlateReconstructor>(m_model->rotations, m_model->features);
    m_reconstructed = false;
    m_projected.reset();
}

void PalaeoPicture::dragGlobe(const QRectF& area, QPointF from, QPointF to)
{
    if (m_flat)
        return;
    const double radius = frameOf(area).toPixels.m11();
    if (radius <= 0.0)
        return;
    m_view = m_view.draggedBy((to.x() - from.x()) / radius, -(to.y() - from.y()) / radius);
}

PalaeoPicture::Content PalaeoPicture::content() const
{
    if (!m_model)
        return Content::NoModel;
    if (m_date > 0.0)
        return Content::Future;
    if (-m_date > m_model->oldestAge)
        return Content::BeforeModel;
    return Content::Continents;
}

QString PalaeoPicture::dateText() const
{
    const DateDigits d = DigitsOfDate(m_date);
    return QStringLiteral("%1%2,%3 Ma").arg(d.Signe).arg(d.Whole).arg(d.Thousandths, 3, 10, QLatin1Char('0'));
}

QString PalaeoPicture::modelText() const
{
    if (!m_model)
        return QStringLiteral("Aucun modèle de plaques");
    return QStringLiteral("Modèle : ") + (m_model->name.isEmpty() ? QStringLiteral("sans nom") : m_model->name);
}

QString PalaeoPicture::message() const
{
    switch (content()) {
    case Content::Continents:
        return {};
    case Content::Future:
        return QStringLiteral("Date future : le modèle de plaques ne prévoit pas la position des continents.");
    case Content::BeforeModel:
        return QStringLiteral("Avant -%1 Ma, le modèle de plaques ne donne plus la position des continents.")
            .arg(numberText(m_model->oldestAge));
    case Content::NoModel:
    {
        QString text = QStringLiteral("Le modèle de plaques n'a pas pu être lu : les continents ne sont pas dessinés.");
        if (!m_modelError.isEmpty())
            text += QStringLiteral("\n\n") + m_modelError;
        return text;
    }
    }
    return {};
}

PalaeoPicture::Frame PalaeoPicture::frameOf(const QRectF& area) const
{
    Frame f;
    f.fontPixels = std::clamp(area.height() / 32.0, 10.0, 28.0);
    const double margin = f.fontPixels * 0.6;
    f.top = QRectF(area.left() + margin, area.top(), area.width() - 2 * margin, f.fontPixels * 2.0);
    f.bottom = QRectF(area.left() + margin, area.bottom() - f.fontPixels * 1.7, area.width() - 2 * margin,
                      f.fontPixels * 1.7);
    f.drawing = QRectF(QPointF(area.left() + margin, f.top.bottom()), QPointF(area.right() - margin, f.bottom.top()));
    const QPointF c = f.drawing.center();
    const double w = std::max(0.0, f.drawing.width()), h = std::max(0.0, f.drawing.height());
    const double scale = m_flat ? std::min(w / (4.0 * Sqrt2), h / (2.0 * Sqrt2)) : std::min(w, h) / 2.0;
    f.toPixels = QTransform(scale, 0.0, 0.0, -scale, c.x(), c.y());
    return f;
}

void PalaeoPicture::prepare(const Frame& frame)
{
    const bool continents = content() == Content::Continents;
    const double age = -m_date;
    if (continents && (!m_reconstructed || m_reconstruction.age != age)) {
        m_reconstructor->reconstruct(age, m_reconstruction);
        m_reconstructed = true;
        ++m_reconstructions;
    }

    const Key key{continents ? age : 0.0, m_flat, m_view.centreLat(), m_view.centreLon(), frame.drawing, continents};
    if (m_projected == key)
        return;
    m_projected = key;
    ++m_projections;

    const ToPixels t(frame.toPixels);
    m_outline.clear();
    m_landAreas.clear();
    m_landPaths.clear();
    m_coast.clear();
    m_coastRings.clear();
    m_graticule.clear();

    QPainterPath ellipse; // the map's outline in its own units
    if (m_flat) {
        const std::vector<QPointF> outline = MollweideOutline();
        ellipse.addPolygon(QPolygonF(outline.begin(), outline.end()));
        ellipse.closeSubpath();
        m_outline = frame.toPixels.map(ellipse);
    } else {
        m_outline.addEllipse(frame.toPixels.map(QPointF(0.0, 0.0)), t.sx, t.sx);
    }

    ProjectedShape shape;
    for (const auto& line : m_graticuleLines) {
        if (m_flat)
            ProjectOnMap(line.data(), int(line.size()), false, shape);
        else
            ProjectOnGlobe(m_view, line.data(), int(line.size()), false, shape);
    }
    addLines(m_graticule, shape.lines, t);

    if (!continents)
        return;
    // Each feature filled on its own with the winding rule: its holes turn
    // the other way, and features that overlap stay filled. Most features are
    // one area, a plain polygon; the others (holes, or a ring cut by the edge
    // of the view) one path, so that their pieces leave no seam. A ring seen
    // whole is its own coastline: its pixels serve for both.
    shape.clear();
    std::vector<bool> whole;
    std::vector<QPolygonF> pixels;
    const auto& rings = m_reconstruction.rings;
    for (size_t r = 0; r < rings.size();) {
        const size_t firstArea = shape.areas.size();
        const int feature = rings[r].feature;
        whole.clear();
        for (; r < rings.size() && rings[r].feature == feature; ++r) {
            const size_t areasBefore = shape.areas.size(), linesBefore = shape.lines.size();
            const Vec3* points = m_reconstruction.points.data() + rings[r].firstPoint;
            if (m_flat)
                ProjectOnMap(points, rings[r].pointCount, true, shape);
            else
                ProjectOnGlobe(m_view, points, rings[r].pointCount, true, shape);
            whole.resize(shape.areas.size() - firstArea, false);
            if (shape.areas.size() == areasBefore + 1 && shape.lines.size() == linesBefore + 1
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
            pixels.push_back(inPixels(shape.areas[a], t));
            if (whole[a - firstArea])
                m_coastRings.push_back(pixels.back()); // shared, not copied
            clipped = clipped || (m_flat && !std::all_of(shape.areas[a].begin(), shape.areas[a].end(), onMap));
        }
        if (areas == 1 && !clipped) {
            m_landAreas.push_back(pixels.front());
            continue;
        }
        QPainterPath land;
        land.setFillRule(Qt::WindingFill);
        if (clipped) {
            addMapAreas(land, shape.areas, firstArea, ellipse, t);
        } else {
            for (const QPolygonF& polygon : pixels) {
                land.addPolygon(polygon);
                land.closeSubpath();
            }
        }
        m_landPaths.push_back(std::move(land));
    }
    addLines(m_coast, shape.lines, t);
}

void PalaeoPicture::paint(QPainter& painter, const QRectF& area)
{
    const Frame frame = frameOf(area);
    prepare(frame);
    const bool continents = content() == Content::Continents;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Background);

    painter.setPen(Qt::NoPen);
    painter.setBrush(continents ? Ocean : Plain);
    painter.drawPath(m_outline);
    if (continents) {
        // Land and coastlines without smoothing: the dark coastline hides the
        // stairs of the fill, and smoothing the tens of thousands of points
        // of a date would cost most of a frame.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Land);
        for (const QPolygonF& land : m_landAreas)
            painter.drawPolygon(land, Qt::WindingFill);
        for (const QPainterPath& land : m_landPaths)
            painter.drawPath(land);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(cosmeticPen(Coast, 1.0));
        for (const QPolygonF& line : m_coast)
            painter.drawPolyline(line);
        for (const QPolygonF& ring : m_coastRings)
            painter.drawPolygon(ring);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(cosmeticPen(GraticuleColour, 0.8));
    for (const QPolygonF& line : m_graticule)
        painter.drawPolyline(line);
    painter.setPen(cosmeticPen(Rim, 1.2));
    painter.drawPath(m_outline);

    QFont font = painter.font();
    font.setPixelSize(int(std::lround(frame.fontPixels * 1.15)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Text);
    painter.drawText(frame.top, Qt::AlignLeft | Qt::AlignVCenter, dateText());
    font.setBold(false);
    font.setPixelSize(int(std::lround(frame.fontPixels * 0.85)));
    painter.setFont(font);
    painter.drawText(frame.bottom, Qt::AlignLeft | Qt::AlignVCenter, modelText());

    const QString why = message();
    if (!why.isEmpty()) {
        font.setPixelSize(int(std::lround(frame.fontPixels)));
        painter.setFont(font);
        const double width = std::min(frame.drawing.width() * 0.8, frame.fontPixels * 26.0);
        const QRectF room(frame.drawing.center().x() - width / 2.0, frame.drawing.top(), width, frame.drawing.height());
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const QRectF text = painter.boundingRect(room, flags, why);
        const QRectF box = text.adjusted(-frame.fontPixels, -frame.fontPixels * 0.7, frame.fontPixels,
                                         frame.fontPixels * 0.7);
        painter.setPen(cosmeticPen(Rim, 1.0));
        painter.setBrush(MessageBack);
        painter.drawRoundedRect(box, frame.fontPixels * 0.5, frame.fontPixels * 0.5);
        painter.setPen(Text);
        painter.drawText(room, flags, why);
    }
    painter.restore();
}
