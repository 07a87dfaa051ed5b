// The picture of the spiral: the bundled events keep their exact look, and a
// crowd of events drawn as impostors looks like the same crowd of meshes.
#include "common/DateText.h"
#include "platform/gl/OffscreenRender.h"
#include "platform/scene/Projection.h"
#include "viewer/data/Tables.h"
#include "viewer/spiral/SpiralGeometry.h"
#include "viewer/spiral/SpiralScene.h"

#include <QRandomGenerator>
#include <QTest>
#include <cstdlib>

namespace {

const QSize ViewSize(517, 413); // the main window's 3D view

void fillScene(TSpiralScene& s, const std::vector<double>& dates)
{
    for (size_t i = 0; i < dates.size(); ++i)
        s.CreateEventSphere(int(i), dates[i]);
    BuildSpiralPipes(s, SpiralTurns, SpiralPitch, SpiralRadius);
    PlaceSphereOnSpiral(*s.SpherePos, SpiralTurns, -65, SpiralPitch, SpiralRadius);
}

QImage render(const TSpiralScene& s, bool impostors)
{
    TRenderOptions options;
    options.sphereImpostors = impostors;
    return RenderSceneToImage(s.GLScene1, *s.GLCamera1, ViewSize, options);
}

} // namespace

class TstSpiralRender : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bundledEventsKeepTheirMeshes();
    void crowdOfImpostorsLooksLikeTheMeshes();
};

void TstSpiralRender::bundledEventsKeepTheirMeshes()
{
    EventTable events;
    LoadEvents(QStringLiteral(QUELMAR_BIN_DIR "/Evenement.ini"), events);
    std::vector<double> dates;
    for (const QString& t : std::as_const(events.ListBox2))
        dates.push_back(DateFromText(t));
    QVERIFY(dates.size() > 50);
    TSpiralScene scene;
    fillScene(scene, dates);
    const QImage meshes = render(scene, false);
    QVERIFY(!meshes.isNull());
    QCOMPARE(render(scene, true), meshes);
    // The event under the pointer too.
    TSpiralScene::HighlightEvent(*static_cast<TSceneSphere*>(scene.BaseSpirale->children().back().get()), true);
    QCOMPARE(render(scene, true), render(scene, false));
}

void TstSpiralRender::crowdOfImpostorsLooksLikeTheMeshes()
{
    QRandomGenerator rng(7);
    std::vector<double> dates;
    for (int i = 0; i < 2000; ++i)
        dates.push_back(-4569.0 + rng.generateDouble() * 4599.0);
    TSpiralScene scene;
    fillScene(scene, dates);
    // The event nearest to the eye under the pointer: a run of one sphere
    // in the middle of the crowd, in its own colour.
    const QMatrix4x4 view = scene.GLCamera1->viewMatrix();
    TSceneSphere* hovered = nullptr;
    float nearest = -1e9f;
    for (const auto& c : scene.BaseSpirale->children()) {
        const float z = view.map(c->absolutePosition()).z(); // the eye looks down -z
        if (c->tag != 0 && z > nearest) {
            nearest = z;
            hovered = static_cast<TSceneSphere*>(c.get());
        }
    }
    QVERIFY(hovered);
    TSpiralScene::HighlightEvent(*hovered, true);

    const QImage meshes = render(scene, false), impostors = render(scene, true);
    QVERIFY(!meshes.isNull());
    QVERIFY2(impostors != meshes, "the crowd is drawn as impostors");

    // Same pixels covered, same colours but at the rims (a mesh is a polygon,
    // lit per vertex; an impostor is round, lit per pixel).
    const QRgb background = meshes.pixel(0, 0);
    int coveredM = 0, coveredI = 0, far = 0;
    for (int y = 0; y < meshes.height(); ++y)
        for (int x = 0; x < meshes.width(); ++x) {
            const QRgb m = meshes.pixel(x, y), i = impostors.pixel(x, y);
            coveredM += m != background;
            coveredI += i != background;
            const int d = std::max({std::abs(qRed(m) - qRed(i)), std::abs(qGreen(m) - qGreen(i)),
                                    std::abs(qBlue(m) - qBlue(i))});
            far += d > 40;
        }
    QVERIFY(coveredM > 5000);
    QVERIFY2(std::abs(coveredM - coveredI) < coveredM / 20, qPrintable(QStringLiteral("%1 against %2").arg(coveredI).arg(coveredM)));
    QVERIFY2(far < coveredM / 10, qPrintable(QStringLiteral("%1 of %2 pixels").arg(far).arg(coveredM)));

    // The highlighted event is yellow in both.
    const QMatrix4x4 projection =
        FrustumMatrix(PerspectiveFrustum(ViewSize, scene.GLCamera1->focalLength(), scene.GLCamera1->depthOfView));
    const QVector3D ndc = projection.map(view.map(hovered->absolutePosition()));
    const QPoint centre(int((ndc.x() + 1) / 2 * ViewSize.width()), int((1 - ndc.y()) / 2 * ViewSize.height()));
    for (const QImage& picture : {meshes, impostors}) {
        const QRgb p = picture.pixel(centre);
        QVERIFY2(qRed(p) > qBlue(p) + 60 && qGreen(p) > qBlue(p) + 60, qPrintable(QColor(p).name()));
    }
}

QTEST_MAIN(TstSpiralRender)
#include "tst_spiralrender.moc"
