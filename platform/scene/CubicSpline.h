#pragma once

#include <vector>

// Natural cubic spline through the values y[0..n-1] at the parameters
// 0, 1, ..., n-1 (second derivative zero at both ends). Two values give a
// straight line, one value a constant.
class TCubicSpline {
public:
    explicit TCubicSpline(std::vector<double> values);

    double value(double t) const;
    double derivative(double t) const;

private:
    int segment(double t) const;

    std::vector<double> m_y;
    std::vector<double> m_m; // second derivatives at the nodes
};
