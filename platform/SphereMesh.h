#pragma once

#include "platform/Mesh.h"

// A unit sphere around the origin cut into slices (around the Y axis) and
// stacks (from pole to pole); the normals are the unit positions.
TMesh BuildSphereMesh(int slices, int stacks);

// One mesh per (slices, stacks), built on first use and shared by every
// sphere of that tessellation, so that thousands of spheres cost one mesh.
const TMesh& SharedSphereMesh(int slices, int stacks);
