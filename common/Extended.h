#pragma once

#include <cmath>
#include <limits>

// The knobs and the date have always been computed with every expression
// evaluated in 80-bit extended precision and each result stored as a 64-bit
// real. The last bit of the dates at the knob limits depends on it (the
// middle knob stopped at its maximum gives exactly +30 Ma), so the same
// arithmetic is kept here: long double is the x87 extended type on x86-64.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits >= 64, "extended precision is needed for the knob arithmetic");

inline constexpr Extended Pi = 3.14159265358979323846264338327950288L;
inline constexpr Extended TwoPi = 2 * Pi;

// trunc toward zero and the fraction that keeps the sign; q - trunc(q) is exact.
inline Extended TruncExt(Extended q) { return std::trunc(q); }
inline Extended FracExt(Extended q) { return q - std::trunc(q); }
