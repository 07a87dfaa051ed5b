#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes the first picture of a TIFF file with libtiff, row by row where the
// file allows it (else strip by strip or tile by tile, each within the
// memory bound), turned into colours by libtiff's own conversions (every
// photometric kind, depth and compression it reads). A corrupt or truncated
// file, or one beyond PictureLimits.h, gives a null image.
Picture DecodeTiff(QIODevice& device, QSize shownWithin);
