#pragma once

#include "viewer/palaeo/PlateModel.h"
#include "viewer/palaeo/Reconstruction.h"

#include <QString>
#include <memory>

// The plate model in use and its outlines carried back to the last age asked
// for: asking again for the same age costs nothing. The model is shared, read
// only, with whoever else draws it (a picture made for a file, say).
class ReconstructedModel {
public:
    void setModel(std::shared_ptr<const PlateModel> model);
    const PlateModel* model() const { return m_model.get(); }
    const std::shared_ptr<const PlateModel>& shared() const { return m_model; }

    // The outlines at the age (Ma before present). Needs a model.
    const Reconstruction& at(double age);
    // The last reconstruction made, and how many were made so far.
    const Reconstruction& last() const { return m_reconstruction; }
    int count() const { return m_count; }

private:
    std::shared_ptr<const PlateModel> m_model;
    std::unique_ptr<PlateReconstructor> m_reconstructor;
    Reconstruction m_reconstruction;
    bool m_reconstructed = false;
    int m_count = 0;
};
