#pragma once

#include "viewer/palaeo/FossilFinds.h"

#include <QString>
#include <array>

// The groups of fossil finds of the data set, each a file of the folder
// "Fossiles" of the program folder, with the name of its layer on the globe.
struct FossilGroup {
    const char* fileName;  // relative to the program folder
    const char* layerName; // French, as the window shows it
};

inline constexpr std::array<FossilGroup, 4> FossilGroups = {{
    {"Fossiles/Dinosaures.fos", "Dinosaures et oiseaux"},
    {"Fossiles/Trilobites.fos", "Trilobites"},
    {"Fossiles/Ammonites.fos", "Ammonites"},
    {"Fossiles/Mammiferes.fos", "Mammifères"},
}};

// Reads the finds of every group from the program folder, in the order of
// FossilGroups. Raises PalaeoError naming the first file that cannot be read.
std::array<FossilFinds, FossilGroups.size()> LoadFossilGroups(const QString& programFolder);
