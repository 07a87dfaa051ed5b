/*
 * Keeps the model and one cached reconstruction, remade only when none exists yet or the age asked
 * for differs from the last one.
 */
#include "viewer/palaeo/ReconstructedModel.h"

void ReconstructedModel::setModel(std::shared_ptr<const PlateModel> model)
{
    // Dropped first: it refers into the old model, which the next line may free.
    m_reconstructor.reset();
    m_model = std::move(model);
    if (m_model)
        m_reconstructor = std::make_unique<PlateReconstructor>(m_model->rotations, m_model->features);
    m_reconstructed = false;
}

const Reconstruction& ReconstructedModel::at(double age)
{
    if (!m_reconstructed || m_reconstruction.age != age) {
        m_reconstructor->reconstruct(age, m_reconstruction);
        m_reconstructed = true;
        ++m_count;
    }
    return m_reconstruction;
}
