/*
 * Decodes Animator Pro PIC files and one-frame CEL files from a PictureInput into a Picture
 * reduced toward shownWithin. Each decoder first checks its header, then walks the file's blocks
 * or chunks to find the palette and the pixel data before reading any pixel. Pixels are then read
 * row by row and mapped through the palette into a ReducedPicture by addIndexedRow, which drops
 * rows the picture does not want. Any failed size, kind or bounds check gives an empty Picture.
 */
#include "platform/picture/AnimatorPro.h"

#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <array>
#include <vector>

namespace {

using Palette = std::array<QRgb, 256>;

// Indices of a row, through the palette, to the picture.
void addIndexedRow(ReducedPicture& out, int y, const std::vector<uchar>& indices, const Palette& palette,
                   std::vector<QRgb>& row)
{
    // Rows the reduced picture skips are neither converted nor added.
    if (!out.wantsRow(y))
        return;
    for (size_t x = 0; x < row.size(); ++x)
        row[x] = palette[indices[x]];
    out.addRow(y, row.data());
}

// A palette chunk of packets; `sixBits` for components from 0 to 63.
bool readPalettePackets(PictureInput& in, qint64 end, bool sixBits, Palette& palette)
{
    const int packets = in.le16();
    int index = 0;
    for (int p = 0; p < packets && in.ok(); ++p) {
        // A packet's first byte counts entries to skip from where the last packet stopped. For
        // example, packets (skip 0, count 2) then (skip 3, count 1) set entries 0, 1 and 5.
        index += in.u8();
        int count = in.u8();
        if (count == 0)
            count = 256;
        // All of the packet's colour bytes must lie inside the chunk. A count of 0 stands for 256,
        // so a packet can hold up to 768 bytes.
        if (in.pos() + 3 * count > end)
            return false;
        for (int i = 0; i < count; ++i, ++index) {
            int rgb[3] = {in.u8(), in.u8(), in.u8()};
            // Six-bit components are scaled to 8 bits: 63 gives 255 and 32 gives 8160 / 63 = 129.
            if (sixBits) {
                for (int& c : rgb)
                    c = std::min(255, c * 255 / 63);
            }
            // Entries past 255 are still read, which keeps the position right, but they are not
            // stored.
            if (index < 256)
                palette[size_t(index)] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }
    return in.ok();
}

} // namespace

Picture DecodeAnimatorProPicture(PictureInput& in, QSize shownWithin)
{
    in.seek(4);
    const quint16 magic = in.le16();
    const int width = in.le16(), height = in.le16();
    in.seek(18);
    const int bits = in.u8();
    if (!in.ok() || magic != 0x9500 || (bits != 8 && bits != 1) || !PictureSizeAcceptable(width, height))
        return {};
    // The palette may come after the pixels: the blocks are walked first.
    Palette palette{};
    // Until a palette block is found, an index shows as the grey of its own value, and a 1-bit
    // mask shows as black and white.
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = qRgb(i, i, i);
    if (bits == 1) {
        palette[0] = qRgb(0, 0, 0);
        palette[1] = qRgb(255, 255, 255);
    }
    qint64 pixelsAt = -1, pixelsEnd = 0;
    // Blocks follow the 64-byte header, and each size includes the block's own 6-byte header. A
    // size under 6 would not move `at` past the block, so it ends decoding, as does a block
    // running past the file's end.
    for (qint64 at = 64; at < in.size();) {
        in.seek(at);
        const quint32 size = in.le32();
        const int kind = in.le16();
        if (!in.ok() || size < 6 || at + size > in.size())
            return {};
        if (kind == 0) {
            in.skip(2);
            // A palette block needs its 6-byte header, the 2-byte version and 768 colour bytes.
            if (size < 6 + 2 + 768)
                return {};
            for (int i = 0; i < 256; ++i) {
                const int r = in.u8(), g = in.u8(), b = in.u8();
                palette[size_t(i)] = qRgb(r, g, b);
            }
        } else if ((kind == 1 && bits == 8) || (kind == 2 && bits == 1)) {
            // Only a pixel block that matches the bits per pixel counts, and a later one replaces
            // an earlier one.
            pixelsAt = at + 6;
            pixelsEnd = at + size;
        }
        at += size;
    }
    if (pixelsAt < 0)
        return {};
    // Rows of a mask are padded: their length comes from the block's.
    const qint64 rowBytes = bits == 8 ? width : (pixelsEnd - pixelsAt) / height;
    if (rowBytes < (bits == 8 ? width : (width + 7) / 8) || pixelsAt + rowBytes * height > pixelsEnd)
        return {};
    const QSize natural{width, height};
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), false);
    if (out.isNull())
        return {};
    std::vector<uchar> bytes(static_cast<size_t>(rowBytes)), indices(static_cast<size_t>(width));
    std::vector<QRgb> row(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        if (!out.wantsRow(y))
            continue;
        if (!in.seek(pixelsAt + y * rowBytes) || !in.read(bytes.data(), rowBytes))
            return {};
        // In a mask, bit 7 of each byte is the leftmost pixel: x = 9 reads bit 6 of byte 1.
        for (int x = 0; x < width; ++x)
            indices[size_t(x)] = bits == 8 ? bytes[size_t(x)] : (bytes[size_t(x / 8)] >> (7 - x % 8)) & 1;
        addIndexedRow(out, y, indices, palette, row);
    }
    return {out.image(), natural};
}

