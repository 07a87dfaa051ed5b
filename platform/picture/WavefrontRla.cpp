#include "platform/picture/WavefrontRla.h"

#include "platform/picture/PictureLimits.h"

#include <QtEndian>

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

qint16 word(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<qint16>(data.constData() + at);
}

// One channel of a row into `out` (`width` bytes, `step` apart); the offset
// just past its data, or -1 when it is corrupt or cut short.
qint64 decodeChannel(const QByteArray& data, qint64 at, uchar* out, int width, int step)
{
    if (at < 0 || at + 2 > data.size())
        return -1;
    const qint64 end = at + 2 + quint16(word(data, at));
    if (end > data.size())
        return -1;
    int x = 0;
    for (qint64 p = at + 2; p < end;) {
        const int count = qint8(data[p++]);
        if (count >= 0) {
            if (p >= end || x + count + 1 > width)
                return -1;
            const uchar value = uchar(data[p++]);
            for (int i = 0; i <= count; ++i, ++x)
                out[x * step] = value;
        } else {
            if (p - count > end || x - count > width)
                return -1;
            for (int i = 0; i < -count; ++i, ++x)
                out[x * step] = uchar(data[p++]);
        }
    }
    return x == width ? end : -1;
}

} // namespace

QImage DecodeWavefrontRla(const QByteArray& data)
{
    if (data.size() < HeaderBytes)
        return {};
    const int width = word(data, 10) - word(data, 8) + 1; // active window
    const int height = word(data, 14) - word(data, 12) + 1;
    const int colours = word(data, 20), mattes = word(data, 22);
    const int colourBits = word(data, 658), matteBits = word(data, 662);
    if (!PictureSizeAcceptable(width, height) || (colours != 3 && colours != 1) || mattes < 0 || mattes > 1
        || colourBits != 8 || (mattes && matteBits != 8) || HeaderBytes + 4 * qint64(height) > data.size())
        return {};

    QImage image(width, height, mattes ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::black);
    for (int row = 0; row < height; ++row) {
        qint64 at = qFromBigEndian<qint32>(data.constData() + HeaderBytes + 4 * qsizetype(row));
        // Bytes B, G, R, A of each pixel; the bottom row comes first.
        uchar* line = image.scanLine(height - 1 - row);
        for (int c = 0; c < colours + mattes; ++c) {
            const int channel = c < colours ? 2 - c : 3; // red, green, blue, then matte
            at = decodeChannel(data, at, line + channel, width, 4);
            if (at < 0)
                return {};
        }
        if (colours == 1) { // grey: red into green and blue
            for (int x = 0; x < width; ++x)
                line[4 * x] = line[4 * x + 1] = line[4 * x + 2];
        }
    }
    return image;
}
