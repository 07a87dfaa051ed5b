#pragma once

#include <QSize>
#include <QtGlobal>

// The bounds every decoder of ours holds to, whatever a file claims. A header
// may declare any size; a picture beyond these bounds is refused before a
// byte of it is allocated.
//
// 4 Mpixels (2048 x 2048) is 16 MB at four bytes a pixel, and decodes in
// under a fifth of a second: far above any picture a data set shows in a
// 316 x 176 frame. No decoder takes more than 64 MB for one picture.
inline constexpr int MaxPictureSide = 32767;
inline constexpr qint64 MaxPicturePixels = qint64(4) * 1024 * 1024;
inline constexpr int MaxPictureMegabytes = 64;

// ImageMagick holds 8 bytes a pixel and its coders of the older formats read
// at half the speed of the others: half the pixels for them.
inline constexpr qint64 MaxMagickPicturePixels = MaxPicturePixels / 2;

// A JPEG picture is decoded at the size it is shown at (an eighth of its
// sides at the least), so a larger one costs little: photographs of this
// size are read, as long as the picture it is decoded to stays within the
// bound above.
inline constexpr qint64 MaxJpegPixels = qint64(48) * 1024 * 1024;

// A file is read whole before it is decoded; no picture of a data set comes
// near this size.
inline constexpr qint64 MaxPictureFileBytes = qint64(64) * 1024 * 1024;

// A progressive JPEG is decoded once per scan: a file of a few kilobytes may
// hold thousands of scans over a large picture. Encoders write about ten. A
// file with more scans than this, or whose scans together cover more pixels
// than this (each scan counted over the parts of the picture it holds: the
// ten scans of a colour photograph of 9 Mpixels cover some 63 M, and take a
// fifth of a second), is refused.
inline constexpr int MaxJpegScans = 64;
inline constexpr qint64 MaxJpegScanPixels = qint64(64) * 1024 * 1024;

// A decoder that reports its progress is stopped past this time: the last
// guard against a picture the other bounds let through.
inline constexpr int MaxPictureDecodeMilliseconds = 1000;

inline bool PictureSizeAcceptable(qint64 width, qint64 height, qint64 maxPixels = MaxPicturePixels)
{
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide
        && width * height <= maxPixels;
}
