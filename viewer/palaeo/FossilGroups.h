#pragma once

#include "viewer/palaeo/FossilFinds.h"

#include <QCoreApplication>
#include <QString>
#include <array>

// The groups of fossil finds of the data set, each a file of the folder
// "Fossiles" of the program folder, with the name of its layer on the globe.
struct FossilGroup {
    const char* fileName;  // relative to the program folder
    const char* layerName; // French, shown in the language in use
};

inline constexpr std::array<FossilGroup, 4> FossilGroups = {{
    {"Fossiles/Dinosaures.fos", QT_TRANSLATE_NOOP("MarkLayer", "Dinosaures et oiseaux")},
    {"Fossiles/Trilobites.fos", QT_TRANSLATE_NOOP("MarkLayer", "Trilobites")},
    {"Fossiles/Ammonites.fos", QT_TRANSLATE_NOOP("MarkLayer", "Ammonites")},
    {"Fossiles/Mammiferes.fos", QT_TRANSLATE_NOOP("MarkLayer", "Mammifères")},
}};

// Reads the finds of every group from the program folder, in the order of
// FossilGroups. Raises PalaeoError naming the first file that cannot be read.
std::array<FossilFinds, FossilGroups.size()> LoadFossilGroups(const QString& programFolder);
