#pragma once

#include "viewer/palaeo/PlateFeatures.h"
#include "viewer/palaeo/SphereMaths.h"

#include <vector>

// The plate that carries a place of today in a model whose plates are known
// by their outlines: the plate of the outline present today that holds the
// place, else of the nearest one within `NearbyReach`, else none (-1). The
// places of the data set's finds and cities were given their plates the same
// way when the data set was made; this serves the places known only at run
// time (events, the user's own place).
class PlateOfPlace {
public:
    // 200 km on a sphere of 6371 km, in degrees.
    static constexpr double NearbyReach = 200.0 / 6371.0 / Rad;

    // Keeps a reference to the features, which must outlive it.
    explicit PlateOfPlace(const FeatureSet& features);

    int operator()(double latitude, double longitude) const;

private:
    // A cap of the sphere round a ring, to skip the rings far from a place.
    struct Cap {
        Vec3 centre;
        double cosRadius; // the cosine of its angular radius
        double radius;    // degrees
        int ring;
        int plate;
    };
    const FeatureSet& m_features;
    std::vector<Cap> m_caps; // the closed rings of the features present today
};
