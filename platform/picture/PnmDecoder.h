#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes the portable bitmap, grey map and pixel map formats (".pbm",
// ".pgm", ".ppm": P1 to P6, as text or as bytes, any maximum value up to
// 65535) row by row. A file of another kind than the extension says, a
// truncated or corrupt one, or one beyond PictureLimits.h gives a null image.
// `kind` is 1 for bitmaps, 2 for grey maps, 3 for pixel maps.
Picture DecodePnm(QIODevice& device, int kind, QSize shownWithin);
