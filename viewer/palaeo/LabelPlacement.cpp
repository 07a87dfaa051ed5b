/*
 * Places a label box beside its dot, mirrored to the left on overflow, and refuses it when it
 * overlaps a box already taken.
 */
#include "viewer/palaeo/LabelPlacement.h"

#include <algorithm>

std::optional<QRectF> PlaceLabel(const QRectF& right, double dotX, const QRectF& area, std::vector<QRectF>& taken)
{
    QRectF box = right;
    if (box.right() > area.right()) {
        // Mirrors the box about dotX: a box from 10 to 30 with its dot at 5 moves by -30 and
        // becomes -20 to 0.
        const QRectF left = box.translated(2.0 * dotX - box.left() - box.right(), 0.0);
        if (left.left() >= area.left())
            box = left;
    }
    if (std::any_of(taken.begin(), taken.end(), [&box](const QRectF& other) { return box.intersects(other); }))
        return std::nullopt;
    taken.push_back(box);
    return box;
}
