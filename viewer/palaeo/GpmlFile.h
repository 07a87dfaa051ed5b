#pragma once

#include "viewer/palaeo/PlateFeatures.h"

#include <QString>

// Reads the outlines of a GPML file (the XML of plate models), or of a GPMLZ
// file (the same, gzip-compressed; recognised by its first bytes, whatever
// its name), streaming, without holding the whole text. Every feature, whatever
// its element and the name of its geometry property, gives its polygons
// (exterior and interior rings, the interior ones turned against the exterior
// so that they stay holes in a winding fill) and its lines, its plate
// (reconstructionPlateId, 0 without one) and its time window (validTime;
// "distantPast" and "distantFuture" are no bound). Coordinates are read
// latitude first. Rings of fewer than three points and lines of fewer than
// two are dropped, as are features without any. Raises PalaeoError, naming
// the file and the line, for a file that cannot be read, is cut short, is no
// XML or no GPML, or holds a value that does not read.
FeatureSet ReadGpmlFeatures(const QString& path);
