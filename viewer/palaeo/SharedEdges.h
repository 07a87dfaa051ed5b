#pragma once

#include "viewer/palaeo/PlateFeatures.h"

// Coastline files are cut along plate boundaries: two pieces of one land
// meet along edges that both rings hold. Finds the edges that closed rings
// share (at the positions read, that is today) and leaves them out of the
// rings' outlines by setting their stretches, so that no cut is drawn inside
// a continent at any age. Points within about a metre of each other are the
// same point: each piece gives the points of a cut with its own rounding.
// Edges that run to a pole are cuts too: pieces round a pole are cut along
// meridians, and no coast reaches a pole.
void FindSharedEdges(FeatureSet& set);
