#pragma once

#include <QString>

// The folder of the running program file, with its trailing separator. Every
// data file is looked up there.
QString ProgramFolder();

// The full path of a name stored in a data file: the program folder followed
// by the stored text, nothing else (a stored absolute path is therefore not
// found). So that data sets written on Windows still work here, a "\" is read
// as a folder separator, and a name that does not exist as written is looked
// up again without regard to letter case, one component at a time. When no
// such file exists the plain joined path is returned.
QString FullDataPath(const QString& programFolder, const QString& storedName);
