#pragma once

#include "viewer/palaeo/SphereMaths.h"

#include <vector>

// The lines of latitude and longitude every `stepDeg` degrees, as open lines of
// unit vectors with a point every `sampleDeg` degrees: meridians from pole to
// pole, then parallels (the poles themselves left out), each going once round
// and ending on its first point. Longitudes start at -180, latitudes at the
// equator and go both ways, so the equator is always one of them.
std::vector<std::vector<Vec3>> GraticuleLines(double stepDeg, double sampleDeg = 2.0);
