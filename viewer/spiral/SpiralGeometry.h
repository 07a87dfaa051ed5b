#pragma once

#include "common/EarthAge.h"

#include <QPointF>
#include <QVector3D>
#include <vector>

class TSceneObject;

// The spiral of time: turns N, pitch H (rise per turn) and outer radius R
// are passed by every caller; the program always uses 5, 0.3 and 1.
constexpr int SpiralTurns = 5;
constexpr double SpiralPitch = 0.3;
constexpr double SpiralRadius = 1.0;

// (r cos theta, r sin theta), theta in radians.
QPointF PolarToXY(double theta, double r);

// The point of the spiral for a date in Ma (negative past, positive future),
// in the frame of the spiral's base. Age is laid out logarithmically: the
// share of the past spiral's length from the centre is
// 1 - ln(1 + |D|) / ln(1 + EarthAge),
// and the future continues on the outer helix by the same rule. Dates older
// than the Earth land on the centre.
QVector3D SpiralPoint(int turns, double date, double pitch, double radius);

// Nodes of the past spiral (101), the future helix (26) and the arrow cone (2).
std::vector<QVector3D> PastSpiralNodes(int turns, double pitch, double radius);
std::vector<QVector3D> FutureHelixNodes(int turns, double pitch, double radius);
std::vector<QVector3D> ArrowNodes(int turns, double pitch, double radius);

// Moves a sphere of the spiral's frame to the point of a date; the scene's
// change callback repaints the view.
void PlaceSphereOnSpiral(TSceneObject& sphere, int turns, double date, double pitch, double radius);
