#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes a PC Paintbrush picture (".pcx", ".pcc", ".scr"): one to four
// planes of 1, 2, 4 or 8 bits (black and white, the header's 16 colours, the
// 256-colour palette at the end of the file, or red, green, blue and alpha
// planes), run-length encoded or not, row by row at the size shown. A file
// of another kind, truncated, corrupt, or beyond PictureLimits.h gives a null
// image.
Picture DecodePcx(QIODevice& device, QSize shownWithin);
