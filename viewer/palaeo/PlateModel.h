#pragma once

#include "viewer/palaeo/PlateFeatures.h"
#include "viewer/palaeo/RotationModel.h"

#include <QString>
#include <QStringList>

// The plate model file of the program folder: the section [Modele] names the
// model's rotation files (every key whose name starts with "Rotations", in
// file order, read as one model), its outline shapefile ("Contours"), the name
// written on the maps ("Nom") and the oldest age the model is meant for
// ("AgeMax", Ma). Paths are relative to the program folder. Another model in
// the same formats is plugged in by editing this file.
inline constexpr const char* PlateModelFileName = "Plaques.ini";

struct PlateModel {
    QString name;
    // Before this age (Ma) the model says nothing trustworthy. Without
    // "AgeMax", the oldest age given relative to the reference plate.
    double oldestAge = 0.0;
    QStringList rotationFiles; // full paths
    QString featureFile;       // full path
    RotationModel rotations;
    FeatureSet features;
};

// Reads the plate model file of the folder and every file it names. Raises
// PalaeoError with a French text naming the file (and line or record) at fault.
PlateModel LoadPlateModel(const QString& programFolder);
