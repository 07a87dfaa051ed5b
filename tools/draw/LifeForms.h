#pragma once

#include <QPointF>
#include <QString>

class QPainter;

// Life forms drawn as simple shapes. Each one is drawn at `at` (the foot of
// the form for things that stand on the ground or the sea floor, the centre
// for swimmers and flyers) with `s` the scale: 1 for a 180-pixel picture.
namespace LifeForms {

enum class Place { Floor, Water, Ground, Sky };

// Where a form lives in a scene.
Place PlaceOf(const QString& form);

// Draws the form; `flip` mirrors it left to right. Unknown names draw nothing.
void Draw(QPainter& p, const QString& form, QPointF at, double s, bool flip);

} // namespace LifeForms
