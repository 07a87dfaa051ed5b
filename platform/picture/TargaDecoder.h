#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes a Truevision Targa picture (".tga", ".vst", ".vda", ".icb", ".win"):
// colour-mapped (8 or 16-bit indices into a palette of 15, 16, 24 or 32-bit
// entries), true colour (15, 16, 24 or 32 bits, with the alpha the header
// declares) or grey (8 bits), each uncompressed or run-length encoded, in
// any of the four corner orders, row by row at the size shown. A file of
// another kind, truncated, corrupt, or beyond PictureLimits.h gives a null
// image.
Picture DecodeTarga(QIODevice& device, QSize shownWithin);
