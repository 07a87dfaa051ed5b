#include "platform/picture/AnimatorPicture.h"

#include "platform/picture/PictureLimits.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

// The layout, from Autodesk's "Animator Pro File Formats" (the section on the
// original Animator's PIC and CEL files), all numbers little-endian:
//   0  word   0x9119
//   2  word   width          4  word  height
//   6  word   x offset       8  word  y offset (where a cel sits on screen)
//  10  byte   bits a pixel (8)       11  byte  compression (0, none)
//  12  dword  bytes of pixel data    16  16 reserved bytes
//  32  768 bytes of palette, red, green, blue from 0 to 63
// 800  the pixels, one byte each, left to right, top to bottom.

namespace {

constexpr qsizetype PaletteAt = 32;
constexpr qsizetype PixelsAt = PaletteAt + 768;

quint16 word(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

int component(char sixBits)
{
    return std::min(255, uchar(sixBits) * 255 / 63);
}

} // namespace

QImage DecodeAnimatorPicture(const QByteArray& data)
{
    if (data.size() < PixelsAt || word(data, 0) != 0x9119)
        return {};
    const int width = word(data, 2), height = word(data, 4);
    const uchar bits = uchar(data[10]), compression = uchar(data[11]);
    if (bits != 8 || compression != 0 || !PictureSizeAcceptable(width, height)
        || data.size() < PixelsAt + qint64(width) * height)
        return {};

    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    QList<QRgb> palette(256);
    for (int i = 0; i < 256; ++i) {
        const char* rgb = data.constData() + PaletteAt + 3 * i;
        palette[i] = qRgb(component(rgb[0]), component(rgb[1]), component(rgb[2]));
    }
    image.setColorTable(palette);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), data.constData() + PixelsAt + qsizetype(y) * width, size_t(width));
    return image;
}
