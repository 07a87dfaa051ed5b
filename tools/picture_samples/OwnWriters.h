#pragma once

#include <QByteArray>
#include <QImage>

// Small writers for the sample files of formats no library here writes. Each
// writes a picture of at most 256 colours (the indices of `image`, an
// Indexed8 picture) unless said otherwise.

// A Windows bitmap with 8-bit run-length encoding.
QByteArray WriteRle8Bmp(const QImage& image);
// A Dr. Halo CUT picture (without its palette file: read as grey levels).
QByteArray WriteHaloCut(const QImage& image);
// A Wavefront RLA picture of three 8-bit channels from a colour picture.
QByteArray WriteWavefrontRla(const QImage& image);
// A placeable Windows metafile that paints each run of one colour of a colour
// picture as a rectangle, one metafile unit a pixel.
QByteArray WriteMetafile(const QImage& image);
// An original Autodesk Animator picture.
QByteArray WriteAnimatorPicture(const QImage& image);
// An EPS file with the binary header, a short PostScript program and the
// given TIFF or metafile preview.
QByteArray WriteEpsWithPreview(const QByteArray& preview, bool tiff);
// A Windows enhanced metafile of a colour picture: its left half a polygon
// filled with the left half's colour, its right half a bitmap of the right
// half stretched over it, one device pixel a pixel.
QByteArray WriteEnhancedMetafile(const QImage& image);
// A Paint Shop Pro picture (file version 5) of one raster layer of a colour
// picture, its channels LZ77 or run-length compressed.
QByteArray WritePaintShopPro(const QImage& image, bool runLength);
// An Animator Pro picture.
QByteArray WriteAnimatorProPicture(const QImage& image);
// An Animator Pro cel: one FLC frame of byte runs, with its palette.
QByteArray WriteAnimatorProCel(const QImage& image);
// A true-colour Targa picture of a colour picture, bottom row first (the
// format's own order, which ImageMagick does not write), raw or run-length
// encoded.
QByteArray WriteTarga(const QImage& image, bool runLength);
