#pragma once

class QSurfaceFormat;

// What this display grants to OpenGL, asked once per run: a context with the
// full format (double buffering, depth 24, stencil 8, destination alpha,
// stereo) created and made current.
struct OpenGLProbeResult {
    // A context can be created and made current: the 3D view is shown only then.
    bool available = false;
    // The full format came back whole, stereo included.
    bool stereoGranted = false;
};

// Starts the probe on a worker thread, so that the OpenGL driver loads while
// the program builds its windows. Optional: the first question below asks
// the display itself when nothing was started; a started probe must be
// asked before the application ends. Called from the GUI thread.
void StartOpenGLProbe();

// The answer of the probe, waited for if it is still running. GUI thread only.
const OpenGLProbeResult& OpenGLProbe();

// True when an OpenGL context can be created and made current on this
// display: the 3D view is shown only then.
bool OpenGLAvailable();

// The full format asked of the display, with or without stereo.
QSurfaceFormat FullSurfaceFormat(bool stereo);
