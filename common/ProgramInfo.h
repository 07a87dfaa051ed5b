#pragma once

#include "common/Language.h"

#include <QString>

#include <functional>
#include <optional>

struct DataFolders;

// What both programs answer on their command line without opening a window:
// "--help" and "--version" as the first argument. Any other first argument,
// even one that starts with "--", is the program's own.
enum class InfoOption { None, Help, Version };

InfoOption InfoOptionOf(int argc, const char* const* argv);

// The version of the programs, as the build numbers it.
QString ProgramVersion();

// "<name> <version>", the copyright and the licence, in the language in use.
QString VersionText(const QString& programName);

// Where the data files are read, in the language in use, for the help texts: the program
// folder, the data folder, and the user's copy when one may be made.
QString DataFolderText(const QString& programFolder, const DataFolders& folders);

// Writes the text on the standard output, UTF-8, with a final line break.
void PrintInfo(const QString& text);

// Answers "--help" or "--version" when the first argument asks for one, on
// the standard output and without a display, in the language chosen (the
// option --lang already taken out of argv, then the saved choice and the
// system's); an invalid --lang is told on the error output. Gives the exit
// code when the program ends there, nothing when it goes on. `usage` writes
// the help text from the name the program was started by and the data
// folders (DataFolderText); `catalogue` names the program's translations.
std::optional<int> AnswerInfoOption(int& argc, char** argv, const QString& programName, const QString& catalogue,
                                    const LanguageOption& language,
                                    const std::function<QString(const QString& command, const QString& dataFolders)>& usage);
