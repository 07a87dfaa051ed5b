#include "platform/picture/PsdDecoder.h"

#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

// The layout (Adobe's "Photoshop File Formats Specification"), numbers
// big-endian: a 26-byte header ("8BPS", the version, 1 or 2 for the large
// document format, six reserved bytes, the channels, the height, the width,
// the bits a channel and the colour mode); then three sections, each after
// its length: the colour mode data (an indexed picture's palette, its 256
// reds, then greens, then blues), the image resources and the layers (a
// 64-bit length in the large format); then the composite picture: its
// compression, 0 raw or 1 run-length, and each channel's rows in turn, top
// row first. Run-length rows (PackBits) are preceded by a table of their
// byte counts, every row of every channel (16-bit counts, 32-bit in the large
// format): a count byte n from 0 to 127 is followed by n + 1 bytes as they
// are, from -127 to -1 by one byte repeated 1 - n times; -128 is nothing.

namespace {

enum Mode { Bitmap = 0, Grey = 1, Indexed = 2, Rgb = 3, Cmyk = 4, Multichannel = 7, Duotone = 8, Lab = 9 };

// The colour channels a mode's picture is made of.
int colourChannels(int mode)
{
    switch (mode) {
    case Rgb:
    case Lab:
        return 3;
    case Cmyk:
        return 4;
    case Bitmap:
    case Grey:
    case Indexed:
    case Multichannel:
    case Duotone:
        return 1;
    default:
        return 0;
    }
}

// A PackBits row of `length` bytes into `rowBytes` bytes; false when it is
// corrupt or does not fill the row.
bool unpack(const uchar* data, qint64 length, uchar* out, qint64 rowBytes)
{
    qint64 at = 0, x = 0;
    while (at < length && x < rowBytes) {
        const int n = qint8(data[at++]);
        if (n >= 0) {
            if (at + n + 1 > length || x + n + 1 > rowBytes)
                return false;
            std::memcpy(out + x, data + at, size_t(n) + 1);
            at += n + 1;
            x += n + 1;
        } else if (n != -128) {
            if (at >= length || x + 1 - n > rowBytes)
                return false;
            std::memset(out + x, data[at++], size_t(1 - n));
            x += 1 - n;
        }
    }
    return x == rowBytes;
}

// A linear value of a 32-bit picture (0 to 1) as an sRGB level.
uchar fromLinear(float v)
{
    const double c = std::clamp(double(v), 0.0, 1.0);
    const double s = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return uchar(std::lround(s * 255));
}

// A row of one channel as one byte a pixel: the high byte of 16 bits, a
// 32-bit value brought to sRGB (`linear`) or to 0..255, a bitmap's bit as
// black (set) or white.
void toLevels(const uchar* row, int width, int depth, bool linear, uchar* out)
{
    for (int x = 0; x < width; ++x) {
        switch (depth) {
        case 1:
            out[x] = (row[x / 8] >> (7 - x % 8) & 1) ? 0 : 255;
            break;
        case 8:
            out[x] = row[x];
            break;
        case 16:
            out[x] = row[2 * x];
            break;
        default: {
            const quint32 bits = quint32(row[4 * x]) << 24 | quint32(row[4 * x + 1]) << 16 | quint32(row[4 * x + 2]) << 8
                                 | row[4 * x + 3];
            float v;
            std::memcpy(&v, &bits, sizeof v);
            out[x] = linear ? fromLinear(v) : uchar(std::lround(std::clamp(double(v), 0.0, 1.0) * 255));
        }
        }
    }
}

// CIE L*a*b* (D50, as Photoshop stores it: L 0..255 for 0..100, a and b
// offset by 128) as sRGB.
QRgb fromLab(int l8, int a8, int b8)
{
    const double l = l8 * 100.0 / 255, a = a8 - 128.0, b = b8 - 128.0;
    const double fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    const auto inverse = [](double t) { return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29); };
    const double x = 0.9642 * inverse(fx), y = inverse(fy), z = 0.8249 * inverse(fz);
    // XYZ (D50) to linear sRGB, Bradford-adapted to D65.
    const double r = 3.1338561 * x - 1.6168667 * y - 0.4906146 * z;
    const double g = -0.9787684 * x + 1.9161415 * y + 0.0334540 * z;
    const double bl = 0.0719453 * x - 0.2289914 * y + 1.4052427 * z;
    return qRgb(fromLinear(float(r)), fromLinear(float(g)), fromLinear(float(bl)));
}

} // namespace

