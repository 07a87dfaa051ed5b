/*
 * Builds small PNG files for decoder tests by drawing a 37 x 23 picture from a fixed formula and
 * handing its rows to libpng, which writes them into a QByteArray; three helpers then let a test
 * alter such a file at the byte level. PngChunkAt finds the chunk to change, PngChunk builds a
 * replacement with its length and CRC, and WithChunkCrc recomputes the CRC after an in-place edit.
 * Deflated gives zlib data for hand-made IDAT payloads.
 */
#include "PngFixture.h"

#include <QtEndian>

#include <cstring>
#include <vector>

#include <png.h>
#include <zlib.h>

namespace {

// Gray and palette types have one sample per pixel, so anything not listed maps to 1.
int channelsOf(int colourType)
{
    switch (colourType) {
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 1;
    }
}

// Sample c of pixel (x, y), below 2^depth.
int sampleAt(int x, int y, int c, int depth)
{
    // v stays within 0..255. For example, sampleAt(1, 1, 0, 8) = 7 + 13 + 0 + 1 * 9 = 29. At depth
    // 4 the same pixel gives 29 >> 4 = 1.
    const int v = (x * 7 + y * 13 + c * 50 + (x * y) % 11 * 9) & 255;
    if (depth == 16)
        return v * 257 ^ (x * 31 + y) % 97; // the low byte differs from the high one
    // Keeps the top `depth` bits, so depth 2 maps 0..255 to 0..3.
    return v >> (8 - depth);
}

} // namespace

QByteArray PngFixture(int colourType, int depth, bool interlaced, int filters, bool transparency)
{
    const int width = 37, height = 23, channels = channelsOf(colourType);
    // Each row holds width * channels * depth bits rounded up to whole bytes: 37 one-bit palette
    // pixels take 5 bytes. Rows start zeroed, which the OR-packing below depends on.
    std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(size_t(width * channels * depth + 7) / 8));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                const int v = sampleAt(x, y, c, depth), index = x * channels + c;
                png_byte* row = rows[size_t(y)].data();
                if (depth == 16) {
                    row[2 * index] = png_byte(v >> 8);
                    row[2 * index + 1] = png_byte(v);
                } else if (depth == 8) {
                    row[index] = png_byte(v);
                } else {
                    // Sub-byte samples are packed first-pixel-in-the-high-bits. At depth 2, index
                    // 3 sits at bit 6, so the shift is 8 - 2 - 6 = 0: the low two bits of byte 0.
                    const int bit = index * depth;
                    row[bit / 8] |= png_byte(v << (8 - depth - bit % 8));
                }
            }
        }
    }

    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, size_t size) {
            // The lambda has no captures, so it converts to libpng's plain function pointer. The
            // io pointer is &out, so every write appends to the returned array.
            static_cast<QByteArray*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), qsizetype(size));
        },
        nullptr);
    png_set_IHDR(png, info, width, height, depth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Holds 2^depth entries for palette images, one unused entry otherwise. i * 37 and i * i wrap
    // at 256 when stored in a png_byte.
    std::vector<png_color> palette(size_t(1) << (colourType == PNG_COLOR_TYPE_PALETTE ? depth : 0));
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = {png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * i)};
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    const png_byte alphas[3] = {0, 90, 200};
    png_color_16 key{};
    if (transparency && colourType == PNG_COLOR_TYPE_PALETTE) {
        // Only the first min(3, palette size) entries get alphas 0, 90 and 200; a 1-bit palette
        // has just two entries.
        png_set_tRNS(png, info, alphas, int(std::min<size_t>(3, palette.size())), nullptr);
    } else if (transparency) {
        // The key uses pixel (0, 0)'s own samples at this depth, so at least that pixel matches
        // it. Gray types read only `gray`; red repeats channel 0.
        key.gray = png_uint_16(sampleAt(0, 0, 0, depth));
        key.red = key.gray;
        key.green = png_uint_16(sampleAt(0, 0, 1, depth));
        key.blue = png_uint_16(sampleAt(0, 0, 2, depth));
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_write_info(png, info);
    // Returns 7 for Adam7 and 1 otherwise. Every pass is fed all rows, and libpng keeps only the
    // pixels belonging to that pass.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (auto& row : rows)
            png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

QByteArray WithChunkCrc(QByteArray png, int at)
{
    const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
    // The CRC covers the type and data, length + 4 bytes starting after the length field. For IHDR
    // (length 13) that is 17 bytes, and the CRC goes at at + 21.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + at + 4), uInt(length + 4)));
    qToBigEndian(crc, png.data() + at + 8 + length);
    return png;
}

int PngChunkAt(const QByteArray& png, const char* kind)
{
    // Scanning starts after the 8-byte signature. Each chunk spans 12 + length bytes (length,
    // type, data, CRC), so IHDR at 8 with length 13 leads to the next chunk at 33.
    for (int at = 8; at + 8 <= png.size();) {
        if (std::memcmp(png.constData() + at + 4, kind, 4) == 0)
            return at;
        at += 12 + int(qFromBigEndian<quint32>(png.constData() + at));
    }
    return -1;
}

QByteArray PngChunk(const char* kind, const QByteArray& data)
{
    // The first four bytes hold the big-endian length. Four zero bytes are appended as room for
    // the CRC, which WithChunkCrc then fills in.
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += QByteArray(kind, 4) + data + QByteArray(4, '\0');
    return WithChunkCrc(chunk, 0);
}

QByteArray Deflated(const QByteArray& bytes)
{
    // compressBound gives zlib's worst-case size for one-shot compress(), which writes the actual
    // length back into `size`.
    QByteArray out(qsizetype(compressBound(uLong(bytes.size()))), '\0');
    uLongf size = uLongf(out.size());
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()), uLong(bytes.size()));
    out.resize(qsizetype(size));
    return out;
}
