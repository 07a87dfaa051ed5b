#pragma once

#include <QByteArray>

// Small PNG files written by libpng, for the decoder's tests: a 37 x 23
// picture (odd sizes, so that the interlaced passes end in part-filled
// blocks) whose samples change from pixel to pixel, in any colour type
// (PNG_COLOR_TYPE_*) and depth, each row stored under `filters`
// (PNG_FILTER_NONE ... PNG_FILTER_PAETH, or PNG_ALL_FILTERS for libpng's own
// choice per row). With `transparency`, a tRNS chunk: a few transparent
// palette entries, or the colour of the top-left pixel.
QByteArray PngFixture(int colourType, int depth, bool interlaced, int filters, bool transparency = false);

// A copy of a PNG file with the CRC of the chunk that starts at `at` (its
// length field) computed again, for files altered on purpose.
QByteArray WithChunkCrc(QByteArray png, int at);

// Where the first chunk of `kind` starts (its length field), -1 if none.
int PngChunkAt(const QByteArray& png, const char* kind);

// A chunk of `kind` holding `data`, with its length and CRC.
QByteArray PngChunk(const char* kind, const QByteArray& data);

// `bytes` as a zlib stream (the picture's data of a PNG file).
QByteArray Deflated(const QByteArray& bytes);
