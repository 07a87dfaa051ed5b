#pragma once

#include <QColor>
#include <QList>
#include <QString>

class TSceneSphere;
class TSpiralScene;

// The five colours of an exported picture, 8 bits per component.
struct TSpiralColours {
    QColor background;
    QColor past;     // diffuse of the past spiral
    QColor future;   // diffuse of the future helix
    QColor position; // diffuse of the marker, and of the arrow through its copied material
    QColor events;   // diffuse and emission of every event sphere

    bool operator==(const TSpiralColours&) const = default;
};

// The live scene's colours; the event colour is the diffuse of the events'
// material (never the highlight of the sphere under the pointer), or
// `previousEvents` without events.
TSpiralColours ReadSceneColours(const TSpiralScene& scene, const QList<TSceneSphere*>& events, const QColor& previousEvents);

// Puts colours into the live scene: each colour becomes a 0..1 colour with
// alpha 1, except the marker's diffuse, which takes `markerAlpha`; the arrow
// gets a fresh copy of the marker's material.
void PutSceneColours(TSpiralScene& scene, const QList<TSceneSphere*>& events, const TSpiralColours& colours,
                     float markerAlpha);

enum class TExportFormat { Bmp, Gif, Jpeg };

struct TExportTarget {
    TExportFormat format;
    QString fileName;
};

// The format by the extension in upper case: ".GIF", ".JPG" or ".JPEG", any
// other as BMP under the name with its extension replaced by ".bmp".
TExportTarget ExportTargetFor(const QString& chosenFileName);
