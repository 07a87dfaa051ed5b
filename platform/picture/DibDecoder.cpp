/*
 * Reads the headers and pixels of Windows and OS/2 device-independent bitmaps. DecodeBmp uses them
 * for BMP files, and ReadDibHeader and DecodeDibPixels can also be called on their own.
 * ReadDibHeader fills a DibHeader with the size, bit depth, compression, channel masks and
 * palette, checking each against the bytes available. DecodeDibPixels then passes the pixel data
 * to the run-length or the uncompressed decoder. Both decoders map stored rows to picture rows and
 * write only the rows the ReducedPicture wants.
 */
#include "platform/picture/DibDecoder.h"

#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// These are the compression numbers as the header stores them.
enum Compression { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

// One channel of a masked pixel, brought to 8 bits.
struct Channel {
    quint32 mask = 0;
    int shift = 0;
    quint32 largest = 0;

    // For example, mask 0x03E0 gives shift 5 and largest 31, so a field of 31 becomes 255 and a
    // field of 16 becomes 131.
    explicit Channel(quint32 m)
        : mask(m)
        , shift(m ? std::countr_zero(m) : 0)
        , largest(m >> shift)
    {
    }
    int of(quint32 pixel, int absent) const
    {
        // A zero mask gives `absent`: 0 for colours and 255 for alpha, so a bitmap without an
        // alpha mask is opaque.
        return largest ? int(((pixel & mask) >> shift) * 255 / largest) : absent;
    }
};

// A row of the bitmap's own bytes as premultiplied pixels.
void convertRow(const DibHeader& h, const uchar* bytes, QRgb* out)
{
    const int w = h.width;
    const auto indexed = [&](int index) {
        // An index past the palette's end shows as black.
        return index < h.palette.size() ? h.palette[index] : qRgb(0, 0, 0);
    };
    switch (h.bits) {
    case 1:
    case 4:
    case 8: {
        const int perByte = 8 / h.bits, mask = (1 << h.bits) - 1;
        for (int x = 0; x < w; ++x) {
            // Pixels are packed from the high bits: at 4 bits, x = 3 takes the low nibble of byte
            // 1.
            const int shift = 8 - h.bits * (x % perByte + 1);
            out[x] = indexed((bytes[x / perByte] >> shift) & mask);
        }
        return;
    }
    case 24:
        // 24-bit pixels are stored as blue, green, red.
        for (int x = 0; x < w; ++x)
            out[x] = qRgb(bytes[3 * x + 2], bytes[3 * x + 1], bytes[3 * x]);
        return;
    default:
        break;
    }
    const Channel r(h.masks[0]), g(h.masks[1]), b(h.masks[2]), a(h.masks[3]);
    for (int x = 0; x < w; ++x) {
        // 16- and 32-bit pixels are little-endian words that the channel masks then split.
        const quint32 p = h.bits == 16 ? quint32(bytes[2 * x] | bytes[2 * x + 1] << 8)
                                       : quint32(bytes[4 * x] | bytes[4 * x + 1] << 8 | bytes[4 * x + 2] << 16
                                                 | quint32(bytes[4 * x + 3]) << 24);
        // Alpha from a mask is premultiplied into the colour channels.
        out[x] = qPremultiply(qRgba(r.of(p, 0), g.of(p, 0), b.of(p, 0), a.of(p, 255)));
    }
}

bool decodeUncompressed(PictureInput& in, const DibHeader& h, qint64 bitsAt, qint64 bitsBytes, ReducedPicture& out)
{
    // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits take 9 bytes but a stride of
    // 12.
    const qint64 stride = (qint64(h.width) * h.bits + 31) / 32 * 4;
    if (stride * h.height > bitsBytes)
        return false;
    std::vector<uchar> bytes(static_cast<size_t>(stride));
    std::vector<QRgb> row(static_cast<size_t>(h.width));
    for (int r = 0; r < h.height; ++r) {
        // A bottom-up bitmap stores its last row first, so stored row r is picture row height - 1
        // - r.
        const int y = h.topDown ? r : h.height - 1 - r;
        if (!out.wantsRow(y))
            continue;
        if (!in.seek(bitsAt + r * stride) || !in.read(bytes.data(), stride))
            return false;
        convertRow(h, bytes.data(), row.data());
        out.addRow(y, row.data());
    }
    return true;
}

// Run-length codes (8 or 4 bits a pixel): a count and a colour (two
// alternating colours for 4 bits); or 0 then 0 (end of row), 1 (end of
// picture), 2 (move right and up by the next two bytes) or a count of colours
// as they are, padded to a 16-bit boundary. Pixels the codes skip take the
// first colour.
bool decodeRunLength(PictureInput& in, const DibHeader& h, qint64 bitsAt, qint64 bitsBytes, ReducedPicture& out)
{
    // Run-length data is accepted only bottom-up.
    if (h.topDown || !in.seek(bitsAt))
        return false;
    const qint64 end = bitsAt + bitsBytes;
    const bool four = h.compression == Rle4;
    std::vector<uchar> indices(size_t(h.width), 0);
    std::vector<QRgb> row(static_cast<size_t>(h.width));
    int fileRow = 0, x = 0;
    // emitRow writes the current row, clears the indices so pixels the codes skip take colour 0,
    // then moves to the next stored row at column 0.
    const auto emitRow = [&] {
        const int y = h.height - 1 - fileRow;
        if (out.wantsRow(y)) {
            for (int i = 0; i < h.width; ++i)
                row[size_t(i)] = indices[size_t(i)] < h.palette.size() ? h.palette[indices[size_t(i)]] : qRgb(0, 0, 0);
            out.addRow(y, row.data());
        }
        std::fill(indices.begin(), indices.end(), 0);
        ++fileRow;
        x = 0;
    };
    const auto put = [&](int index) {
        // Pixels past the width still advance x but are dropped.
        if (x < h.width)
            indices[size_t(x)] = uchar(index);
        ++x;
    };
    while (fileRow < h.height) {
        if (in.pos() + 2 > end)
            return false;
        const int count = in.u8(), value = in.u8();
        if (count > 0) {
            // A 4-bit run alternates the high and low nibbles: count 5 with value 0x12 gives 1 2 1
            // 2 1.
            for (int i = 0; i < count; ++i)
                put(four ? (i % 2 ? value & 15 : value >> 4) : value);
        } else if (value == 0) {
            emitRow();
        } else if (value == 1) {
            // End of picture: every remaining row is written in colour 0.
            while (fileRow < h.height)
                emitRow();
        } else if (value == 2) {
            if (in.pos() + 2 > end)
                return false;
            const int right = in.u8(), up = in.u8();
            // Each step up emits the current row and keeps the column, and the rows passed over
            // stay colour 0.
            for (int i = 0; i < up && fileRow < h.height; ++i) {
                const int column = x;
                emitRow();
                x = column;
            }
            x += right;
        } else {
            // A 4-bit literal of 5 pixels takes 3 bytes. That count is odd, so one pad byte
            // follows to reach a 16-bit boundary.
            const qint64 bytes = four ? (value + 1) / 2 : value;
            if (in.pos() + bytes > end)
                return false;
            int byte = 0;
            for (int i = 0; i < value; ++i) {
                if (!four) {
                    put(in.u8());
                } else if (i % 2 == 0) {
                    byte = in.u8();
                    put(byte >> 4);
                } else {
                    put(byte & 15);
                }
            }
            if (bytes % 2)
                in.skip(1);
        }
        if (!in.ok())
            return false;
    }
    return true;
}

} // namespace

