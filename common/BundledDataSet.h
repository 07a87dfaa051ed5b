#pragma once

#include <QString>

// The bundled data set exists in French and in English. The French set is
// the data folder's own files (Donnees.ini, Echelle.ini, Quelmar.html...);
// the set of another language has the same file names in a folder named
// after the language, beside them (en/Donnees.ini, en/Echelle.ini,
// en/Quelmar.html...). Its files store their names from the data folder, as
// every stored name is ("en/Echelle.ini", "en/Images/cambrien_bio.png"), so
// both sets live in one data folder: one user's copy holds them both, and
// they share the plate model and the fossil finds.
//
// The set of a language is chosen by the language alone; a data set the user
// opens by its own name (another data folder, a ".cal" file) is read as it
// is, whatever its language.

// The language of the data folder's own files.
inline constexpr const char* BaseDataLanguage = "fr";

// The files of the bundled data set of one language, as full paths.
struct BundledDataSet {
    // The language of these files: the one asked for, or the base language
    // when the data folder holds no set in the language asked for.
    QString language;
    // The folder of these files, with its trailing separator: the data folder
    // itself, or its language folder.
    QString folder;
    QString catalogue; // Donnees.ini
    QString scale;     // Echelle.ini, the scale the viewer starts on
    QString events;    // Evenement.ini, the events the viewer starts on
    QString frieze;    // Echelle_geol.dat
    QString help;      // Quelmar.html
    QString dateHelp;  // AideDate.html
    QString credits;   // Credits.rtf
};

// The bundled data set of `language` (a code: "fr", "en", in any letter
// case) in `dataFolder` (with or without its trailing separator): the
// language folder's files when that folder holds its catalogue, otherwise
// the data folder's own files (a data folder made before the language came,
// or any other code, is read as it is).
BundledDataSet BundledDataSetOf(const QString& language, const QString& dataFolder);

// The file to show in `language` in place of `file` (a full path) when the
// language changes: a file of one language's bundled set becomes the file of
// the same name in the set of `language`, when that set has it
// ("<data>/Echelle.ini" <-> "<data>/en/Echelle.ini"); every other file (a
// user's own data set, a ".cal" file, a file of one set only) stays itself.
QString BundledFileInLanguage(const QString& file, const QString& language, const QString& dataFolder);
