#include "platform/picture/WavefrontRla.h"

#include "platform/picture/PictureLimits.h"

#include "platform/picture/PictureInput.h"
#include "platform/picture/ReducedPicture.h"

#include <algorithm>
#include <vector>

// The layout (Wavefront's RLA description, as given in the "Encyclopedia of
// Graphics File Formats"), all numbers big-endian:
//   a 740-byte header: the window and the active window (left, right,
//   bottom, top; the picture is the active window), frame, storage type,
//   the numbers of colour, matte and auxiliary channels, revision, text
//   fields, and at 658 the bits of a colour channel, at 662 those of a matte
//   channel;
//   then a 32-bit offset to each row, bottom row first;
//   each row holds its channels in turn (colour, matte, auxiliary), each a
//   16-bit count of bytes and runs: a count byte n >= 0 repeats the next byte
//   n + 1 times, a negative one is followed by -n bytes as they are.
// The library we read other formats with has a reader for it, which refuses
// every picture of more than one row.

namespace {

constexpr qsizetype HeaderBytes = 740;

// One channel of a row into `out` (`width` bytes, `step` apart), read from
// the input's position; false when it is corrupt or cut short.
bool decodeChannel(PictureInput& in, uchar* out, int width, int step)
{
    const qint64 end = in.pos() + 2 + in.be16();
    if (!in.ok() || end > in.size())
        return false;
    int x = 0;
    while (in.pos() < end) {
        const int count = qint8(in.u8());
        if (count >= 0) {
            if (in.pos() >= end || x + count + 1 > width)
                return false;
            const uchar value = in.u8();
            for (int i = 0; i <= count; ++i, ++x)
                out[x * step] = value;
        } else {
            if (in.pos() - count > end || x - count > width)
                return false;
            for (int i = 0; i < -count; ++i, ++x)
                out[x * step] = in.u8();
        }
    }
    return in.ok() && x == width;
}

} // namespace

Picture DecodeWavefrontRla(QIODevice& device, QSize shownWithin)
{
    PictureInput in(device);
    in.seek(8);
    const int left = in.be16s(), right = in.be16s(), bottom = in.be16s(), top = in.be16s(); // active window
    in.seek(20);
    const int colours = in.be16s(), mattes = in.be16s();
    in.seek(658);
    const int colourBits = in.be16s();
    in.seek(662);
    const int matteBits = in.be16s();
    const int width = right - left + 1, height = top - bottom + 1;
    if (!in.ok() || !PictureSizeAcceptable(width, height) || (colours != 3 && colours != 1) || mattes < 0
        || mattes > 1 || colourBits != 8 || (mattes && matteBits != 8) || HeaderBytes + 4 * qint64(height) > in.size())
        return {};

    // A file cut short loses the rows stored last: the row stored furthest
    // must end within the file, wanted or not.
    in.seek(HeaderBytes);
    qint64 last = 0;
    for (int row = 0; row < height; ++row)
        last = std::max<qint64>(last, in.be32s());
    if (!in.seek(last))
        return {};
    for (int c = 0; c < colours + mattes; ++c)
        in.skip(in.be16());
    if (!in.ok())
        return {};

    const QSize natural{width, height};
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), mattes != 0);
    if (out.isNull())
        return {};
    std::vector<QRgb> line(static_cast<size_t>(width));
    for (int row = 0; row < height; ++row) {
        const int y = height - 1 - row; // the bottom row comes first
        if (!out.wantsRow(y))
            continue;
        in.seek(HeaderBytes + 4 * qint64(row));
        if (!in.seek(in.be32s()))
            return {};
        std::fill(line.begin(), line.end(), qRgb(0, 0, 0));
        // Bytes B, G, R, A of each pixel.
        uchar* bytes = reinterpret_cast<uchar*>(line.data());
        for (int c = 0; c < colours + mattes; ++c) {
            const int channel = c < colours ? 2 - c : 3; // red, green, blue, then matte
            if (!decodeChannel(in, bytes + channel, width, 4))
                return {};
        }
        for (int x = 0; x < width; ++x) {
            uchar* p = bytes + 4 * x;
            if (colours == 1) // grey: red into green and blue
                p[0] = p[1] = p[2];
            line[size_t(x)] = qPremultiply(line[size_t(x)]);
        }
        out.addRow(y, line.data());
    }
    return {out.image(), natural};
}
