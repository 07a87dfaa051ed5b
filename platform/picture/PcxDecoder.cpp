#include "platform/picture/PcxDecoder.h"

#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

// The layout (ZSoft's "PCX Technical Reference Manual"), numbers
// little-endian: a 128-byte header (the byte 10, the version, the encoding,
// the bits a pixel of a plane, the window xmin, ymin, xmax, ymax, two
// resolutions, a palette of 16 colours at 16, at 65 the number of planes and
// at 66 the bytes of a row of one plane, always even); then the rows, top
// first, each its planes one after another. Encoded, a byte whose top two
// bits are set repeats the next byte (its low six bits) times, any other byte
// stands for itself; runs may go on from one row into the next. A picture of
// 8 bits in one plane has its palette of 256 colours at the end of the file,
// after the byte 12.

namespace {

constexpr qint64 HeaderBytes = 128;
constexpr qint64 PaletteBytes = 769; // the byte 12 and 256 colours

// The bytes of the picture's rows, runs followed across rows. Every byte of
// an encoded picture is looked at, the rows not shown too (their runs tell
// where the next row begins): the encoded bytes go through a buffer of their
// own, looked at in a tight loop.
class Rows {
public:
    Rows(PictureInput& in, bool encoded) : m_in(in), m_encoded(encoded) {}

    // The next `count` bytes into `out`, or passed over when `out` is null;
    // false once the file ends too soon.
    bool next(uchar* out, qint64 count)
    {
        if (!m_encoded)
            return out ? m_in.read(out, count) : m_in.skip(count);
        while (count > 0) {
            if (m_left > 0) {
                const qint64 n = std::min<qint64>(m_left, count);
                if (out) {
                    std::memset(out, m_value, size_t(n));
                    out += n;
                }
                m_left -= int(n);
                count -= n;
                continue;
            }
            if (!fill())
                return false;
            if (m_end - m_at == 1) { // the file's last byte: a byte that stands for itself
                const uchar b = m_buffer[m_at++];
                if (b >= 0xc0)
                    return false;
                if (out)
                    *out++ = b;
                --count;
                continue;
            }
            // Up to the next run, or the buffer's last byte (a run's count
            // needs the byte after it).
            const uchar* p = m_buffer.data() + m_at;
            const uchar* last = m_buffer.data() + m_end - 1;
            while (count > 0 && p < last) {
                const uchar b = *p;
                if (b >= 0xc0) {
                    m_left = b & 0x3f;
                    m_value = p[1];
                    p += 2;
                    break;
                }
                if (out)
                    *out++ = b;
                ++p;
                --count;
            }
            m_at = size_t(p - m_buffer.data());
        }
        return true;
    }

private:
    // At least two bytes buffered, or the file's last one; false at its end.
    bool fill()
    {
        if (m_end - m_at >= 2)
            return true;
        std::memmove(m_buffer.data(), m_buffer.data() + m_at, m_end - m_at);
        m_end -= m_at;
        m_at = 0;
        const qint64 got = m_in.readSome(m_buffer.data() + m_end, qint64(m_buffer.size() - m_end));
        if (got > 0)
            m_end += size_t(got);
        return m_end > 0;
    }

    PictureInput& m_in;
    bool m_encoded;
    std::vector<uchar> m_buffer = std::vector<uchar>(64 * 1024);
    size_t m_at = 0, m_end = 0;
    int m_left = 0;
    uchar m_value = 0;
};

} // namespace

Picture DecodePcx(QIODevice& device, QSize shownWithin)
{
    PictureInput in(device);
    uchar header[HeaderBytes];
    if (!in.read(header, HeaderBytes) || header[0] != 10 || header[2] > 1)
        return {};
    const auto le16 = [&header](int at) { return header[at] | header[at + 1] << 8; };
    const int bits = header[3], planes = header[65], planeBytes = le16(66);
    const qint64 width = qint64(le16(8)) - le16(4) + 1, height = qint64(le16(10)) - le16(6) + 1;
    if (!PictureSizeAcceptable(width, height))
        return {};
    // The kinds of pictures the format holds: planes of one bit (up to 16
    // colours), one plane of 1, 2, 4 or 8 bits, or three or four of 8 bits.
    const bool bitPlanes = bits == 1 && planes >= 1 && planes <= 4;
    const bool packed = planes == 1 && (bits == 2 || bits == 4 || bits == 8);
    const bool colour = bits == 8 && (planes == 3 || planes == 4);
    if ((!bitPlanes && !packed && !colour) || planeBytes < (width * bits + 7) / 8)
        return {};

    std::array<QRgb, 256> palette{};
    if (bits * planes == 1) {
        palette[0] = qRgb(0, 0, 0);
        palette[1] = qRgb(255, 255, 255);
    } else if (bits * planes <= 4) {
        for (int i = 0; i < 16; ++i)
            palette[size_t(i)] = qRgb(header[16 + 3 * i], header[17 + 3 * i], header[18 + 3 * i]);
    } else if (bits == 8 && planes == 1) {
        // The palette at the end, else (before version 5) grey levels.
        uchar end[PaletteBytes];
        const qint64 pixelsAt = in.pos();
        const bool found = in.size() - PaletteBytes >= HeaderBytes && in.seek(in.size() - PaletteBytes)
                           && in.read(end, PaletteBytes) && end[0] == 12;
        // From version 5 on, the palette is there: a file without it is cut short.
        if (!found && header[1] >= 5)
            return {};
        for (int i = 0; i < 256; ++i)
            palette[size_t(i)] = found ? qRgb(end[1 + 3 * i], end[2 + 3 * i], end[3 + 3 * i]) : qRgb(i, i, i);
        if (!in.seek(pixelsAt))
            return {};
    }

    const QSize natural{int(width), int(height)};
    const bool alpha = colour && planes == 4;
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), alpha);
    if (out.isNull())
        return {};
    const qint64 rowBytes = qint64(planeBytes) * planes;
    if (!header[2] && in.remaining() < rowBytes * height)
        return {};
    std::vector<uchar> bytes(static_cast<size_t>(rowBytes));
    std::vector<QRgb> row(static_cast<size_t>(width));
    Rows rows(in, header[2] == 1);
    for (int y = 0; y < height; ++y) {
        const bool wanted = out.wantsRow(y);
        if (!rows.next(wanted ? bytes.data() : nullptr, rowBytes))
            return {};
        if (!wanted)
            continue;
        const uchar* p = bytes.data();
        for (int x = 0; x < width; ++x) {
            if (colour) {
                const uchar r = p[x], g = p[planeBytes + x], b = p[2 * planeBytes + x];
                row[size_t(x)] = alpha ? qPremultiply(qRgba(r, g, b, p[3 * planeBytes + x])) : qRgb(r, g, b);
            } else if (packed) {
                const int perByte = 8 / bits;
                const int shift = 8 - bits * (x % perByte + 1);
                row[size_t(x)] = palette[size_t(p[x / perByte] >> shift & ((1 << bits) - 1))];
            } else {
                int index = 0;
                for (int plane = 0; plane < planes; ++plane)
                    index |= (p[plane * planeBytes + x / 8] >> (7 - x % 8) & 1) << plane;
                row[size_t(x)] = palette[size_t(index)];
            }
        }
        out.addRow(y, row.data());
    }
    return {out.image(), natural};
}
