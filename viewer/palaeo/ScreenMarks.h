#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

// Points of a picture gathered into marks, so that thousands of finds close
// together stay readable: a point joins the first mark whose first point lies
// within `reach` pixels of it, else starts a mark of its own. The picture is
// cut into square cells as wide as the reach, and a point looks only at the
// marks started in its cell and the eight around it: gathering n points costs
// n, whatever their number on one spot. Each mark is drawn at the mean of its
// points, its size growing with their number (`radiusOf`).
class ScreenMarks {
public:
    static constexpr double DefaultReach = 7.0;

    // Forgets every mark; the points to come lie in `bounds` (those outside
    // are gathered as if on its edge).
    void begin(const QRectF& bounds, double reach = DefaultReach);
    // Adds a point standing for `item` (an index of the caller's).
    void add(QPointF pixel, int item);

    struct Mark {
        QPointF seed;   // its first point
        QPointF centre; // the mean of its points: where it is drawn
        int count = 0;
        int first = -1; // its first point, in the order added
    };
    int count() const { return int(m_marks.size()); }
    const Mark& mark(int i) const { return m_marks[size_t(i)]; }
    const std::vector<Mark>& marks() const { return m_marks; }
    // The items of a mark, in the order added, and where each point lies.
    std::vector<int> items(int mark) const;
    // The item of a mark whose point lies nearest a pixel.
    int nearestItem(int mark, QPointF pixel) const;

    // The radius (pixels) of a mark of `count` points.
    static double radiusOf(int count);
    // The mark drawn under a pixel (the nearest whose disc, grown by `slack`,
    // holds it); -1 when none.
    int markAt(QPointF pixel, double slack = 2.0) const;

private:
    int cellOf(QPointF pixel) const;

    QRectF m_bounds;
    double m_reach = DefaultReach;
    int m_columns = 0, m_rows = 0;
    std::vector<int> m_cellFirst; // per cell: the first mark started there, -1
    std::vector<Mark> m_marks;
    std::vector<int> m_nextInCell; // per mark: the next mark started in its cell
    struct Point {
        QPointF pixel;
        int item;
        int next; // the next point of its mark, -1
    };
    std::vector<Point> m_points;
    std::vector<int> m_lastPoint; // per mark
};
