#pragma once

#include "viewer/palaeo/PalaeoLayer.h"

#include <QString>
#include <vector>

class MarkLayer;

// The legend of the layers turned on, drawn over everything in the lower
// right corner of the drawing: for each, a dot of its colour, its name and
// what it says of the frame just painted ("Ammonites : 1 204 trouvailles").
// Add it after the layers it lists, so that it reads their counts of the
// same frame.
class LegendLayer : public PalaeoLayer {
public:
    explicit LegendLayer(std::vector<const MarkLayer*> layers);
    void paint(QPainter& painter, const PalaeoFrame& frame) override;

    // The lines written at the last paint, for the tests.
    const std::vector<QString>& lines() const { return m_lines; }

private:
    std::vector<const MarkLayer*> m_layers;
    std::vector<QString> m_lines;
};
