#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes a Wavefront RLA picture, or its extension the Rich Pixel Format
// (".rpf", the same layout with more channels after the ones shown): 8-bit
// red, green and blue channels, or one grey channel, and an optional matte
// channel, each row run-length encoded. A file of another kind, truncated,
// with other channel depths, or beyond PictureLimits.h gives a null image. Rows are read as the size shown asks for them.
Picture DecodeWavefrontRla(QIODevice& device, QSize shownWithin);