bool ReadDibHeader(PictureInput& in, qint64 available, DibHeader& h)
{
    const qint64 start = in.pos();
    const quint32 size = in.le32();
    if (!in.ok() || size < 12 || size > available)
        return false;
    // The 12-byte core header has 16-bit sizes, 3-byte palette entries and no compression field.
    bool core = size == 12;
    if (core) {
        h.width = in.le16();
        h.height = in.le16();
        in.skip(2);
        h.bits = in.le16();
        h.compression = Rgb;
    } else if (size >= 16) {
        h.width = in.le32s();
        const qint32 height = in.le32s();
        in.skip(2);
        h.bits = in.le16();
        h.compression = size >= 20 ? int(in.le32()) : Rgb;
        h.topDown = height < 0;
        // A negative height means top-down. INT_MIN has no positive int, so it becomes 0 instead
        // of going through std::abs.
        h.height = height == INT_MIN ? 0 : std::abs(height);
    } else {
        return false;
    }
    quint32 coloursUsed = 0;
    if (size >= 36) {
        in.seek(start + 32);
        coloursUsed = in.le32();
    }
    // OS/2 bitmaps of 64 bytes number their compressions otherwise: only the
    // common ones are shared.
    const bool os2 = size == 16 || size == 64;
    // Compression numbers above 2 in these OS/2 headers would mean other schemes here, so they are
    // refused.
    if (os2 && h.compression > Rle4)
        return false;
    switch (h.compression) {
    case Rgb:
        // Without masks in the header, 16 bits means 5-5-5 and 32 bits means 8-8-8 with no alpha.
        if (h.bits == 16) {
            h.masks[0] = 0x7C00;
            h.masks[1] = 0x03E0;
            h.masks[2] = 0x001F;
        } else if (h.bits == 32) {
            h.masks[0] = 0xFF0000;
            h.masks[1] = 0x00FF00;
            h.masks[2] = 0x0000FF;
        }
        if (!(h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 || h.bits == 24 || h.bits == 32))
            return false;
        break;
    case Rle8:
    case Rle4:
        if (h.bits != (h.compression == Rle8 ? 8 : 4))
            return false;
        break;
    case BitFields:
    case AlphaBitFields: {
        if (h.bits != 16 && h.bits != 32)
            return false;
        // The masks follow a header of 40 bytes, or are part of a longer one.
        const int count = size >= 56 || h.compression == AlphaBitFields ? 4 : 3;
        // The masks are read at offset 40 from the header's start, whether they follow a 40-byte
        // header or are part of a longer one.
        in.seek(start + 40);
        // A 40-byte header leaves its masks outside its size, so they must still fit in the bytes
        // available.
        if (size < 40 || (size == 40 && 40 + 4 * count > available))
            return false;
        for (int i = 0; i < count; ++i)
            h.masks[i] = in.le32();
        break;
    }
    default:
        return false;
    }
    // Uncompressed 32-bit pixels take an alpha mask only from a header of at least 56 bytes, at
    // offset 52.
    if (h.compression == Rgb && size >= 56 && h.bits == 32) {
        in.seek(start + 52);
        h.masks[3] = in.le32(); // a later header's alpha mask
    }
    qint64 paletteAt = start + size;
    // After a 40-byte header, the palette follows the 12 or 16 bytes of masks.
    if (size == 40 && (h.compression == BitFields || h.compression == AlphaBitFields))
        paletteAt += h.compression == BitFields ? 12 : 16;
    if (h.bits <= 8) {
        const int entry = core ? 3 : 4;
        // The palette holds the colours-used count, or 2 to the bits when that count is 0, capped
        // at 256: 4 bits with 0 used gives 16 entries.
        const qint64 count = std::min<qint64>(coloursUsed ? coloursUsed : 1u << h.bits, 256);
        if (paletteAt - start + count * entry > available || !in.seek(paletteAt))
            return false;
        h.palette.reserve(count);
        for (qint64 i = 0; i < count; ++i) {
            uchar bgr[4] = {};
            // Core entries are 3 bytes (blue, green, red), and the others add a fourth byte that
            // is not used.
            in.read(bgr, entry);
            h.palette.append(qRgb(bgr[2], bgr[1], bgr[0]));
        }
    }
    return in.ok() && PictureSizeAcceptable(h.width, h.height);
}

