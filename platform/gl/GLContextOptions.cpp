#include "platform/gl/GLContextOptions.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace {

QSurfaceFormat fullFormat(bool stereo)
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(8);
    f.setAlphaBufferSize(8);
    f.setStereo(stereo);
    return f;
}

bool grantsFull(const QSurfaceFormat& asked)
{
    QOpenGLContext ctx;
    ctx.setFormat(asked);
    if (!ctx.create())
        return false;
    const QSurfaceFormat got = ctx.format();
    return got.stereo() && got.depthBufferSize() >= 24 && got.stencilBufferSize() >= 8 && got.alphaBufferSize() >= 8;
}

} // namespace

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
    const bool stereo = grantsFull(fullFormat(true));
    return {fullFormat(stereo), true};
}
