#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes the first picture of a GIF file with giflib, row by row, on its
// logical screen (the picture's size; what the first picture leaves of it is
// transparent). A corrupt or truncated file, or one beyond PictureLimits.h,
// gives a null image.
Picture DecodeGif(QIODevice& device, QSize shownWithin);
