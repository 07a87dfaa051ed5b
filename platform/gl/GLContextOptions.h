#pragma once

#include "platform/gl/OpenGLProbe.h"

#include <QSurfaceFormat>

// The rendering options of the 3D view.
struct TContextOptions {
    QSurfaceFormat format;
    bool twoSidedLighting = true;
};

// The plain context: depth only, single buffering, one-sided lighting.
TContextOptions PlainContextOptions();

// The full option set: double buffering, depth 24, stencil, destination
// alpha, two-sided lighting, and stereo where the system grants it. A
// context asked for stereo may come back without depth, stencil or alpha;
// then stereo is dropped and the rest asked for again.
TContextOptions FullContextOptions();
