#include "platform/gl/GLSceneViewer.h"

#include "platform/gl/OffscreenRender.h"
#include "platform/scene/Picking.h"
#include "platform/scene/SceneShapes.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPointer>
#include <QWindow>

TGLSceneViewer::TGLSceneViewer(QWidget* parent) : QOpenGLWidget(parent)
{
    setMouseTracking(true);
    m_options.format = format();
}

TGLSceneViewer::~TGLSceneViewer()
{
    releaseGL();
    // The base class destroys the context after this object is gone as a
    // viewer: its last signal must not reach it.
    if (QOpenGLContext* ctx = context())
        disconnect(ctx, nullptr, this, nullptr);
}

void TGLSceneViewer::setScene(TScene* scene, TSceneCamera* camera)
{
    m_scene = scene;
    m_camera = camera;
    // Every visible change of the scene repaints the view, once per frame.
    if (scene)
        scene->setChangeCallback([view = QPointer<TGLSceneViewer>(this)] {
            if (view)
                view->update();
        });
    update();
}

void TGLSceneViewer::setContextOptions(const TContextOptions& options)
{
    m_options = options;
    setFormat(options.format);
    // A view rendered once already keeps its buffers; options are for the context to come.
    update();
}

void TGLSceneViewer::initializeGL()
{
    // The context is destroyed and made again when the widget changes window:
    // free the GL objects with the context they belong to.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &TGLSceneViewer::releaseGL, Qt::UniqueConnection);
    if (!m_renderer.initialize())
        qWarning("3D view: %s", qPrintable(m_renderer.errorLog()));
}

void TGLSceneViewer::releaseGL()
{
    if (!m_renderer.isInitialized() || !context())
        return;
    makeCurrent();
    m_renderer.release();
    doneCurrent();
}

void TGLSceneViewer::resizeEvent(QResizeEvent* e)
{
    // The base class draws a frame at every resize. Before the window is on
    // screen (at its first showing) that frame is never seen, and drawing the
    // scene is the dearest step of the start: the view is drawn when the
    // window is first painted instead.
    const QWindow* shownIn = window()->windowHandle();
    m_unseenFrame = !shownIn || !shownIn->isExposed();
    QOpenGLWidget::resizeEvent(e);
    m_unseenFrame = false;
}

void TGLSceneViewer::paintGL()
{
    if (m_unseenFrame) {
        // Asked again once this view is shown: the first paint draws it.
        QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
        return;
    }
    if (!m_scene || !m_camera)
        return;
    m_renderer.render(*m_scene, *m_camera, size() * devicePixelRatio(), {m_options.twoSidedLighting});
}

TSceneObject* TGLSceneViewer::pickObject(QPoint pos) const
{
    if (!m_scene || !m_camera)
        return nullptr;
    return PickNearest(*m_scene, *m_camera, size(), pos);
}

QImage TGLSceneViewer::renderToImage(QSize size) const
{
    if (!m_scene || !m_camera)
        return {};
    return RenderSceneToImage(*m_scene, *m_camera, size, {m_options.twoSidedLighting});
}

bool TGLSceneViewer::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && !m_showHint) {
        e->ignore();
        return true;
    }
    return QOpenGLWidget::event(e);
}

void TGLSceneViewer::mousePressEvent(QMouseEvent* e)
{
    Q_EMIT mouseDown(e);
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* e)
{
    Q_EMIT mouseMove(e);
}

void TGLSceneViewer::mouseReleaseEvent(QMouseEvent* e)
{
    Q_EMIT mouseUp(e);
}
