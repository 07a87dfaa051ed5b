#pragma once

#include "viewer/palaeo/PlateFeatures.h"
#include "viewer/palaeo/RotationModel.h"

#include <vector>

// The features of a plate model carried back to one age.
struct Reconstruction {
    double age = 0.0;
    // Rings of the features shown, as spans of `points` (unit vectors).
    struct Ring {
        int feature;    // index in FeatureSet::features
        int sourceRing; // index in FeatureSet::rings: the same ring today
        int firstPoint;
        int pointCount;
    };
    std::vector<Ring> rings;
    std::vector<Vec3> points;
    int featuresShown = 0;
    // Features present at the age whose plate has no rotation then: left out.
    int featuresWithoutRotation = 0;
    std::vector<int> platesWithoutRotation; // their plate numbers, ascending
};

// Reconstructs the features of a model at any age, cheaply enough to follow a
// knob: each plate's total rotation is worked out once per age, then every
// point of its features is turned by that rotation as a matrix. Keeps
// references to the model and the features, which must outlive it.
class PlateReconstructor {
public:
    PlateReconstructor(const RotationModel& rotations, const FeatureSet& features);

    // Fills `out` (its memory is reused from one call to the next). Age in Ma
    // before present: the age of a date is minus the date. At age 0 every
    // outline present today is shown where it lies, plate rotations or not.
    void reconstruct(double age, Reconstruction& out);
    Reconstruction reconstruct(double age);

private:
    const FeatureSet& m_features;
    std::vector<int> m_plateIndex; // per feature: plate position in the model, or RotationsAtAge::ReferenceIndex
    RotationsAtAge m_atAge;
    struct Shown {
        int firstRing; // in Reconstruction::rings
        RotationMatrix rotation;
    };
    std::vector<Shown> m_shown; // features shown at the last age, and an end mark
};
