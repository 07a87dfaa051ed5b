/*
 * Carries a feature set to one age in two passes. The first keeps the features present whose plate
 * has a total rotation, and lays out their rings as consecutive spans of one point array. The
 * second turns each span by its feature's matrix. m_shown links the two passes, and plate
 * positions resolved once at construction spare a map lookup per feature on every call.
 */
#include "viewer/palaeo/Reconstruction.h"

#include <algorithm>

PlateReconstructor::PlateReconstructor(const RotationModel& rotations, const FeatureSet& features)
    : m_features(features)
    , m_atAge(rotations)
{
    // A plate absent from the rotation model gets -1, for which total gives no rotation, so its
    // features are counted as without one.
    m_plateIndex.reserve(features.features.size());
    for (const PlateFeature& f : features.features)
        m_plateIndex.push_back(f.plate == RotationModel::ReferencePlate ? RotationsAtAge::ReferenceIndex
                                                                         : rotations.indexOf(f.plate));
}

void PlateReconstructor::reconstruct(double age, Reconstruction& out)
{
    out.age = age;
    out.rings.clear();
    out.featuresShown = 0;
    out.featuresWithoutRotation = 0;
    out.platesWithoutRotation.clear();
    // Forgets the totals of the previous age; without it a plate would keep its old rotation.
    m_atAge.reset(age);
    // Today every outline is where it was drawn, whatever the rotation files
    // say of its plate: some plates have no rotation in their youngest ages,
    // and they still belong on today's map.
    const bool today = age == 0.0;
    const Quaternion identity;

    // First the rotations and the rings to draw, then every point in one
    // tight loop per ring.
    m_shown.clear();
    size_t pointCount = 0;
    for (size_t f = 0; f < m_features.features.size(); ++f) {
        const PlateFeature& feature = m_features.features[f];
        if (!feature.presentAt(age))
            continue;
        const Quaternion* total = today ? &identity : m_atAge.total(m_plateIndex[f]);
        if (!total) {
            ++out.featuresWithoutRotation;
            out.platesWithoutRotation.push_back(feature.plate);
            continue;
        }
        ++out.featuresShown;
        m_shown.push_back({int(out.rings.size()), RotationMatrix(*total)});
        for (int r = feature.firstRing; r < feature.firstRing + feature.ringCount; ++r) {
            const FeatureRing& ring = m_features.rings[size_t(r)];
            // Spans follow one another: rings of 5 and 7 points met at a running total of 10 start
            // at 10 and 15, leaving the total at 22.
            out.rings.push_back({int(f), r, int(pointCount), ring.pointCount});
            pointCount += size_t(ring.pointCount);
        }
    }
    // The end mark lets the loop below bound the last shown feature's rings by the next entry's
    // firstRing.
    m_shown.push_back({int(out.rings.size()), RotationMatrix(Quaternion::identity())});

    out.points.resize(pointCount);
    Vec3* to = out.points.data();
    const Vec3* from = m_features.points.data();
    for (size_t s = 0; s + 1 < m_shown.size(); ++s) {
        const RotationMatrix m = m_shown[s].rotation;
        for (int r = m_shown[s].firstRing; r < m_shown[s + 1].firstRing; ++r) {
            const Reconstruction::Ring& ring = out.rings[size_t(r)];
            const Vec3* source = from + m_features.rings[size_t(ring.sourceRing)].firstPoint;
            Vec3* target = to + ring.firstPoint;
            for (int i = 0; i < ring.pointCount; ++i)
                target[i] = m.apply(source[i]);
        }
    }

    // A plate is pushed once per feature left out; sorting and then removing adjacent repeats
    // keeps each plate once.
    std::sort(out.platesWithoutRotation.begin(), out.platesWithoutRotation.end());
    out.platesWithoutRotation.erase(std::unique(out.platesWithoutRotation.begin(), out.platesWithoutRotation.end()),
                                    out.platesWithoutRotation.end());
}

Reconstruction PlateReconstructor::reconstruct(double age)
{
    Reconstruction out;
    reconstruct(age, out);
    return out;
}