bool DibHasAlpha(const DibHeader& header)
{
    return header.masks[3] != 0;
}

bool DecodeDibPixels(PictureInput& in, const DibHeader& header, qint64 bitsAt, qint64 bitsBytes, ReducedPicture& out)
{
    // The pixel data must lie wholly inside the input.
    if (bitsAt < 0 || bitsBytes < 0 || bitsAt + bitsBytes > in.size())
        return false;
    if (header.compression == Rle8 || header.compression == Rle4)
        return decodeRunLength(in, header, bitsAt, bitsBytes, out);
    return decodeUncompressed(in, header, bitsAt, bitsBytes, out);
}

Picture DecodeBmp(QIODevice& device, QSize shownWithin)
{
    PictureInput in(device);
    char magic[2] = {};
    in.read(magic, 2);
    // Skips the file size and reserved words to reach the pixel offset at byte 10.
    in.skip(8);
    const quint32 bitsAt = in.le32();
    DibHeader header;
    if (!in.ok() || magic[0] != 'B' || magic[1] != 'M' || !ReadDibHeader(in, in.remaining(), header)
        || bitsAt > in.size())
        return {};
    const QSize natural(header.width, header.height);
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), DibHasAlpha(header));
    // The pixel data is taken to run from its offset to the file's end.
    if (out.isNull() || !DecodeDibPixels(in, header, bitsAt, in.size() - bitsAt, out))
        return {};
    return {out.image(), natural};
}
