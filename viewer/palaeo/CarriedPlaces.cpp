/*
 * Carries places of today back to one age of one rotation model. reset picks the model and age and
 * drops the cached matrices; rotationOf works out a plate's matrix on its first request and keeps
 * it; carry applies that matrix to a unit vector. rotationOf answers null until reset has named a
 * model.
 */
#include "viewer/palaeo/CarriedPlaces.h"

#include "viewer/palaeo/PlateModel.h"

QString PlateModelKey(const PlateModel& model)
{
    return model.id; // the model's section in the plate model file
}

void PlaceCarrier::reset(const RotationModel& rotations, double age)
{
    // The same model and age with a live per-age table: every cached matrix still holds, so
    // nothing is redone.
    if (m_rotations == &rotations && m_age == age && m_atAge)
        return;
    // A new RotationsAtAge is built only for another model; the same model at a new age reuses it
    // through its own reset.
    if (m_rotations != &rotations || !m_atAge)
        m_atAge = std::make_unique<RotationsAtAge>(rotations);
    m_rotations = &rotations;
    m_age = age;
    m_atAge->reset(age);
    m_matrices.clear();
}

const RotationMatrix* PlaceCarrier::rotationOf(int plate)
{
    if (!m_rotations || (plate < 0 && m_age > 0.0))
        return nullptr;
    auto known = m_matrices.find(plate);
    if (known == m_matrices.end()) {
        std::optional<RotationMatrix> matrix;
        if (m_age <= 0.0 || plate == RotationModel::ReferencePlate) {
            // Today every place is where it lies, on a plate or not.
            matrix = RotationMatrix(Quaternion::identity());
        } else if (const int index = m_rotations->indexOf(plate); index >= 0) {
            if (const Quaternion* total = m_atAge->total(index))
                matrix = RotationMatrix(*total);
        }
        // A plate without a rotation is cached too, as an empty optional, so its lookup is not
        // repeated for each place on it.
        known = m_matrices.emplace(plate, matrix).first;
    }
    return known->second ? &*known->second : nullptr;
}

std::optional<Vec3> PlaceCarrier::carry(int plate, const Vec3& today)
{
    if (const RotationMatrix* matrix = rotationOf(plate))
        return matrix->apply(today);
    return std::nullopt;
}
