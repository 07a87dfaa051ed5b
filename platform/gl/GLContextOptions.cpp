/*
 * Builds the 3D view's two option sets: plain single-buffered depth only, or the full format with
 * stereo if probed.
 */
#include "platform/gl/GLContextOptions.h"

TContextOptions PlainContextOptions()
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setSwapBehavior(QSurfaceFormat::SingleBuffer);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(0);
    f.setAlphaBufferSize(0);
    return {f, false};
}

TContextOptions FullContextOptions()
{
    return {FullSurfaceFormat(OpenGLProbe().stereoGranted), true};
}
