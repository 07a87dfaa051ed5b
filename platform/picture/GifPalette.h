#pragma once

#include <QImage>
#include <QRgb>
#include <vector>

// A picture brought down to the 256 colours a GIF frame holds: the palette
// and dithering from libimagequant.
struct IndexedPicture {
    std::vector<QRgb> palette;          // at most 256 colours
    std::vector<unsigned char> pixels;  // one palette index per pixel, row by row
    int width = 0, height = 0;
};

// `speed` is libimagequant's, 1 (best) to 10 (fastest). False when the
// picture is empty or the library fails.
bool QuantizeToPalette(const QImage& picture, IndexedPicture& out, int speed = 3);

// The smallest power of two, from 2, that holds the palette: the size of a
// GIF colour map.
int GifColourMapSize(const IndexedPicture& picture);
