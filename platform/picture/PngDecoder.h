#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes a PNG file row by row (each pass of an interlaced one) into the
// picture at the size it is shown at. Every colour type and depth;
// transparency kept. A corrupt or truncated file, or one beyond
// PictureLimits.h, gives a null image.
Picture DecodePng(QIODevice& device, QSize shownWithin);
