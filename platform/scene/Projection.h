#pragma once

#include <QMatrix4x4>
#include <QSize>

// The perspective frustum of the scene's camera, in eye coordinates.
struct TFrustum {
    double left, right, bottom, top, nearPlane, farPlane;
};

// Logical pixels per inch the projection is computed for, as on a standard display.
constexpr double LogicalDpi = 96.0;

// Frustum for a viewport of w x h pixels, a focal length f and a depth of
// view, with m = max(w, h): right = 50 w / (f m), top = 50 h / (f m),
// near = 2 f dpi / (25.4 m), far = near + depth of view.
TFrustum PerspectiveFrustum(QSize viewport, double focalLength, double depthOfView, double dpi = LogicalDpi);

QMatrix4x4 FrustumMatrix(const TFrustum& f);
