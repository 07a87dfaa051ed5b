#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes an SGI picture (".sgi", ".rgb", ".rgba", ".bw"): grey, grey and
// alpha, colour, or colour and alpha, 8 or 16 bits a channel, verbatim or
// run-length encoded, row by row at the size shown (only the rows shown are
// read). A file of another kind, truncated (any row its tables point past the
// end), corrupt, or beyond PictureLimits.h gives a null image.
Picture DecodeSgi(QIODevice& device, QSize shownWithin);
