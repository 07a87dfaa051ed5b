#pragma once

#include <QPointF>
#include <vector>

// What a ring or a line of the sphere becomes in the plane of a view: areas
// to fill and lines to stroke, in the view's own units with y pointing up
// (north). A ring cut by the edge of the view becomes an area closed along
// that edge and separate lines that leave the edge out. Fill the areas of one
// ring as one path with the winding rule: pieces that meet then leave no seam.
struct ProjectedShape {
    std::vector<std::vector<QPointF>> areas; // closed: the last point joins the first
    std::vector<std::vector<QPointF>> lines; // open

    void clear()
    {
        areas.clear();
        lines.clear();
    }
};
