#pragma once

#include "viewer/palaeo/PlateModel.h"

#include <QString>
#include <vector>

// The plate model the user chose last, kept between runs as a preference of
// the user (its section name in the plate model file); empty when none was.
QString SavedPlateModelChoice();
void SavePlateModelChoice(const QString& id);

// The model shown first: the one chosen last if it is still listed, else the
// one that reaches furthest back (the first of them in the file). The list
// must not be empty.
size_t FirstPlateModel(const std::vector<PlateModelEntry>& models, const QString& saved);

// The first model of the list, other than `except`, that reaches back to
// `age` (Ma); none when no model does (or says how far it does).
const PlateModelEntry* ModelReaching(const std::vector<PlateModelEntry>& models, double age, const QString& except);
