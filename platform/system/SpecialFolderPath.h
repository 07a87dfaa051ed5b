#pragma once

#include <QString>

// Shell folder identifiers understood by SpecialFolderPath.
enum SpecialFolder { CSIDL_PERSONAL = 5 };

// The path of a folder of the user's desktop: for CSIDL_PERSONAL the
// documents folder. Empty when the folder is unknown.
QString SpecialFolderPath(int folder);
