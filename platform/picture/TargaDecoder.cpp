#include "platform/picture/TargaDecoder.h"

#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <algorithm>
#include <vector>

// The layout (Truevision's "TGA File Format Specification", version 2.0), all
// numbers little-endian: an 18-byte header (the length of an identification
// field, whether a palette follows, the picture type, the palette's first
// index, length and entry bits, the origin, the width and the height, the
// bits a pixel, and a descriptor byte: its low four bits the alpha bits, bit
// 4 set for rows written right to left, bit 5 for the top row first); the
// identification field; the palette; then the pixels, bottom row first
// unless said otherwise. Types 1 to 3 are colour-mapped, true-colour and
// grey pictures, 9 to 11 the same run-length encoded: packets of a count
// byte whose top bit set repeats the next pixel (low seven bits + 1) times,
// else that many pixels follow as they are. Packets may run from one row
// into the next. 16-bit pixels are 5-5-5 with an attribute bit on top.

namespace {

constexpr qint64 HeaderBytes = 18;

struct Header {
    int idLength, hasPalette, type;
    int paletteFirst, paletteLength, paletteBits;
    int width, height, bits, descriptor;
};

// A 15 or 16-bit pixel (low byte first) as a colour; its top bit is alpha
// when the picture has alpha.
QRgb from16(const uchar* p, bool alpha)
{
    const int v = p[0] | p[1] << 8;
    const auto expand = [](int five) { return five << 3 | five >> 2; };
    const QRgb colour = qRgb(expand(v >> 10 & 31), expand(v >> 5 & 31), expand(v & 31));
    return alpha && !(v & 0x8000) ? 0 : colour;
}

// A pixel of `bytes` bytes (blue, green, red, alpha) as a premultiplied colour.
QRgb fromBytes(const uchar* p, int bytes, bool alpha)
{
    switch (bytes) {
    case 2:
        return from16(p, alpha);
    case 3:
        return qRgb(p[2], p[1], p[0]);
    case 4:
        return alpha ? qPremultiply(qRgba(p[2], p[1], p[0], p[3])) : qRgb(p[2], p[1], p[0]);
    default:
        return qRgb(p[0], p[0], p[0]);
    }
}

// The packets of a run-length encoded picture, followed across rows.
class Runs {
public:
    Runs(PictureInput& in, int pixelBytes) : m_in(in), m_bytes(pixelBytes) {}

    // The next `count` pixels into `out` (`count` x pixelBytes bytes), or
    // passed over when `out` is null; false once the file ends too soon.
    bool next(uchar* out, int count)
    {
        while (count > 0) {
            if (m_left == 0) {
                const int head = m_in.u8();
                m_left = (head & 0x7f) + 1;
                m_repeat = head & 0x80;
                if (m_repeat)
                    m_in.read(m_value, m_bytes);
                if (!m_in.ok())
                    return false;
            }
            const int n = std::min(m_left, count);
            if (m_repeat) {
                for (int i = 0; out && i < n; ++i)
                    std::copy(m_value, m_value + m_bytes, out + i * m_bytes);
            } else if (out ? !m_in.read(out, qint64(n) * m_bytes) : !m_in.skip(qint64(n) * m_bytes)) {
                return false;
            }
            if (out)
                out += n * m_bytes;
            m_left -= n;
            count -= n;
        }
        return true;
    }

private:
    PictureInput& m_in;
    int m_bytes;
    int m_left = 0;
    bool m_repeat = false;
    uchar m_value[4] = {};
};

} // namespace

Picture DecodeTarga(QIODevice& device, QSize shownWithin)
{
    PictureInput in(device);
    Header h{};
    h.idLength = in.u8();
    h.hasPalette = in.u8();
    h.type = in.u8();
    h.paletteFirst = in.le16();
    h.paletteLength = in.le16();
    h.paletteBits = in.u8();
    in.skip(4); // the origin on a screen
    h.width = in.le16();
    h.height = in.le16();
    h.bits = in.u8();
    h.descriptor = in.u8();
    if (!in.ok() || h.hasPalette > 1 || !PictureSizeAcceptable(h.width, h.height))
        return {};
    const bool runLength = h.type >= 9;
    const int kind = runLength ? h.type - 8 : h.type; // 1 colour-mapped, 2 true colour, 3 grey
    const bool mapped = kind == 1;
    if (kind < 1 || kind > 3 || (h.type > 3 && h.type < 9) || (mapped && !h.hasPalette))
        return {};
    if ((mapped && h.bits != 8 && h.bits != 16) || (kind == 2 && h.bits != 15 && h.bits != 16 && h.bits != 24 && h.bits != 32)
        || (kind == 3 && h.bits != 8))
        return {};
    const int alphaBits = h.descriptor & 15;

    // The palette, as premultiplied colours.
    std::vector<QRgb> palette;
    if (!in.skip(h.idLength))
        return {};
    if (h.hasPalette) {
        const int entryBits = h.paletteBits;
        if (entryBits != 15 && entryBits != 16 && entryBits != 24 && entryBits != 32)
            return {};
        const int entryBytes = (entryBits + 7) / 8;
        const bool entryAlpha = alphaBits > 0 && (entryBits == 32 || entryBits == 16);
        std::vector<uchar> entries(size_t(h.paletteLength) * size_t(entryBytes));
        if (!in.read(entries.data(), qint64(entries.size())))
            return {};
        if (mapped) {
            for (int i = 0; i < h.paletteLength; ++i)
                palette.push_back(fromBytes(entries.data() + size_t(i) * size_t(entryBytes), entryBytes, entryAlpha));
        }
    }
    const bool alpha = mapped ? alphaBits > 0 && (h.paletteBits == 32 || h.paletteBits == 16)
                              : alphaBits > 0 && (h.bits == 32 || h.bits == 16);
    const int pixelBytes = (h.bits + 7) / 8;
    const qint64 rowBytes = qint64(h.width) * pixelBytes;
    if (!runLength && in.remaining() < rowBytes * h.height)
        return {};

    const QSize natural(h.width, h.height);
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), alpha);
    if (out.isNull())
        return {};
    const bool topFirst = h.descriptor & 0x20, rightToLeft = h.descriptor & 0x10;
    std::vector<uchar> bytes(static_cast<size_t>(rowBytes));
    std::vector<QRgb> row(size_t(h.width));
    const qint64 pixelsAt = in.pos();
    Runs runs(in, pixelBytes);
    for (int r = 0; r < h.height; ++r) {
        const int y = topFirst ? r : h.height - 1 - r;
        const bool wanted = out.wantsRow(y);
        if (runLength) {
            if (!runs.next(wanted ? bytes.data() : nullptr, h.width))
                return {};
        } else if (wanted && (!in.seek(pixelsAt + r * rowBytes) || !in.read(bytes.data(), rowBytes))) {
            return {};
        }
        if (!wanted)
            continue;
        const uchar* p = bytes.data();
        for (int x = 0; x < h.width; ++x, p += pixelBytes) {
            QRgb colour;
            if (mapped) {
                const int index = (pixelBytes == 2 ? p[0] | p[1] << 8 : p[0]) - h.paletteFirst;
                colour = index >= 0 && index < int(palette.size()) ? palette[size_t(index)] : qRgb(0, 0, 0);
            } else {
                colour = fromBytes(p, pixelBytes, alpha);
            }
            row[size_t(rightToLeft ? h.width - 1 - x : x)] = colour;
        }
        out.addRow(y, row.data());
    }
    return {out.image(), natural};
}
