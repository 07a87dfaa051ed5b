#include "platform/picture/PnmDecoder.h"

#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <vector>

// The layout (the Netpbm formats' descriptions): "P" and a digit, then the
// width, the height and (but for bitmaps) the largest value, as decimal
// numbers between white space and "#" comments to the end of their line; one
// white space character; then the rows, top first. P1 to P3 write each value
// as a decimal number (a bitmap's as 0 or 1, with or without spaces); P4 packs
// eight bitmap pixels a byte, rows padded to a byte, 1 black; P5 and P6 hold
// one byte a value, two (big-endian) when the largest value passes 255.

namespace {

bool isSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The next decimal number of a header or of a text picture; -1 when there is
// none or it passes `largest`.
qint64 number(PictureInput& in, qint64 largest, bool oneDigit = false)
{
    int c = in.u8();
    while (in.ok() && (isSpace(c) || c == '#')) {
        if (c == '#') {
            while (in.ok() && c != '\n' && c != '\r')
                c = in.u8();
        }
        c = in.u8();
    }
    if (!in.ok() || c < '0' || c > '9')
        return -1;
    qint64 value = c - '0';
    if (oneDigit)
        return value;
    while (in.remaining() > 0) {
        c = in.u8();
        if (c < '0' || c > '9') {
            if (!isSpace(c) && c != '#')
                return -1;
            if (c == '#')
                in.seek(in.pos() - 1);
            break;
        }
        value = value * 10 + (c - '0');
        if (value > largest)
            return -1;
    }
    return value;
}

} // namespace

Picture DecodePnm(QIODevice& device, int kind, QSize shownWithin)
{
    PictureInput in(device);
    if (in.u8() != 'P')
        return {};
    const int format = in.u8() - '0';
    if (!in.ok() || (format != kind && format != kind + 3))
        return {};
    const bool text = format <= 3;
    const qint64 width = number(in, MaxPictureSide), height = number(in, MaxPictureSide);
    const qint64 largest = kind == 1 ? 1 : number(in, 65535);
    if (largest < 1 || !PictureSizeAcceptable(width, height))
        return {};
    // The header's last number ended on its single white space (read above).
    const QSize natural{int(width), int(height)};
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), false);
    if (out.isNull())
        return {};
    const int channels = kind == 3 ? 3 : 1;
    const int valueBytes = largest > 255 ? 2 : 1;
    const qint64 rowBytes = kind == 1 ? (width + 7) / 8 : width * channels * valueBytes;
    if (!text && in.remaining() < rowBytes * height)
        return {};
    const qint64 pixelsAt = in.pos();
    std::vector<uchar> bytes(static_cast<size_t>(rowBytes));
    std::vector<QRgb> row(static_cast<size_t>(width));
    const auto level = [&](qint64 v) { return int(std::min<qint64>(v, largest) * 255 / largest); };
    for (int y = 0; y < height; ++y) {
        if (!text && !out.wantsRow(y))
            continue;
        if (text) {
            // Every value is read, wanted or not: they have no fixed places.
            for (qint64 x = 0; x < width; ++x) {
                int v[3] = {};
                for (int c = 0; c < channels; ++c) {
                    const qint64 n = number(in, kind == 1 ? 1 : largest, kind == 1);
                    if (n < 0)
                        return {};
                    v[c] = kind == 1 ? (n ? 0 : 255) : level(n);
                }
                row[size_t(x)] = kind == 3 ? qRgb(v[0], v[1], v[2]) : qRgb(v[0], v[0], v[0]);
            }
        } else {
            if (!in.seek(pixelsAt + y * rowBytes) || !in.read(bytes.data(), rowBytes))
                return {};
            for (qint64 x = 0; x < width; ++x) {
                if (kind == 1) {
                    const bool black = (bytes[size_t(x / 8)] >> (7 - x % 8)) & 1;
                    row[size_t(x)] = black ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                    continue;
                }
                int v[3] = {};
                for (int c = 0; c < channels; ++c) {
                    const size_t at = size_t((x * channels + c) * valueBytes);
                    v[c] = level(valueBytes == 2 ? bytes[at] << 8 | bytes[at + 1] : bytes[at]);
                }
                row[size_t(x)] = kind == 3 ? qRgb(v[0], v[1], v[2]) : qRgb(v[0], v[0], v[0]);
            }
        }
        out.addRow(y, row.data());
    }
    return {out.image(), natural};
}