Picture DecodeAnimatorProCel(PictureInput& in, QSize shownWithin)
{
    in.seek(4);
    const quint16 magic = in.le16();
    in.skip(2);
    const int width = in.le16(), height = in.le16(), depth = in.le16();
    in.seek(80);
    // The offset at 80 is used only for 0xAF12 files and only when it is at least 128. FLI files,
    // and any smaller offset, start at 128.
    const quint32 firstFrame = in.le32();
    if (!in.ok() || (magic != 0xAF12 && magic != 0xAF11) || depth != 8 || !PictureSizeAcceptable(width, height))
        return {};
    // The first frame chunk: at the offset an FLC file gives, else after the
    // header and any prefix chunk.
    qint64 frameAt = magic == 0xAF12 && firstFrame >= 128 ? firstFrame : 128;
    // Prefix chunks (0xF100) are passed over until the first frame chunk. A size under 6, a chunk
    // past the file's end or any other kind gives null.
    for (;;) {
        in.seek(frameAt);
        const quint32 size = in.le32();
        const quint16 kind = in.le16();
        if (!in.ok() || size < 6 || frameAt + size > in.size())
            return {};
        if (kind == 0xF1FA)
            break;
        if (kind != 0xF100) // only a prefix may come before the frame
            return {};
        frameAt += size;
    }
    in.seek(frameAt);
    const qint64 frameEnd = frameAt + in.le32();
    in.skip(2);
    const int chunks = in.le16();
    // The frame's header is 16 bytes: its size, its kind, the sub-chunk count at offset 6, then
    // bytes not used here.
    in.seek(frameAt + 16);

    // Entries that no palette chunk sets stay 0.
    Palette palette{};
    qint64 pixelsAt = -1, pixelsEnd = 0;
    int pixelKind = 0;
    qint64 at = in.pos();
    // Sub-chunks are taken in order, each bounded by the frame's end. Palette chunks apply as they
    // come, while of the pixel chunks only the last one's place is kept.
    for (int c = 0; c < chunks; ++c) {
        in.seek(at);
        const quint32 size = in.le32();
        const int kind = in.le16();
        if (!in.ok() || size < 6 || at + size > frameEnd)
            return {};
        if (kind == 4 || kind == 11) {
            if (!readPalettePackets(in, at + size, kind == 11, palette))
                return {};
        } else if (kind == 13 || kind == 15 || kind == 16) {
            pixelsAt = at + 6;
            pixelsEnd = at + size;
            pixelKind = kind;
        } else if (kind == 7 || kind == 12) {
            return {}; // changes to an earlier frame: none before the first
        }
        at += size;
    }
    if (pixelsAt < 0)
        return {};
    const QSize natural{width, height};
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), false);
    if (out.isNull())
        return {};
    // Indices start at 0, and kind 13 never changes them, so each of its rows is colour 0.
    std::vector<uchar> indices(size_t(width), 0);
    std::vector<QRgb> row(static_cast<size_t>(width));
    in.seek(pixelsAt);
    for (int y = 0; y < height; ++y) {
        if (pixelKind == 16) {
            // Each stored row is found by its offset and must end within the chunk, so a row is
            // read even when it is not wanted.
            if (!in.seek(pixelsAt + qint64(y) * width) || in.pos() + width > pixelsEnd || !in.read(indices.data(), width))
                return {};
        } else if (pixelKind == 15) {
            // Byte runs: every row is read, wanted or not.
            in.skip(1); // the packet count of older files, not to be trusted
            for (int x = 0; x < width;) {
                if (in.pos() >= pixelsEnd)
                    return {};
                // The count byte is signed: 0x03 repeats the next byte three times, and 0xFD (-3)
                // copies the three bytes that follow. A zero count uses only its own byte.
                const int count = qint8(in.u8());
                if (count > 0) {
                    if (x + count > width || in.pos() >= pixelsEnd)
                        return {};
                    const uchar value = in.u8();
                    std::fill_n(indices.begin() + x, count, value);
                    x += count;
                } else if (count < 0) {
                    // `x - count` is x plus the run's length, and the run's bytes must end within
                    // the chunk.
                    if (x - count > width || in.pos() - count > pixelsEnd)
                        return {};
                    in.read(indices.data() + x, -count);
                    x -= count;
                }
            }
            // A short read from the copy above is caught here rather than after each read.
            if (!in.ok())
                return {};
        }
        addIndexedRow(out, y, indices, palette, row);
    }
    return {out.image(), natural};
}
