/*
 * Builds the graticule as polylines of unit vectors; one helper spaces points evenly between two
 * bounds along a single meridian or a single parallel.
 */
#include "viewer/palaeo/Graticule.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<Vec3> sampled(double from, double to, double sampleDeg, bool alongMeridian, double fixed)
{
    // There is always at least one step, rounded up so that no gap exceeds sampleDeg: from -90 to
    // 90 at 2° gives 90 steps and 91 points.
    const int steps = std::max(1, int(std::ceil((to - from) / sampleDeg)));
    std::vector<Vec3> line;
    line.reserve(size_t(steps) + 1);
    for (int k = 0; k <= steps; ++k) {
        const double v = from + (to - from) * k / steps;
        line.push_back(alongMeridian ? UnitVector(v, fixed) : UnitVector(fixed, v));
    }
    return line;
}

} // namespace

std::vector<std::vector<Vec3>> GraticuleLines(double stepDeg, double sampleDeg)
{
    std::vector<std::vector<Vec3>> lines;
    if (!(stepDeg > 0.0) || !(sampleDeg > 0.0))
        return lines;
    // The 1e-9 margin keeps +180 out, because it is the same meridian as -180.
    for (double lon = -180.0; lon < 180.0 - 1e-9; lon += stepDeg)
        lines.push_back(sampled(-90.0, 90.0, sampleDeg, true, lon));
    // With a step of 30: ceil(3) - 1 = 2, so the parallels fall at -60, -30, 0, 30 and 60, and the
    // poles are left out.
    const int parallels = int(std::ceil(90.0 / stepDeg)) - 1;
    for (int k = -parallels; k <= parallels; ++k)
        lines.push_back(sampled(-180.0, 180.0, sampleDeg, false, k * stepDeg));
    return lines;
}
