#pragma once

#include "platform/picture/Picture.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>

// Loads the pictures named in data files, at the size they are shown at. The
// decoder is chosen by the file's extension alone, in any letter case: the
// JPEG family goes to libjpeg, png to libpng, gif to giflib, tif and tiff to
// libtiff, ico to Qt's reader; bitmaps, portable maps, metafiles (emf), Paint
// Shop Pro, Autodesk Animator and Wavefront RLA pictures have decoders of our
// own; fax pages, Photo CD pictures, Windows metafiles and the formats of
// older paint and imaging programs go to ImageMagick, each through one named
// coder; an EPS file shows its TIFF or metafile preview. A file whose content
// does not match its extension is not read, nor is one that ends too early.

// The accepted extensions, lower case, without the dot, in a fixed order
// (for file dialog filters).
QStringList PictureExtensions();

// Whether a file name ends in one of the accepted extensions.
bool IsPictureFileName(const QString& fileName);


// The picture of the file. With a valid `shownWithin` (the largest size it
// will be shown at), it is decoded, or reduced, to the size it is shown at
// there, keeping its proportions; NaturalSize still tells the picture's own
// size. The image is null when the file is missing or unreadable, its
// extension is not accepted, its data are corrupt or truncated, or it goes
// past the bounds of PictureLimits.h. A large picture is never refused for
// its size alone, up to those bounds; without a valid `shownWithin`, the
// picture comes back at its own size brought within MaxShownPixels. Once
// `stop` (if given) is set, the file's reads fail, as if it ended there: the
// decoding ends early, refused.
Picture LoadPicture(const QString& fileName, QSize shownWithin = QSize(), const std::atomic<bool>* stop = nullptr);

// The same from the file's bytes and its extension (without the dot, in any
// letter case).
Picture DecodePicture(const QByteArray& data, const QString& extension, QSize shownWithin = QSize());
