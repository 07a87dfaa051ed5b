#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// What the first command-line argument asks of the main window; the other
// arguments are ignored.
struct CommandLine {
    bool hasArgument = false;
    QChar viewMode;          // the argument's first character (null when it is empty)
    QString configFileName;  // program folder + the argument, when it names a ".cfg"
    bool debugMode = false;  // the argument is "DEBUG", in any letter case
};

CommandLine ParseCommandLine(const QStringList& arguments, const QString& programFolder);

// The text of "--help": what the first argument may be, and `dataFolders`,
// the French text saying where the data files are read.
QString QuelmarUsage(const QString& command, const QString& dataFolders);

// The drawing surface's bits per pixel for a display depth: a 24-bit X11
// visual stores 32 bits per pixel.
int BitsPerPixel(int depth);

// Without an argument, a display that is not true colour gets the plain
// rendering mode "1".
bool NeedsPlainRendering(int bitsPerPixel);
