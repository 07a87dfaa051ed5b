/*
 * Draws the graticule. Its unit-vector lines are built once, at construction. They are projected
 * into pixel polylines only when the projection's key or the drawing rectangle changes, and on
 * every paint they are stroked with a cosmetic pen.
 */
#include "viewer/palaeo/GraticuleLayer.h"

#include "viewer/palaeo/Graticule.h"
#include "viewer/palaeo/PalaeoFrame.h"
#include "viewer/palaeo/PalaeoStyle.h"
#include "viewer/palaeo/PixelPolygons.h"

#include <QPainter>

namespace {
constexpr double GraticuleStep = 30.0; // degrees
} // namespace

GraticuleLayer::GraticuleLayer()
    : m_lines(GraticuleLines(GraticuleStep))
{
}

void GraticuleLayer::paint(QPainter& painter, const PalaeoFrame& frame)
{
    // The cached pixels stay valid while both the projection key and the drawing rectangle are
    // unchanged; the optional starts empty, so the first paint always projects.
    const Key key{frame.projection->key(), frame.drawing};
    if (m_projected != key) {
        m_projected = key;
        m_pixels.clear();
        ProjectedShape shape;
        for (const auto& line : m_lines)
            frame.projection->project(line.data(), int(line.size()), false, shape);
        AddLinesInPixels(m_pixels, shape.lines, ToPixels(frame.toPixels));
    }
    // Saving and restoring keep this pen, brush and hint from leaking into later layers.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(PalaeoStyle::CosmeticPen(PalaeoStyle::Graticule, 0.8));
    for (const QPolygonF& line : m_pixels)
        painter.drawPolyline(line);
    painter.restore();
}
