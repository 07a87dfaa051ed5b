/*
 * Draws the scene once into a framebuffer object, in a context made current on a throwaway
 * offscreen surface, and returns an RGB32 copy.
 */
#include "platform/gl/OffscreenRender.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

QImage RenderSceneToImage(const TScene& scene, const TSceneCamera& camera, QSize size, const TRenderOptions& options)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    QImage image;
    {
        QOpenGLFramebufferObjectFormat fboFormat;
        fboFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        QOpenGLFramebufferObject fbo(size, fboFormat);
        if (fbo.isValid() && fbo.bind()) {
            TSceneRenderer renderer;
            if (renderer.initialize()) {
                renderer.render(scene, camera, size, options);
                image = fbo.toImage().convertToFormat(QImage::Format_RGB32);
            }
            // Released even when initialization failed, freeing what it had made.
            renderer.release();
            fbo.release();
        }
    }
    context.doneCurrent();
    return image;
}
