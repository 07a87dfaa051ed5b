#pragma once

#include "viewer/palaeo/PlateFeatures.h"

// The projections draw straight lines between the points of an outline,
// which is right for the short edges of a coastline, not for the long ones
// some files hold (pieces cut along meridians, straight boundaries): adds
// points along the great circle of every edge longer than `stepDeg` degrees,
// so that no drawn edge is longer, and two pieces cut along one long line
// are drawn meeting along it.
void AddPointsAlongLongEdges(FeatureSet& set, double stepDeg = 1.0);
