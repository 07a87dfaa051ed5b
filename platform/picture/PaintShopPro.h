#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes a Paint Shop Pro picture (".psp", file versions 3 and later) from
// Jasc's published "PSP File Format Specification": its raster layers, each
// channel uncompressed, run-length or LZ77 (zlib) compressed, 1 to 8 bits a
// pixel with a palette or grey, 24 or 48 bits in colour, with their
// transparency, laid one over the other as the program shows them (normal
// blending, each layer's opacity, hidden layers left out). Vector and
// adjustment layers are not drawn. Each layer is read channel by channel,
// row by row, at the size shown. A file of another kind, truncated, corrupt,
// or beyond PictureLimits.h gives a null image.
Picture DecodePaintShopPro(QIODevice& device, QSize shownWithin);
