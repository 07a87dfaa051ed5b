/*
 * Builds the camera's perspective frustum from the viewport size and focal length, and turns it
 * into a projection matrix.
 */
#include "platform/scene/Projection.h"

#include <algorithm>

TFrustum PerspectiveFrustum(QSize viewport, double focalLength, double depthOfView, double dpi)
{
    const double w = std::max(viewport.width(), 1), h = std::max(viewport.height(), 1);
    // The near-plane extents are set by the longer side. Example: 800 x 600 with focal length 50
    // gives right = 1 and top = 0.75.
    const double m = std::max(w, h);
    TFrustum f;
    f.right = 50.0 * w / (focalLength * m);
    f.left = -f.right;
    f.top = 50.0 * h / (focalLength * m);
    f.bottom = -f.top;
    f.nearPlane = 2.0 * focalLength * dpi / (25.4 * m);
    f.farPlane = f.nearPlane + depthOfView;
    return f;
}

QMatrix4x4 FrustumMatrix(const TFrustum& f)
{
    QMatrix4x4 m;
    m.frustum(float(f.left), float(f.right), float(f.bottom), float(f.top), float(f.nearPlane), float(f.farPlane));
    return m;
}
