#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QList>
#include <QRgb>
#include <QSize>

class PictureInput;
class ReducedPicture;

// Windows device-independent bitmaps: the ".bmp", ".dib" and ".rle" files,
// and the bitmaps inside metafiles. From Microsoft's open "[MS-WMF]" and
// "[MS-EMF]" format documents (BITMAPCOREHEADER, BITMAPINFOHEADER and its
// later versions): 1, 4 and 8 bits a pixel with a palette, 8-bit run-length
// compression (4-bit too), 16 and 32 bits with or without colour masks,
// 24 bits; rows bottom up unless the height is negative.
struct DibHeader {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    int compression = 0;
    quint32 masks[4] = {}; // red, green, blue, alpha
    QList<QRgb> palette;
};

// The header, colour masks and palette that begin at the input's position,
// within `available` bytes; false for a header of another kind or size.
bool ReadDibHeader(PictureInput& in, qint64 available, DibHeader& header);

// The pixels at `bitsAt`, `bitsBytes` long, given to `out` (of the bitmap's
// size) row by row; false when they are cut short or corrupt.
bool DecodeDibPixels(PictureInput& in, const DibHeader& header, qint64 bitsAt, qint64 bitsBytes,
                     ReducedPicture& out);

// Whether the bitmap's pixels carry transparency.
bool DibHasAlpha(const DibHeader& header);

// A bitmap file: the 14-byte file header, then the bitmap.
Picture DecodeBmp(QIODevice& device, QSize shownWithin);
