#pragma once

#include "viewer/palaeo/PalaeoLayer.h"
#include "viewer/palaeo/PalaeoProjection.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

// The continents of a frame: the outlines carried back to its date, filled
// and with their coastlines, through its projection. What is projected is
// kept for the next frame of the same date, view and size.
class ContinentsLayer : public PalaeoLayer {
public:
    void paint(QPainter& painter, const PalaeoFrame& frame) override;

    // How often the outlines were projected so far.
    int projectionCount() const { return m_projections; }

private:
    void prepare(const PalaeoFrame& frame);

    struct Key {
        int serial;
        PalaeoProjection::Key projection;
        QRectF drawing;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> m_projected;
    // In pixels: the land (features of one area, then the others) and the
    // coastlines (cut by the edge of the view, then whole rings).
    std::vector<QPolygonF> m_landAreas;
    std::vector<QPainterPath> m_landPaths;
    std::vector<QPolygonF> m_coast, m_coastRings;
    int m_projections = 0;
};
