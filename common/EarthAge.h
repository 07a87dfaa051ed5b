#pragma once

// The age of the Earth in Ma, the same everywhere: the knobs stop at its
// formation, the calendar year begins there and the spiral's time scale ends
// there.
inline constexpr double EarthAge = 4569.0;
