#pragma once

#include "viewer/palaeo/SphereMaths.h"

#include <QString>
#include <vector>

// Present-day outlines carried by plates (coastlines cut by plate), as read
// from a polygon shapefile: each feature is a few closed rings on one plate,
// shown between its appearance and disappearance ages.
struct PlateFeature {
    int plate = 0;
    double fromAge = 0.0; // appears at this age (Ma)
    double toAge = 0.0;   // disappears at this age; -999 for "still there"
    int firstRing = 0;
    int ringCount = 0;

    // Shown at `age` when FROMAGE >= age >= TOAGE.
    bool presentAt(double age) const { return fromAge >= age && age >= toAge; }
};

// A closed ring: its points, the first not repeated at the end.
struct FeatureRing {
    int firstPoint = 0;
    int pointCount = 0;
};

struct FeatureSet {
    std::vector<PlateFeature> features;
    std::vector<FeatureRing> rings;
    std::vector<Vec3> points; // unit vectors, ring after ring
};

// Reads the polygons of a shapefile (".shp" with its ".shx" and ".dbf") in
// longitude/latitude degrees, with each record's PLATEID1, FROMAGE and TOAGE
// from the attribute table. Rings of fewer than three points are dropped, as
// are records without any. Raises PalaeoError naming the file (and the record,
// counted from 1) when the files cannot be read or a record is wrong.
FeatureSet ReadPlateFeatures(const QString& shpPath);
