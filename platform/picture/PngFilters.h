#pragma once

#include <QtGlobal>

#include <cstddef>

// The five filters a PNG picture's rows are stored under (none, sub, up,
// average, Paeth), undone in place on one row of `bytes` bytes.
// `above` is the row above once undone, zeros for the first row of a picture
// or of an interlaced pass. `pixelBytes` is the bytes of a whole pixel, 1 to
// 8 (1 for pixels under a byte). False for a filter that does not exist.
bool UnfilterPngRow(int filter, uchar* row, const uchar* above, size_t bytes, int pixelBytes);
