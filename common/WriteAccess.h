#pragma once

#include <QString>

// Whether the running user may replace the file `path` names with a new one
// written beside it: the system lets this user write the file and make files
// in its folder (owner, group and other bits, access lists, read-only mounts
// all count), and neither is marked read-only by its owner's write bit, which
// a program run by the administrator respects too. A file or folder that
// does not exist forbids nothing; anything but a regular file in the file's
// place (a folder, a pipe, a device) forbids it.
bool MayReplaceFile(const QString& path);
