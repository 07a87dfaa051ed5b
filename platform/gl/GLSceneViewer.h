#pragma once

#include "platform/gl/GLContextOptions.h"
#include "platform/gl/SceneRenderer.h"

#include <QOpenGLWidget>

class TSceneObject;

// The 3D view: shows a scene through a camera, forwards the mouse to its
// owner and picks objects under the pointer. The hint (tool tip) can be
// switched off while the pointer rests on something that shows its own text.
class TGLSceneViewer : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit TGLSceneViewer(QWidget* parent = nullptr);
    ~TGLSceneViewer() override;

    void setScene(TScene* scene, TSceneCamera* camera);
    TScene* scene() const { return m_scene; }
    TSceneCamera* camera() const { return m_camera; }

    // Applied when the context is next created (before the first show).
    void setContextOptions(const TContextOptions& options);
    const TContextOptions& contextOptions() const { return m_options; }

    bool showHint() const { return m_showHint; }
    void setShowHint(bool on) { m_showHint = on; }

    // The drawn object nearest to the eye in the 2 x 2 pixel square around a point.
    TSceneObject* pickObject(QPoint pos) const;

    // The current scene in a picture of the given size, rendered off screen.
    QImage renderToImage(QSize size) const;

Q_SIGNALS:
    void mouseDown(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseUp(QMouseEvent* event);

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void releaseGL();

    TScene* m_scene = nullptr;
    TSceneCamera* m_camera = nullptr;
    TContextOptions m_options;
    TSceneRenderer m_renderer;
    bool m_showHint = true;
    // A resize is drawing a frame that no one will see.
    bool m_unseenFrame = false;
};
