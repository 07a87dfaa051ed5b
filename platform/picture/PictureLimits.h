#pragma once

#include <QtGlobal>

// The largest picture any decoder of ours will allocate. A header may claim
// any size; a picture beyond these bounds is refused before a byte of it is
// allocated. 64 Mpixels is 256 MB at four bytes a pixel, far above any
// picture a data set shows in a 316 x 176 frame.
inline constexpr int MaxPictureSide = 32767;
inline constexpr qint64 MaxPicturePixels = qint64(64) * 1024 * 1024;
inline constexpr int MaxPictureMegabytes = 256;

inline bool PictureSizeAcceptable(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide
        && width * height <= MaxPicturePixels;
}
