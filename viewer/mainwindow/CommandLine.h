#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// What the first command-line argument asks of the main window; the other
// arguments are ignored.
//
// A personal event file (a name ending in ".cal", in any letter case) is
// only that: the program starts in personal mode with its events. Its first
// character chooses no rendering mode (a file "0mes.cal" keeps the 3D view),
// so the display decides as without an argument, and it is no configuration
// and no "DEBUG". A file manager hands such a file over as a full path; a
// name typed in a shell is relative to the current folder.
struct CommandLine {
    bool hasArgument = false; // an argument for the window: mode, configuration, debug
    QChar viewMode;          // the argument's first character (null when it is empty or a file)
    QString configFileName;  // the configuration file the argument names
    bool debugMode = false;  // the argument is "DEBUG", in any letter case
    QString personalFileName; // the full path of a ".cal" argument
};

// A configuration argument (a name ending in ".cfg", in any letter case) is
// a file, like a ".cal": it chooses no rendering mode and is no "DEBUG". It is
// looked for in the program folder, then as a path from the current folder;
// a name found in neither stays the program folder's (and is said missing
// when applied).
QString ConfigurationArgumentFile(const QString& argument, const QString& programFolder, const QString& currentFolder);

// currentFolder is the folder a relative ".cal" or ".cfg" name is taken from.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& programFolder,
                             const QString& currentFolder = QString());

// The text of "--help": what the first argument may be, and `dataFolders`,
// the French text saying where the data files are read.
QString QuelmarUsage(const QString& command, const QString& dataFolders);

// The drawing surface's bits per pixel for a display depth: a 24-bit X11
// visual stores 32 bits per pixel.
int BitsPerPixel(int depth);

// Without an argument, a display that is not true colour gets the plain
// rendering mode "1".
bool NeedsPlainRendering(int bitsPerPixel);
