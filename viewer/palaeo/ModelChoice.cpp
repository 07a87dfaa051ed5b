/*
 * Keeps the id of the user's last plate model under one preference key, and picks a model from a
 * list: the first to show, or another one that reaches a given age.
 */
#include "viewer/palaeo/ModelChoice.h"

#include "viewer/palaeo/UserPreferences.h"

namespace {

const QString ChoiceKey = QStringLiteral("Paleogeographie/Modele");

} // namespace

QString SavedPlateModelChoice()
{
    return UserPreferences().value(ChoiceKey).toString();
}

void SavePlateModelChoice(const QString& id)
{
    UserPreferences().setValue(ChoiceKey, id);
}

size_t FirstPlateModel(const std::vector<PlateModelEntry>& models, const QString& saved)
{
    // The id is matched in any case, and an empty saved id matches no model.
    for (size_t i = 0; i < models.size(); ++i)
        if (!saved.isEmpty() && models[i].id.compare(saved, Qt::CaseInsensitive) == 0)
            return i;
    size_t furthest = 0;
    // A model without an oldest age counts as 0, and the strict comparison keeps the first of
    // equals: ages 200, unknown, 200 give index 0.
    for (size_t i = 1; i < models.size(); ++i)
        if (models[i].oldestAge.value_or(0.0) > models[furthest].oldestAge.value_or(0.0))
            furthest = i;
    return furthest;
}

const PlateModelEntry* ModelReaching(const std::vector<PlateModelEntry>& models, double age, const QString& except)
{
    for (const PlateModelEntry& m : models)
        if (m.id != except && m.oldestAge && *m.oldestAge >= age)
            return &m;
    return nullptr;
}
