#pragma once

#include <QString>

// The name under which a chosen file is stored in a data file: its path
// relative to the program folder, written with Windows separators ("..\" for
// each folder to go up, "Images\" for a folder to go down) so that the data
// sets stay readable by the Windows programs; the programs here read both
// separators. Both arguments are absolute, cleaned paths with "/" separators;
// `programFolder` may end with "/". A file on another drive than the program
// folder keeps its full path.
QString RelativeDataPath(const QString& programFolder, const QString& filePath);
