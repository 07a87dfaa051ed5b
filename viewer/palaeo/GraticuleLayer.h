#pragma once

#include "viewer/palaeo/PalaeoLayer.h"
#include "viewer/palaeo/PalaeoProjection.h"
#include "viewer/palaeo/SphereMaths.h"

#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

// The lines of latitude and longitude every 30 degrees, over the continents.
// Projected once per view and size.
class GraticuleLayer : public PalaeoLayer {
public:
    GraticuleLayer();
    void paint(QPainter& painter, const PalaeoFrame& frame) override;

private:
    std::vector<std::vector<Vec3>> m_lines;
    struct Key {
        PalaeoProjection::Key projection;
        QRectF drawing;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> m_projected;
    std::vector<QPolygonF> m_pixels;
};
