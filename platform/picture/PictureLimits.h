#pragma once

#include <QSize>
#include <QtGlobal>

// The bounds every decoder holds to, whatever a file claims. A header may
// declare any size; a picture beyond these bounds is refused before a byte of
// it is allocated.
//
// A picture is decoded at the size it is shown at: its rows are read one
// after another and brought down to that size as they come (ReducedPicture),
// so its memory follows the size shown, not its own size, and its time
// mostly the bytes of its file. Any photograph of an ordinary camera (12 to
// 100 Mpixels) is read; no picture takes more than 64 MB.
inline constexpr int MaxPictureSide = 65535;
inline constexpr qint64 MaxPicturePixels = qint64(128) * 1024 * 1024;
inline constexpr int MaxPictureMegabytes = 64;

// The largest picture a decoder hands back: a picture asked for at its own
// size, or within a larger frame than this, comes back reduced to it.
inline constexpr qint64 MaxShownPixels = qint64(4) * 1024 * 1024;

// Pictures read whole by a library before they are reduced (icons through
// the toolkit; fax pages, Photo CD pictures, Windows metafiles and Dr. Halo
// pictures through ImageMagick, which holds 8 bytes a pixel): 2048 x 2048, or
// an A4 fax page of fine resolution (1728 x 2287), within 48 MB.
inline constexpr qint64 MaxWholePicturePixels = qint64(4) * 1024 * 1024;

// A progressive JPEG is decoded once per scan: a file of a few kilobytes may
// hold thousands of scans over a large picture. Encoders write about ten.
// Past this many scans, or once the scans read cover this many pixels (each
// scan counted over the parts of the picture it holds: the ten scans of a
// colour photograph of 9 Mpixels cover some 63 M), the picture is shown as
// the scans read so far give it.
inline constexpr int MaxJpegScans = 64;
inline constexpr qint64 MaxJpegScanPixels = qint64(1024) * 1024 * 1024;

// A decoder that reports its progress is stopped past this time: the last
// guard against a picture the other bounds let through.
inline constexpr int MaxPictureDecodeMilliseconds = 1000;

inline bool PictureSizeAcceptable(qint64 width, qint64 height, qint64 maxPixels = MaxPicturePixels)
{
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide
        && width * height <= maxPixels;
}
