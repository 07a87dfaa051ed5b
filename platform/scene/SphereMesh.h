#pragma once

#include "platform/scene/Mesh.h"

#include <utility>

// A unit sphere around the origin cut into slices (around the Y axis) and
// stacks (from pole to pole); the normals are the unit positions.
TMesh BuildSphereMesh(int slices, int stacks);

// One mesh per (slices, stacks), built on first use and shared by every
// sphere of that tessellation, so that thousands of spheres cost one mesh.
const TMesh& SharedSphereMesh(int slices, int stacks);

// The tessellation a sphere is drawn with when it covers `pixelRadius`
// pixels on screen: its own when large, fewer slices and stacks when it is a
// few pixels wide, where the difference cannot be seen.
std::pair<int, int> SphereDetailForSize(int slices, int stacks, float pixelRadius);
