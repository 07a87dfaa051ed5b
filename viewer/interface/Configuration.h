#pragma once

#include "viewer/interface/InterfaceSwitches.h"

#include <QString>

// Interface configuration files (".cfg"): one INI section "Interface" with a
// key per switch, "1" shown and "0" hidden.

inline constexpr const char* ConfigurationSection = "Interface";

// The key of a switch in the file.
const char* ConfigurationKey(InterfaceSwitch s);

// The switches a file asks for. Each key is read as an integer text: non-zero
// is shown, 0 hidden; a value that is not an integer, an empty one, a missing
// key, section or file all mean shown. Other sections and keys are ignored.
// A file refused for what it is (not a regular file, or too large) is not
// read: `refusal` then holds the French text that says so.
InterfaceSwitches ReadConfiguration(const QString& fileName, QString* refusal = nullptr);

// Writes the eight keys, in their order, as "1" or "0", into the "Interface"
// section of the file, created when missing; every other line of an existing
// file is kept. The file is replaced in one piece: on failure IniWriteError is
// raised ("Impossible d'écrire dans <file>") and the old file stays whole.
void WriteConfiguration(const QString& fileName, const InterfaceSwitches& switches);

// The main window's caption while no configuration is named in it.
inline constexpr const char* InterfaceCaption = "Quelmar v beta 0.3.2.0";

// The main window's caption naming the configuration file in effect: its name
// without folder and without its last four characters (the ".cfg").
QString ConfigurationCaption(const QString& fileName);
