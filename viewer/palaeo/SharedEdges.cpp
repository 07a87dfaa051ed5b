#include "viewer/palaeo/SharedEdges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {

// Two pieces cut from one land give the points of their common edges each
// with its own rounding (files keep six decimals of a degree, 11 cm): points
// within about a metre of each other are one point.
constexpr double SamePoint = 1.5e-7; // of the Earth's radius, 0.96 m

using Cell = std::array<std::int64_t, 3>;

struct CellHash {
    size_t operator()(const Cell& c) const
    {
        return size_t(c[0] * 73856093) ^ size_t(c[1] * 19349663) ^ size_t(c[2] * 83492791);
    }
};

// Gives every point the number of the first point met within SamePoint of
// it: points are looked up in a grid of cells as wide as that distance, in
// their cell and the 26 round it.
class PointNumbers {
public:
    int numberOf(const Vec3& v)
    {
        const Cell c = cellOf(v);
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dz = -1; dz <= 1; ++dz) {
                    const auto found = m_cells.find({c[0] + dx, c[1] + dy, c[2] + dz});
                    if (found == m_cells.end())
                        continue;
                    for (const int n : found->second) {
                        const Vec3& w = m_points[size_t(n)];
                        const double ex = v.x - w.x, ey = v.y - w.y, ez = v.z - w.z;
                        if (ex * ex + ey * ey + ez * ez <= SamePoint * SamePoint)
                            return n;
                    }
                }
        const int n = int(m_points.size());
        m_points.push_back(v);
        m_cells[c].push_back(n);
        return n;
    }

private:
    static Cell cellOf(const Vec3& v)
    {
        return {std::int64_t(std::floor(v.x / SamePoint)), std::int64_t(std::floor(v.y / SamePoint)),
                std::int64_t(std::floor(v.z / SamePoint))};
    }

    std::vector<Vec3> m_points;
    std::unordered_map<Cell, std::vector<int>, CellHash> m_cells;
};

struct Edge {
    int a, b;  // the numbers of its ends, a < b: an edge and its reverse are one
    int from;  // the point the edge starts from, in FeatureSet::points
    bool sameEnds(const Edge& o) const { return a == o.a && b == o.b; }
    bool operator<(const Edge& o) const { return a != o.a ? a < o.a : b < o.b; }
};

// Pieces of land round a pole are cut along meridians that meet there.
bool atPole(const Vec3& v)
{
    return std::abs(v.z) >= 1.0 - 1e-12;
}

} // namespace

void FindSharedEdges(FeatureSet& set)
{
    std::vector<bool> shared(set.points.size(), false);
    std::vector<Edge> edges;
    PointNumbers numbers;
    for (const FeatureRing& ring : set.rings) {
        if (!ring.closed)
            continue;
        for (int i = 0; i < ring.pointCount; ++i) {
            const int from = ring.firstPoint + i;
            const int to = ring.firstPoint + (i + 1) % ring.pointCount;
            const Vec3& p = set.points[size_t(from)];
            const Vec3& q = set.points[size_t(to)];
            if (atPole(p) || atPole(q)) {
                shared[size_t(from)] = true; // no coast runs to a pole: a cut does
                continue;
            }
            int a = numbers.numberOf(p), b = numbers.numberOf(q);
            if (a == b)
                continue; // a repeated point: no edge to draw or to share
            if (b < a)
                std::swap(a, b);
            edges.push_back({a, b, from});
        }
    }
    std::sort(edges.begin(), edges.end());
    for (size_t i = 0; i < edges.size();) {
        size_t j = i + 1;
        while (j < edges.size() && edges[j].sameEnds(edges[i]))
            ++j;
        if (j - i > 1)
            for (size_t k = i; k < j; ++k)
                shared[size_t(edges[k].from)] = true;
        i = j;
    }

    set.stretches.clear();
    for (FeatureRing& ring : set.rings) {
        ring.firstStretch = int(set.stretches.size());
        ring.stretchCount = -1;
        if (!ring.closed)
            continue;
        const auto isShared = [&](int i) { return bool(shared[size_t(ring.firstPoint + i % ring.pointCount)]); };
        int start = -1; // an edge that follows a shared one
        for (int i = 0; i < ring.pointCount && start < 0; ++i)
            if (isShared(i) && !isShared(i + 1))
                start = i + 1;
        if (start < 0) {
            // No shared edge, or only shared ones.
            ring.stretchCount = isShared(0) ? 0 : -1;
            continue;
        }
        // From there round the ring once: every run of edges not shared is
        // one stretch, of its edges' count plus one points.
        int runStart = -1;
        for (int k = 0; k <= ring.pointCount; ++k) {
            const int i = start + k;
            const bool open = k < ring.pointCount && !isShared(i);
            if (open && runStart < 0)
                runStart = i;
            if (!open && runStart >= 0) {
                set.stretches.push_back({runStart % ring.pointCount, i - runStart + 1});
                runStart = -1;
            }
        }
        ring.stretchCount = int(set.stretches.size()) - ring.firstStretch;
    }
}
