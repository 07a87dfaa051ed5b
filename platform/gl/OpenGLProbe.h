#pragma once

// True when an OpenGL context can be created and made current on this
// display: the 3D view is shown only then.
bool OpenGLAvailable();
