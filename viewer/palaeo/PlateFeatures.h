#pragma once

#include "viewer/palaeo/SphereMaths.h"

#include <QString>
#include <vector>

// Present-day outlines carried by plates (coastlines cut by plate), as read
// from a polygon shapefile or a GPML file: each feature is a few closed rings
// (or open lines) on one plate, shown between its appearance and
// disappearance ages.
struct PlateFeature {
    int plate = 0;
    double fromAge = 0.0; // appears at this age (Ma); infinite for "always there"
    double toAge = 0.0;   // disappears at this age; -999 or minus infinity for "still there"
    int firstRing = 0;
    int ringCount = 0;

    // Shown at `age` when FROMAGE >= age >= TOAGE.
    bool presentAt(double age) const { return fromAge >= age && age >= toAge; }
};

// A closed ring (its points, the first not repeated at the end) or an open
// line.
struct FeatureRing {
    int firstPoint = 0;
    int pointCount = 0;
    bool closed = true;
    // The outline a closed ring draws: all of it (stretchCount -1), or the
    // stretches of FeatureSet::stretches from firstStretch on, which leave out
    // the edges the ring shares with another piece.
    int firstStretch = 0;
    int stretchCount = -1;

    bool wholeOutline() const { return stretchCount < 0; }
};

// Consecutive points of a ring drawn as one open line: `count` points from
// the ring's point `first`, going on past its last point to its first.
struct OutlineStretch {
    int first = 0;
    int count = 0;
};

struct FeatureSet {
    std::vector<PlateFeature> features;
    std::vector<FeatureRing> rings;
    std::vector<Vec3> points; // unit vectors, ring after ring
    std::vector<OutlineStretch> stretches;
};

// Reads the polygons of a shapefile (".shp" with its ".shx" and ".dbf") in
// longitude/latitude degrees, with each record's PLATEID1, FROMAGE and TOAGE
// from the attribute table. Rings of fewer than three points are dropped, as
// are records without any. Raises PalaeoError naming the file (and the record,
// counted from 1) when the files cannot be read or a record is wrong.
FeatureSet ReadPlateFeatures(const QString& shpPath);
