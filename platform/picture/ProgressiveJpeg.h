#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes a progressive JPEG (Huffman coded, 8-bit samples, one to four
// components) at a reduced scale k/8 (k = 1, 2, 4 or 8) without holding the
// whole picture's coefficients, as libjpeg must: of each 8 x 8 block it keeps
// the k x k lowest frequencies the scale needs, and one bit for each of the
// 64 telling whether it is nonzero, which the refining scans need to be read.
// The decoding of the entropy-coded scans follows the JPEG standard (ITU-T
// T.81, annex G); the scans are read up to the bounds of PictureLimits.h and
// the picture shown as they give it. For the progressive files whose whole
// coefficients would pass the memory bound. A file cut short or corrupt, or
// beyond PictureLimits.h, gives a null image.
//
// The scans whose coefficients the scale does not keep (those of the higher
// frequencies, at an eighth) are passed over unread; `DecodeAll` reads them
// all, for a check that the picture is the same.
enum class ProgressiveScans { SkipUnused, DecodeAll };
Picture DecodeLargeProgressiveJpeg(QIODevice& device, QSize shownWithin,
                                   ProgressiveScans scans = ProgressiveScans::SkipUnused);
