#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Loads the pictures named in data files. The decoder is chosen by the file's
// extension alone, in any letter case: the JPEG family goes to libjpeg, the
// others to Qt's image readers. A file whose content does not match its
// extension is not read.

// The accepted extensions, lower case, without the dot, in a fixed order
// (for file dialog filters).
QStringList PictureExtensions();

// Whether a file name ends in one of the accepted extensions.
bool IsPictureFileName(const QString& fileName);

// The picture of the file, or a null image when the file is missing or
// unreadable, its extension is not accepted, its data are corrupt, or it
// claims a size beyond PictureLimits.h (refused before allocating it).
QImage LoadPicture(const QString& fileName);
