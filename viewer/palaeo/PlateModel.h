#pragma once

#include "viewer/palaeo/PlateFeatures.h"
#include "viewer/palaeo/RotationModel.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The plate model file of the program folder lists the models, one section
// each, in the order they are offered: a section with an outline file
// ("Contours", a shapefile ".shp" or a GPML file ".gpml" or ".gpmlz") is a
// model. Its rotation files are every key whose name starts with "Rotations",
// in file order, read as one model; "Nom" is the name written on the maps,
// "AgeMax" the oldest age the model is meant for (Ma), "Repere" its reference
// frame, "Polygones" its static polygons (the plate of any place today), if
// it has them. Paths are relative to the program folder. Another model in
// the same formats is plugged in by adding a section.
inline constexpr const char* PlateModelFileName = "Plaques.ini";

// One model as the plate model file lists it, before its files are read.
struct PlateModelEntry {
    QString id;   // its section's name
    QString name; // "Nom"
    std::optional<double> oldestAge; // "AgeMax"
    QString frame;
    QStringList rotationFiles; // full paths
    QString featureFile;       // full path
    QString staticPolygonFile; // full path; empty when the model has none
};

struct PlateModel {
    QString id;
    QString name;
    // Before this age (Ma) the model says nothing trustworthy. Without
    // "AgeMax", the oldest age given relative to the reference plate.
    double oldestAge = 0.0;
    QString frame;
    QStringList rotationFiles;
    QString featureFile;
    QString staticPolygonFile;
    RotationModel rotations;
    FeatureSet features;
};

// "Merdith et al. 2021 (0–1000 Ma), repère paléomagnétique": the name, the
// span when it is known, the frame when it is given.
QString PlateModelTitle(const QString& name, std::optional<double> oldestAge, const QString& frame);
inline QString PlateModelTitle(const PlateModelEntry& e) { return PlateModelTitle(e.name, e.oldestAge, e.frame); }
inline QString PlateModelTitle(const PlateModel& m) { return PlateModelTitle(m.name, m.oldestAge, m.frame); }
// An age as the texts of the window write it: "410", "1000", "2,5".
QString AgeText(double age);

// Reads the plate model file of the folder: its models, in file order.
// Raises PalaeoError with a French text naming the file and the section at
// fault when it is missing, lists no model, or a model lacks a file.
std::vector<PlateModelEntry> ReadPlateModelList(const QString& programFolder);

// Reads every file of a model. Raises PalaeoError with a French text naming
// the file (and line or record) at fault. Touches nothing but the model's
// files: it may run on any thread.
PlateModel LoadPlateModel(const PlateModelEntry& entry);
// The first model of the folder's plate model file, read.
PlateModel LoadPlateModel(const QString& programFolder);

// A model read, or the French text of why it could not be.
struct LoadedPlateModel {
    QString id;
    std::shared_ptr<const PlateModel> model;
    QString error;
};
// Reads a model, the failure caught: for a reading on another thread.
LoadedPlateModel TryLoadPlateModel(const PlateModelEntry& entry);

// The outlines of a file in any of the formats a model may use, by its
// extension: a shapefile (".shp") or GPML (".gpml", ".gpmlz"), ready to draw:
// points added along long edges, the edges shared by two pieces found.
FeatureSet ReadOutlineFile(const QString& path);
