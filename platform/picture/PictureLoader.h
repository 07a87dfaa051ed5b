#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Loads the pictures named in data files. The decoder is chosen by the file's
// extension alone, in any letter case: the JPEG family goes to libjpeg; png,
// gif, bmp, dib, rle, ico, tif, tiff, ppm, pgm and pbm to Qt's readers; the
// formats of older paint and imaging programs to ImageMagick, each through
// one named coder; an EPS file shows its TIFF or metafile preview; Autodesk
// Animator and Wavefront RLA pictures have decoders of their own. A file whose content does
// not match its extension is not read, nor is one that ends too early.

// The accepted extensions, lower case, without the dot, in a fixed order
// (for file dialog filters).
QStringList PictureExtensions();

// Whether a file name ends in one of the accepted extensions.
bool IsPictureFileName(const QString& fileName);

struct Picture {
    QImage Image;      // null when the file is refused
    QSize NaturalSize; // the picture's own size, whatever size Image has
};

// The picture of the file. With a valid `shownWithin` (the largest size it
// will be shown at), it is decoded, or reduced, to the size it is shown at
// there, keeping its proportions; NaturalSize still tells the picture's own
// size. The image is null when the file is missing or unreadable, its
// extension is not accepted, its data are corrupt or truncated, or it goes
// past the bounds of PictureLimits.h.
Picture LoadPicture(const QString& fileName, QSize shownWithin = QSize());

// The same from the file's bytes and its extension (without the dot, in any
// letter case).
Picture DecodePicture(const QByteArray& data, const QString& extension, QSize shownWithin = QSize());
