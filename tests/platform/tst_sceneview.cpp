/*
 * Checks the GL scene code on a small two-sphere scene, both rendered offscreen to an image and in
 * a widget that moves from one window to another, and checks the two context-option presets. Each
 * rendering test builds its own SmallScene, so one test's material change never reaches another.
 * initTestCase skips every test when OpenGL is not available.
 */
#include "platform/gl/GLContextOptions.h"
#include "platform/gl/GLSceneViewer.h"
#include "platform/gl/OffscreenRender.h"
#include "platform/scene/SceneShapes.h"

#include <QMainWindow>
#include <QTest>

namespace {

// A red sphere in front of a green one before a teal background, lit from the camera side.
struct SmallScene {
    // addChild takes each object as a unique_ptr and hands back a raw pointer, so camera, front
    // and back do not own anything and stay usable only while this SmallScene lives.
    TScene scene;
    TSceneCamera* camera;
    TSceneSphere* front;
    TSceneSphere* back;

    SmallScene()
    {
        auto* light = scene.root().addChild(std::make_unique<TSceneLight>());
        light->setPosition({0, 0, 10});
        // The camera aims at this dummy; it is never moved, so its default position sets the view
        // direction.
        auto* target = scene.root().addChild(std::make_unique<TSceneObject>(TSceneObject::Kind::Dummy));
        camera = scene.root().addChild(std::make_unique<TSceneCamera>());
        // The camera sits at z=5, so the front sphere (z=1) is 4 units away and the back one
        // (z=-1) 6 units, and the centre ray meets red first.
        camera->setPosition({0, 0, 5});
        camera->target = target;
        camera->setFocalLength(50);
        back = scene.root().addChild(std::make_unique<TSceneSphere>());
        back->setRadius(1.0f);
        back->setPosition({0, 0, -1});
        TSceneMaterial green;
        // Black ambient leaves diffuse lighting as the only source of colour, which the channel
        // thresholds in the tests depend on.
        green.ambient = {0, 0, 0, 1};
        green.diffuse = {0, 1, 0, 1};
        back->setMaterial(green);
        front = scene.root().addChild(std::make_unique<TSceneSphere>());
        front->setRadius(0.4f);
        front->setPosition({0, 0, 1});
        TSceneMaterial red;
        red.ambient = {0, 0, 0, 1};
        red.diffuse = {1, 0, 0, 1};
        front->setMaterial(red);
    }
};

} // namespace

class TstSceneView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void offscreenPictureShowsBackgroundAndNearestSphere();
    void blendedSphereMixesWithWhatIsBehind();
    void viewRendersInAWindowAndSurvivesReparenting();
    void fullOptionsAlwaysHaveDepthStencilAlpha();
};

void TstSceneView::initTestCase()
{
    if (!OpenGLAvailable())
        QSKIP("no OpenGL on this display");
}

void TstSceneView::offscreenPictureShowsBackgroundAndNearestSphere()
{
    SmallScene s;
    const QImage img = RenderSceneToImage(s.scene, *s.camera, QSize(200, 160), {});
    QCOMPARE(img.size(), QSize(200, 160));
    // Pixel (2,2) misses both spheres, so it must be exactly the teal clear colour.
    QCOMPARE(QColor(img.pixel(2, 2)), QColor(0, 128, 128));
    const QColor centre(img.pixel(100, 80));
    QVERIFY2(centre.red() > 150 && centre.green() < 30, qPrintable(centre.name()));
    // Beside the red sphere, the green one shows.
    const QColor side(img.pixel(100, 40));
    // This works because red spans about 0.4/4 = 0.1 of the view while green spans about 1/6 ≈
    // 0.17, which leaves a green ring 40 pixels above the centre.
    QVERIFY2(side.green() > 100 && side.red() < 30, qPrintable(side.name()));
}

void TstSceneView::blendedSphereMixesWithWhatIsBehind()
{
    SmallScene s;
    TSceneMaterial m = s.front->material();
    // With diffuse alpha 0.5 and Transparency blending, the centre pixel mixes red with the green
    // behind it, so both channels pass their thresholds, where the opaque test demanded green <
    // 30.
    m.diffuse.setW(0.5f);
    m.blending = TBlendingMode::Transparency;
    s.front->setMaterial(m);
    const QImage img = RenderSceneToImage(s.scene, *s.camera, QSize(200, 160), {});
    const QColor centre(img.pixel(100, 80));
    QVERIFY2(centre.red() > 60 && centre.green() > 40, qPrintable(centre.name()));
}

void TstSceneView::viewRendersInAWindowAndSurvivesReparenting()
{
    SmallScene s;
    QMainWindow a, b;
    auto* view = new TGLSceneViewer(&a);
    view->setScene(&s.scene, s.camera);
    // setCentralWidget takes the view over as a's central widget.
    a.setCentralWidget(view);
    a.resize(200, 160);
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    QImage first = view->grabFramebuffer();
    QVERIFY(QColor(first.pixel(first.width() / 2, first.height() / 2)).red() > 150);
    // A new window means a new context: the old one's objects are freed, new ones made.
    b.setCentralWidget(view);
    b.resize(200, 160);
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    const QImage second = view->grabFramebuffer();
    QVERIFY(QColor(second.pixel(second.width() / 2, second.height() / 2)).red() > 150);
    // Picking at the widget centre must find the front sphere in the second window's context as
    // well.
    QCOMPARE(view->pickObject(QPoint(view->width() / 2, view->height() / 2)), s.front);
}

void TstSceneView::fullOptionsAlwaysHaveDepthStencilAlpha()
{
    const TContextOptions full = FullContextOptions();
    // The full preset asks for a 24-bit depth buffer, an 8-bit stencil buffer and an 8-bit alpha
    // buffer, and turns on two-sided lighting.
    QCOMPARE(full.format.depthBufferSize(), 24);
    QCOMPARE(full.format.stencilBufferSize(), 8);
    QCOMPARE(full.format.alphaBufferSize(), 8);
    QVERIFY(full.twoSidedLighting);
    const TContextOptions plain = PlainContextOptions();
    QVERIFY(!plain.twoSidedLighting);
    // The plain preset requests no stencil buffer.
    QCOMPARE(plain.format.stencilBufferSize(), 0);
}

QTEST_MAIN(TstSceneView)
#include "tst_sceneview.moc"
