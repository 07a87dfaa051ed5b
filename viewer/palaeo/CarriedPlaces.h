#pragma once

#include "common/PlaceText.h"
#include "viewer/palaeo/RotationModel.h"
#include "viewer/palaeo/SphereMaths.h"

#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>

struct PlateModel;

// The key by which the data set's files give the plates of a model, its
// section's name in the plate model file ("Muller2019", "Merdith2021"): the
// finds and the cities carry one plate per model key.
QString PlateModelKey(const PlateModel& model);

// Places of today carried back by their plates to one age of one model, each
// plate's rotation worked out once for however many places ride on it. At age
// 0 (and after) every place stays where it is, as the outlines do; before,
// a place without a plate (-1) is carried nowhere.
class PlaceCarrier {
public:
    // Forgets the rotations of another model or age.
    void reset(const RotationModel& rotations, double age);
    double age() const { return m_age; }

    // The rotation of a plate to the age; null when it has none then.
    const RotationMatrix* rotationOf(int plate);
    // A place carried back; none when its plate has no rotation then.
    std::optional<Vec3> carry(int plate, const Vec3& today);
    std::optional<Vec3> carry(int plate, const GeoPlace& today)
    {
        return carry(plate, UnitVector(today.latitude, today.longitude));
    }

private:
    const RotationModel* m_rotations = nullptr;
    double m_age = 0.0;
    std::unique_ptr<RotationsAtAge> m_atAge;
    std::unordered_map<int, std::optional<RotationMatrix>> m_matrices;
};