Picture DecodePsd(QIODevice& device, QSize shownWithin)
{
    PictureInput in(device);
    if (in.be32() != 0x38425053) // "8BPS"
        return {};
    const int version = in.be16();
    in.skip(6);
    const int channels = in.be16();
    const qint64 height = in.be32(), width = in.be32();
    const int depth = in.be16(), mode = in.be16();
    const int colours = colourChannels(mode);
    if (!in.ok() || (version != 1 && version != 2) || channels < colours || colours == 0
        || !PictureSizeAcceptable(width, height))
        return {};
    if ((mode == Bitmap) != (depth == 1) || (depth != 1 && depth != 8 && depth != 16 && depth != 32)
        || (depth == 32 && mode != Grey && mode != Rgb) || (mode == Indexed && depth != 8))
        return {};
    // An alpha channel after the colour ones, in the modes that may have one.
    const bool alpha = channels > colours && (mode == Grey || mode == Duotone || mode == Rgb || mode == Cmyk || mode == Lab);
    const int used = colours + (alpha ? 1 : 0);

    std::array<QRgb, 256> palette{};
    const qint64 modeData = in.be32();
    if (mode == Indexed) {
        uchar table[768];
        if (modeData < 768 || !in.read(table, 768) || !in.skip(modeData - 768))
            return {};
        for (int i = 0; i < 256; ++i)
            palette[size_t(i)] = qRgb(table[i], table[256 + i], table[512 + i]);
    } else if (!in.skip(modeData)) {
        return {};
    }
    in.skip(in.be32()); // image resources
    qint64 layers = in.be32();
    if (version == 2) // a 64-bit length
        layers = qint64(quint64(layers) << 32 | in.be32());
    if (layers < 0 || !in.skip(layers))
        return {};
    const int compression = in.be16();
    if (!in.ok() || compression > 1)
        return {};

    const qint64 rowBytes = (width * depth + 7) / 8;
    const qint64 rows = qint64(channels) * height;
    // Where the row r of used channel c starts, and its bytes.
    std::vector<qint64> starts(size_t(used) * size_t(height));
    std::vector<quint32> lengths(compression == 1 ? starts.size() : 0);
    const qint64 countBytes = version == 2 ? 4 : 2;
    if (compression == 1) {
        if (in.remaining() / countBytes < rows)
            return {};
        qint64 at = in.pos() + rows * countBytes;
        for (qint64 i = 0; i < rows; ++i) {
            const quint32 length = version == 2 ? in.be32() : in.be16();
            if (length > 2 * rowBytes + 2)
                return {};
            if (i < qint64(starts.size())) {
                starts[size_t(i)] = at;
                lengths[size_t(i)] = length;
            }
            at += length;
        }
        if (!in.ok() || at > in.size())
            return {};
    } else {
        if (in.remaining() / rowBytes < rows)
            return {};
        for (size_t i = 0; i < starts.size(); ++i)
            starts[i] = in.pos() + qint64(i) * rowBytes;
    }

    const QSize natural{int(width), int(height)};
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), alpha);
    if (out.isNull())
        return {};
    std::vector<uchar> packed(static_cast<size_t>(2 * rowBytes + 2)), bytes(static_cast<size_t>(rowBytes));
    std::array<std::vector<uchar>, 5> levels;
    for (int c = 0; c < used; ++c)
        levels[size_t(c)].resize(size_t(width));
    std::vector<QRgb> row(static_cast<size_t>(width));
    const bool linear = depth == 32;
    for (int y = 0; y < height; ++y) {
        if (!out.wantsRow(y))
            continue;
        for (int c = 0; c < used; ++c) {
            const size_t i = size_t(c) * size_t(height) + size_t(y);
            if (compression == 1) {
                if (!in.seek(starts[i]) || !in.read(packed.data(), lengths[i])
                    || !unpack(packed.data(), lengths[i], bytes.data(), rowBytes))
                    return {};
            } else if (!in.seek(starts[i]) || !in.read(bytes.data(), rowBytes)) {
                return {};
            }
            toLevels(bytes.data(), int(width), depth, linear && c < colours, levels[size_t(c)].data());
        }
        const uchar* v[5] = {levels[0].data(), levels[1].data(), levels[2].data(), levels[3].data(), levels[4].data()};
        for (int x = 0; x < width; ++x) {
            QRgb p;
            switch (mode) {
            case Indexed:
                p = palette[v[0][x]];
                break;
            case Rgb:
                p = qRgb(v[0][x], v[1][x], v[2][x]);
                break;
            case Cmyk: // stored inverted: 255 is no ink
                p = qRgb(v[0][x] * v[3][x] / 255, v[1][x] * v[3][x] / 255, v[2][x] * v[3][x] / 255);
                break;
            case Lab:
                p = fromLab(v[0][x], v[1][x], v[2][x]);
                break;
            default:
                p = qRgb(v[0][x], v[0][x], v[0][x]);
            }
            row[size_t(x)] = alpha ? qPremultiply(qRgba(qRed(p), qGreen(p), qBlue(p), v[colours][x])) : p;
        }
        out.addRow(y, row.data());
    }
    return {out.image(), natural};
}
