#pragma once

#include "platform/gl/SceneRenderer.h"

#include <QImage>

// Renders the scene into a picture of the given size with the camera, in a
// context of its own (so it works whether or not a view is on screen). A
// null picture when OpenGL is not available.
QImage RenderSceneToImage(const TScene& scene, const TSceneCamera& camera, QSize size, const TRenderOptions& options);
