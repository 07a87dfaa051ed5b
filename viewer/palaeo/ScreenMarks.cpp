/*
 * Gathers screen points into marks over a grid of square cells as wide as the reach. begin sizes
 * and empties the grid, then each add joins its point to a nearby mark or starts a new one. Each
 * cell heads a chain of marks through m_nextInCell, and each mark heads a chain of its points
 * through their next fields. m_lastPoint keeps each chain's tail, so appends keep the order added.
 */
#include "viewer/palaeo/ScreenMarks.h"

#include <algorithm>
#include <cmath>

void ScreenMarks::begin(const QRectF& bounds, double reach)
{
    m_bounds = bounds;
    m_reach = reach > 0.0 ? reach : DefaultReach;
    // Bounds of 1000 by 600 with a reach of 40 give 25 columns and 15 rows; an empty rectangle
    // still gets one cell.
    m_columns = std::max(1, int(std::ceil(bounds.width() / m_reach)));
    m_rows = std::max(1, int(std::ceil(bounds.height() / m_reach)));
    m_cellFirst.assign(size_t(m_columns) * size_t(m_rows), -1);
    m_marks.clear();
    m_nextInCell.clear();
    m_points.clear();
    m_lastPoint.clear();
}

int ScreenMarks::cellOf(QPointF pixel) const
{
    // Clamped as reals first: a point far outside (or not a number) never
    // reaches the conversion to an integer out of its range.
    const auto index = [this](double offset, int count) {
        // An offset of 95 with a reach of 40 falls in cell 2.
        const double cell = std::floor(offset / m_reach);
        return cell >= 0.0 ? int(std::min(cell, double(count - 1))) : 0;
    };
    return index(pixel.y() - m_bounds.top(), m_rows) * m_columns + index(pixel.x() - m_bounds.left(), m_columns);
}

void ScreenMarks::add(QPointF pixel, int item)
{
    const int cell = cellOf(pixel);
    const int column = cell % m_columns, row = cell / m_columns;
    const double reach2 = m_reach * m_reach;
    int joined = -1;
    // Scans the 3 by 3 cells round the point and takes the first mark within reach, not the
    // nearest.
    for (int r = std::max(0, row - 1); r <= std::min(m_rows - 1, row + 1) && joined < 0; ++r) {
        for (int c = std::max(0, column - 1); c <= std::min(m_columns - 1, column + 1) && joined < 0; ++c) {
            for (int m = m_cellFirst[size_t(r * m_columns + c)]; m >= 0; m = m_nextInCell[size_t(m)]) {
                const QPointF d = m_marks[size_t(m)].seed - pixel;
                // Measured from the seed, the mark's first point, so a mark's catchment does not
                // drift as its centre moves.
                if (d.x() * d.x() + d.y() * d.y() <= reach2) {
                    joined = m;
                    break;
                }
            }
        }
    }
    const int point = int(m_points.size());
    m_points.push_back({pixel, item, -1});
    if (joined < 0) {
        joined = int(m_marks.size());
        m_marks.push_back({pixel, pixel, 1, point});
        // The new mark becomes the head of its cell's chain.
        m_nextInCell.push_back(m_cellFirst[size_t(cell)]);
        m_cellFirst[size_t(cell)] = joined;
        m_lastPoint.push_back(point);
        return;
    }
    Mark& mark = m_marks[size_t(joined)];
    ++mark.count;
    // A running mean of the points: a centre at (0,0) with count 1, joined by (4,0), moves to
    // (2,0).
    mark.centre += (pixel - mark.centre) / double(mark.count);
    m_points[size_t(m_lastPoint[size_t(joined)])].next = point;
    m_lastPoint[size_t(joined)] = point;
}

std::vector<int> ScreenMarks::items(int mark) const
{
    std::vector<int> out;
    for (int p = m_marks[size_t(mark)].first; p >= 0; p = m_points[size_t(p)].next)
        out.push_back(m_points[size_t(p)].item);
    return out;
}

int ScreenMarks::nearestItem(int mark, QPointF pixel) const
{
    int best = -1;
    double bestDistance = 0.0;
    for (int p = m_marks[size_t(mark)].first; p >= 0; p = m_points[size_t(p)].next) {
        const QPointF d = m_points[size_t(p)].pixel - pixel;
        const double distance = d.x() * d.x() + d.y() * d.y();
        // Squared distances are enough to compare; on a tie the earlier point wins.
        if (best < 0 || distance < bestDistance) {
            best = m_points[size_t(p)].item;
            bestDistance = distance;
        }
    }
    return best;
}

// A count of 8 gives 3 + 1.5 × 3 = 7.5 pixels; a count of zero or below is taken as one.
double ScreenMarks::radiusOf(int count)
{
    // One find is a dot of 3 pixels; each doubling adds 1.5, up to 14.
    return std::min(14.0, 3.0 + 1.5 * std::log2(double(std::max(1, count))));
}

int ScreenMarks::markAt(QPointF pixel, double slack) const
{
    int best = -1;
    double bestDistance = 0.0;
    // Every mark is tried: the nearest centre whose dot, widened by the slack, covers the pixel
    // wins, else -1.
    for (int m = 0; m < count(); ++m) {
        const Mark& mark = m_marks[size_t(m)];
        const QPointF d = mark.centre - pixel;
        const double distance = std::sqrt(d.x() * d.x() + d.y() * d.y());
        if (distance <= radiusOf(mark.count) + slack && (best < 0 || distance < bestDistance)) {
            best = m;
            bestDistance = distance;
        }
    }
    return best;
}
