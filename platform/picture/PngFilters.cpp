#include "platform/picture/PngFilters.h"

#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Sub, average and Paeth add to each byte one computed from the byte a whole
// pixel to its left, once that one is undone: a chain through the row. The
// left pixel is kept in local variables, one per byte of a pixel, so that the
// chain runs in registers rather than through each byte just stored; with
// the pixel's size known at compile time the loop over its bytes unrolls.
// These filters cost as much as the inflating of a large picture otherwise.

namespace {

enum Filter { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

template <int PixelBytes> void sub(uchar* row, size_t bytes)
{
    uchar left[PixelBytes] = {};
    for (size_t i = 0; i < bytes; i += PixelBytes) {
#pragma GCC unroll 8
        for (int k = 0; k < PixelBytes; ++k)
            left[k] = row[i + k] = uchar(row[i + k] + left[k]);
    }
}

void up(uchar* row, const uchar* above, size_t bytes)
{
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= bytes; i += 16) {
        const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), sum);
    }
#endif
    for (; i < bytes; ++i)
        row[i] = uchar(row[i] + above[i]);
}

template <int PixelBytes> void average(uchar* row, const uchar* above, size_t bytes)
{
    unsigned left[PixelBytes] = {};
    for (size_t i = 0; i < bytes; i += PixelBytes) {
#pragma GCC unroll 8
        for (int k = 0; k < PixelBytes; ++k)
            left[k] = row[i + k] = uchar(row[i + k] + ((left[k] + above[i + k]) >> 1));
    }
}

// Of left, above and above-left, the one nearest to left + above - above-left;
// ties go to left, then above.
inline int paethPredictor(int left, int above, int aboveLeft)
{
    const int toLeft = std::abs(above - aboveLeft), toAbove = std::abs(left - aboveLeft),
              toAboveLeft = std::abs(left + above - 2 * aboveLeft);
    const int nearer = toAbove <= toAboveLeft ? above : aboveLeft;
    return (toLeft <= toAbove) & (toLeft <= toAboveLeft) ? left : nearer;
}

template <int PixelBytes> void paeth(uchar* row, const uchar* above, size_t bytes)
{
    int left[PixelBytes] = {}, aboveLeft[PixelBytes] = {};
    for (size_t i = 0; i < bytes; i += PixelBytes) {
#pragma GCC unroll 8
        for (int k = 0; k < PixelBytes; ++k) {
            const int a = above[i + k];
            left[k] = row[i + k] = uchar(row[i + k] + paethPredictor(left[k], a, aboveLeft[k]));
            aboveLeft[k] = a;
        }
    }
}

template <int PixelBytes> bool unfilter(int filter, uchar* row, const uchar* above, size_t bytes)
{
    switch (filter) {
    case None:
        return true;
    case Sub:
        sub<PixelBytes>(row, bytes);
        return true;
    case Up:
        up(row, above, bytes);
        return true;
    case Average:
        average<PixelBytes>(row, above, bytes);
        return true;
    case Paeth:
        paeth<PixelBytes>(row, above, bytes);
        return true;
    default:
        return false;
    }
}

} // namespace

bool UnfilterPngRow(int filter, uchar* row, const uchar* above, size_t bytes, int pixelBytes)
{
    // A row holds whole pixels: its length is a multiple of the pixel's.
    if (pixelBytes < 1 || pixelBytes > 8 || bytes % size_t(pixelBytes) != 0)
        return false;
    switch (pixelBytes) {
    case 1:
        return unfilter<1>(filter, row, above, bytes);
    case 2:
        return unfilter<2>(filter, row, above, bytes);
    case 3:
        return unfilter<3>(filter, row, above, bytes);
    case 4:
        return unfilter<4>(filter, row, above, bytes);
    case 6:
        return unfilter<6>(filter, row, above, bytes);
    case 8:
        return unfilter<8>(filter, row, above, bytes);
    default:
        return false; // no PNG pixel has 5 or 7 bytes
    }
}
