/*
 * Fits a natural cubic spline through values spaced one unit apart and evaluates the curve and its
 * slope. The constructor solves once for the second derivatives at the nodes. Then value and
 * derivative find the unit segment that holds t and blend that segment's two end values and two
 * second derivatives.
 */
#include "platform/scene/CubicSpline.h"

#include <algorithm>
#include <cmath>

TCubicSpline::TCubicSpline(std::vector<double> values)
    : m_y(std::move(values)), m_m(m_y.size(), 0.0)
{
    const int n = int(m_y.size());
    // With fewer than three values there is no interior node, so every second derivative stays
    // zero and the curve is linear between the nodes.
    if (n < 3)
        return;
    // M[i-1] + 4 M[i] + M[i+1] = 6 (y[i+1] - 2 y[i] + y[i-1]), M[0] = M[n-1] = 0,
    // solved by the Thomas algorithm.
    std::vector<double> c(size_t(n), 0.0), d(size_t(n), 0.0);
    for (int i = 1; i < n - 1; ++i) {
        const double rhs = 6.0 * (m_y[i + 1] - 2.0 * m_y[i] + m_y[i - 1]);
        const double denom = 4.0 - (i > 1 ? c[i - 1] : 0.0);
        c[i] = 1.0 / denom;
        d[i] = (rhs - (i > 1 ? d[i - 1] : 0.0)) / denom;
    }
    // Back substitution starts at the end, where m_m[n-1] is zero, so the first step gives
    // m_m[n-2] = d[n-2]. Example: y = 0, 1, 0 gives rhs = -12, c[1] = 1/4, d[1] = -3, so M[1] =
    // -3.
    for (int i = n - 2; i >= 1; --i)
        m_m[i] = d[i] - c[i] * m_m[i + 1];
}

int TCubicSpline::segment(double t) const
{
    const int last = int(m_y.size()) - 2;
    // A t below 0 or above n-1 falls into the first or last segment, whose cubic is then
    // extrapolated. At t = n-1 the floor is n-1, which clamps to the last segment n-2. With two
    // values, last is 0.
    return std::clamp(int(std::floor(t)), 0, std::max(last, 0));
}

double TCubicSpline::value(double t) const
{
    if (m_y.empty())
        return 0.0;
    if (m_y.size() == 1)
        return m_y[0];
    const int i = segment(t);
    const double a = i + 1 - t, b = t - i;
    return m_m[i] * a * a * a / 6.0 + m_m[i + 1] * b * b * b / 6.0
        + (m_y[i] - m_m[i] / 6.0) * a + (m_y[i + 1] - m_m[i + 1] / 6.0) * b;
}

double TCubicSpline::derivative(double t) const
{
    if (m_y.size() < 2)
        return 0.0;
    const int i = segment(t);
    const double a = i + 1 - t, b = t - i;
    return -m_m[i] * a * a / 2.0 + m_m[i + 1] * b * b / 2.0
        - (m_y[i] - m_m[i] / 6.0) + (m_y[i + 1] - m_m[i + 1] / 6.0);
}
