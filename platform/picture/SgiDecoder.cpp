#include "platform/picture/SgiDecoder.h"

#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <array>
#include <vector>

// The layout ("The SGI Image File Format", Paul Haeberli, Silicon Graphics),
// numbers big-endian: a 512-byte header (the magic number 474, the storage,
// 0 verbatim or 1 run-length, the bytes a channel value, the dimension, the
// width, the height, the channels, the smallest and largest values, a name,
// at 104 the kind of colour map, 0 for a plain picture); then each channel's
// rows, bottom row first. Verbatim, the channels follow one another whole.
// Run-length encoded, a table of each row's start (all rows of the first
// channel, then the next) and one of their lengths come first; a row is a run
// of counts, each a value of a channel: its low seven bits how many, 0 ending
// the row; with its top bit set that many values follow, else the next value
// repeats that many times.

namespace {

constexpr qint64 HeaderBytes = 512;

// A run-length row of `width` values of `valueBytes` bytes (big-endian) from
// `data` into `out` as bytes (the high byte of two); false when it is corrupt.
bool expand(const uchar* data, qint64 length, int width, int valueBytes, uchar* out)
{
    qint64 at = 0;
    int x = 0;
    const auto value = [&] { return at + valueBytes <= length ? data[at] : -1; };
    for (;;) {
        if (at + valueBytes > length)
            return false;
        const int count = data[at + valueBytes - 1] & 0x7f, copy = data[at + valueBytes - 1] & 0x80;
        at += valueBytes;
        if (count == 0)
            return x == width;
        if (x + count > width)
            return false;
        if (copy) {
            for (int i = 0; i < count; ++i, at += valueBytes) {
                const int v = value();
                if (v < 0)
                    return false;
                out[x++] = uchar(v);
            }
        } else {
            const int v = value();
            if (v < 0)
                return false;
            at += valueBytes;
            std::fill_n(out + x, count, uchar(v));
            x += count;
        }
    }
}

} // namespace

Picture DecodeSgi(QIODevice& device, QSize shownWithin)
{
    PictureInput in(device);
    const int magic = in.be16(), storage = in.u8(), valueBytes = in.u8(), dimension = in.be16();
    int width = in.be16(), height = in.be16(), channels = in.be16();
    in.seek(104);
    const quint32 colourMap = in.be32();
    if (!in.ok() || magic != 474 || storage > 1 || (valueBytes != 1 && valueBytes != 2) || dimension < 1
        || dimension > 3 || colourMap != 0)
        return {};
    if (dimension < 3)
        channels = 1;
    if (dimension == 1)
        height = 1;
    if (channels < 1 || channels > 4 || !PictureSizeAcceptable(width, height))
        return {};
    const qint64 rows = qint64(height) * channels;
    const qint64 rowBytes = qint64(width) * valueBytes;

    // Where each row of each channel is, and (run-length) its length.
    std::vector<quint32> starts, lengths;
    if (storage == 1) {
        if (in.size() < HeaderBytes + 8 * rows || !in.seek(HeaderBytes))
            return {};
        starts.resize(size_t(rows));
        lengths.resize(size_t(rows));
        for (quint32& s : starts)
            s = in.be32();
        for (quint32& l : lengths)
            l = in.be32();
        // Every row within the file, and none longer than its values
        // written one by one in runs of one.
        for (size_t i = 0; i < starts.size(); ++i) {
            if (qint64(starts[i]) + lengths[i] > in.size() || lengths[i] > 2 * rowBytes + 2 * valueBytes)
                return {};
        }
    } else if (in.size() < HeaderBytes + rows * rowBytes) {
        return {};
    }

    const QSize natural(width, height);
    const bool alpha = channels == 2 || channels == 4;
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), alpha);
    if (out.isNull())
        return {};
    std::vector<uchar> raw(size_t(2 * rowBytes + 2 * valueBytes));
    std::array<std::vector<uchar>, 4> values;
    for (auto& v : values)
        v.resize(size_t(width));
    std::vector<QRgb> row(static_cast<size_t>(width));
    for (int r = 0; r < height; ++r) {
        const int y = height - 1 - r;
        if (!out.wantsRow(y))
            continue;
        for (int c = 0; c < channels; ++c) {
            const qint64 i = qint64(c) * height + r;
            uchar* v = values[size_t(c)].data();
            if (storage == 1) {
                const qint64 length = lengths[size_t(i)];
                if (!in.seek(starts[size_t(i)]) || !in.read(raw.data(), length)
                    || !expand(raw.data(), length, width, valueBytes, v))
                    return {};
            } else {
                if (!in.seek(HeaderBytes + i * rowBytes) || !in.read(raw.data(), rowBytes))
                    return {};
                for (int x = 0; x < width; ++x)
                    v[x] = raw[size_t(x) * size_t(valueBytes)];
            }
        }
        const uchar *v0 = values[0].data(), *v1 = values[1].data(), *v2 = values[2].data(), *v3 = values[3].data();
        for (int x = 0; x < width; ++x) {
            switch (channels) {
            case 1:
                row[size_t(x)] = qRgb(v0[x], v0[x], v0[x]);
                break;
            case 2:
                row[size_t(x)] = qPremultiply(qRgba(v0[x], v0[x], v0[x], v1[x]));
                break;
            case 3:
                row[size_t(x)] = qRgb(v0[x], v1[x], v2[x]);
                break;
            default:
                row[size_t(x)] = qPremultiply(qRgba(v0[x], v1[x], v2[x], v3[x]));
            }
        }
        out.addRow(y, row.data());
    }
    return {out.image(), natural};
}
