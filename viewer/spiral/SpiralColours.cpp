/*
 * Converts between the scene's 0..1 float colour vectors and 8-bit QColors, and picks the file
 * name and format for an exported picture. ReadSceneColours and PutSceneColours are the pair the
 * image dialog uses to read the live colours, and to write a set in and back.
 */
#include "viewer/spiral/SpiralColours.h"

#include "viewer/spiral/SpiralScene.h"

#include <QFileInfo>
#include <cmath>

namespace {

QColor toColour(const QVector4D& v)
{
    // Clamped, then rounded: 0.5 → 127.5 → 128, and 1.2 → 255. The vector's fourth component is
    // dropped.
    auto c = [](float x) { return int(std::lround(qBound(0.0f, x, 1.0f) * 255.0f)); };
    return QColor(c(v.x()), c(v.y()), c(v.z()));
}

QVector4D toVector(const QColor& c, float alpha = 1.0f)
{
    // 128 / 255 ≈ 0.502, which toColour turns back into 128.
    return {float(c.red()) / 255.0f, float(c.green()) / 255.0f, float(c.blue()) / 255.0f, alpha};
}

} // namespace

TSpiralColours ReadSceneColours(const TSpiralScene& scene, const QList<TSceneSphere*>& events, const QColor& previousEvents)
{
    // The event colour is read through EventColours, so a highlighted first sphere does not pass
    // its highlight into the result.
    return {scene.GLScene1.background(), toColour(scene.Spirale->material().diffuse),
            toColour(scene.Spirale2->material().diffuse), toColour(scene.SpherePos->material().diffuse),
            events.isEmpty() ? previousEvents
                             : toColour(TSpiralScene::EventColours(events.first()->material()).diffuse)};
}

void PutSceneColours(TSpiralScene& scene, const QList<TSceneSphere*>& events, const TSpiralColours& colours,
                     float markerAlpha)
{
    // Each material is copied, changed and set back whole, so its other fields stay as they were.
    scene.GLScene1.setBackground(colours.background);
    TSceneMaterial m = scene.Spirale->material();
    m.diffuse = toVector(colours.past);
    scene.Spirale->setMaterial(m);
    m = scene.Spirale2->material();
    m.diffuse = toVector(colours.future);
    scene.Spirale2->setMaterial(m);
    m = scene.SpherePos->material();
    m.diffuse = toVector(colours.position, markerAlpha);
    scene.SpherePos->setMaterial(m);
    // The arrow gets the marker's full material, its alpha included.
    scene.Fleche->setMaterial(m);
    for (TSceneSphere* s : events) {
        m = s->material();
        m.diffuse = toVector(colours.events);
        // Event spheres take the colour as emission too, with alpha 1.
        m.emission = toVector(colours.events);
        s->setMaterial(m);
    }
}

TExportTarget ExportTargetFor(const QString& chosenFileName)
{
    const QFileInfo info(chosenFileName);
    const QString ext = info.suffix().toUpper();
    // Only the file's own name is checked, so a dot in a folder name does not count: "shot"
    // becomes "shot.bmp".
    if (!info.fileName().contains(QLatin1Char('.')))
        return {TExportFormat::Bmp, chosenFileName + QStringLiteral(".bmp")};
    if (ext == QLatin1String("GIF"))
        return {TExportFormat::Gif, chosenFileName};
    if (ext == QLatin1String("JPG") || ext == QLatin1String("JPEG"))
        return {TExportFormat::Jpeg, chosenFileName};
    // Everything up to the dot is kept and the suffix is swapped: "a.png" → "a.bmp", "a.Bmp" →
    // "a.bmp", and "a." (empty suffix) → "a.bmp".
    return {TExportFormat::Bmp, chosenFileName.left(chosenFileName.size() - ext.size()) + QStringLiteral("bmp")};
}
