#pragma once

#include <array>

// Key names of the data files. Section and key names are compared without
// regard to letter case, so these spellings are the ones written, not the only
// ones read.

// The twelve keys of a scale file, in the order of the scale table's columns 1..12.
inline constexpr std::array<const char*, 12> ScaleKeys = {
    "eon", "ere", "systeme", "serie", "etage", "couleur",
    "labelbio", "imagebio", "lienbio", "labelpaleo", "imagepaleo", "lienpaleo",
};

// The first five scale keys: the lines of the period text.
inline constexpr std::array<const char*, 5> PeriodTextKeys = {
    "eon", "ere", "systeme", "serie", "etage",
};

// Columns of the scale table (column 0 is the start date).
enum ScaleColumn : int {
    ColDate = 0,
    ColEon = 1,
    ColEre = 2,
    ColSysteme = 3,
    ColSerie = 4,
    ColEtage = 5,
    ColCouleur = 6,
    ColLabelBio = 7,
    ColImageBio = 8,
    ColLienBio = 9,
    ColLabelPaleo = 10,
    ColImagePaleo = 11,
    ColLienPaleo = 12,
    ScaleColumnCount = 13,
};

// The key of an event's text.
inline constexpr const char* EventKey = "Evenement";
// The keys of a place today, decimal degrees (see PlaceText.h): optional in
// an event's section (without both the event has no place), and a city's
// place in the file of cities.
inline constexpr const char* PlaceLatitudeKey = "Latitude";
inline constexpr const char* PlaceLongitudeKey = "Longitude";

// Columns of an event file as a table: the section's date, its text, then
// its place.
enum EventColumn : int {
    ColEventDate = 0,
    ColEventText = 1,
    ColEventLatitude = 2,
    ColEventLongitude = 3,
    EventColumnCount = 4,
};

// The keys of a catalogue section.
inline constexpr const char* CatalogueScaleKey = "Echelle";
inline constexpr const char* CatalogueEventKey = "Evenement";

// Columns of the catalogue as a table: the data set's name (its section),
// then its scale file and its event file.
enum CatalogueColumn : int {
    ColDataSetName = 0,
    ColCatalogueScale = 1,
    ColCatalogueEvent = 2,
    CatalogueColumnCount = 3,
};

// Standard file names in the program folder.
inline constexpr const char* CatalogueFileName = "Donnees.ini";
inline constexpr const char* DefaultScaleFileName = "Echelle.ini";
inline constexpr const char* DefaultEventFileName = "Evenement.ini";
inline constexpr const char* FriezeFileName = "Echelle_geol.dat";
inline constexpr const char* HelpFileName = "Quelmar.html";
inline constexpr const char* DateHelpFileName = "AideDate.html";
inline constexpr const char* CreditsFileName = "Credits.rtf";

// Files of the installation, which stay in the program folder and are never
// part of a user's copy of the data set (see DataFolder.h): the unlock
// password, and the installation's settings (the default unlock password).
inline constexpr const char* PasswordFileName = "MotDePasse.ini";
inline constexpr const char* InstallationSettingsFileName = "Installation.ini";
