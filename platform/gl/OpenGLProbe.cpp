#include "platform/gl/OpenGLProbe.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>
#include <future>
#include <memory>

namespace {

// The probe's context, made on the worker thread (or on the GUI thread when
// none was started) and handed to the GUI thread, where it is made current:
// a context is made current only on the thread it belongs to, and an
// offscreen surface is made on the GUI thread.
using ContextPtr = std::unique_ptr<QOpenGLContext>;

ContextPtr createContext(QThread* guiThread)
{
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(FullSurfaceFormat(true));
    if (!context->create()) {
        // Some displays refuse the full format outright: any context will do
        // for the view, which then asks for less.
        context = std::make_unique<QOpenGLContext>();
        if (!context->create())
            return {};
    }
    if (context->thread() != guiThread)
        context->moveToThread(guiThread);
    return context;
}

std::future<ContextPtr>& started()
{
    static std::future<ContextPtr> f;
    return f;
}

// Once answered, the probe is never started again: a started probe must be
// waited for, as its context cannot outlive the application.
bool& answered()
{
    static bool a = false;
    return a;
}

OpenGLProbeResult probeWith(ContextPtr context)
{
    OpenGLProbeResult result;
    if (!context)
        return result;
    const QSurfaceFormat got = context->format();
    result.stereoGranted = got.stereo() && got.depthBufferSize() >= 24 && got.stencilBufferSize() >= 8
                           && got.alphaBufferSize() >= 8;
    QOffscreenSurface surface;
    surface.setFormat(got);
    surface.create();
    if (!surface.isValid())
        return result;
    result.available = context->makeCurrent(&surface);
    if (result.available)
        context->doneCurrent();
    return result;
}

} // namespace

QSurfaceFormat FullSurfaceFormat(bool stereo)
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

void StartOpenGLProbe()
{
    std::future<ContextPtr>& f = started();
    if (f.valid() || answered())
        return;
    QThread* gui = QCoreApplication::instance()->thread();
    f = std::async(std::launch::async, [gui] { return createContext(gui); });
}

const OpenGLProbeResult& OpenGLProbe()
{
    static const OpenGLProbeResult result = [] {
        std::future<ContextPtr>& f = started();
        answered() = true;
        return probeWith(f.valid() ? f.get() : createContext(QThread::currentThread()));
    }();
    return result;
}

bool OpenGLAvailable()
{
    return OpenGLProbe().available;
}
