#include "platform/picture/AnimatorPicture.h"

#include "platform/picture/PictureLimits.h"

#include "platform/picture/AnimatorPro.h"
#include "platform/picture/PictureInput.h"
#include "platform/picture/ReducedPicture.h"

#include <algorithm>
#include <array>
#include <vector>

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

int component(uchar sixBits)
{
    return std::min(255, sixBits * 255 / 63);
}

} // namespace

Picture DecodeAnimatorPicture(QIODevice& device, QSize shownWithin)
{
    PictureInput in(device);
    const quint16 magic = in.le16();
    in.seek(4);
    const quint16 proMagic = in.le16();
    if (magic != 0x9119 && proMagic == 0x9500)
        return DecodeAnimatorProPicture(in, shownWithin);
    if (magic != 0x9119 && (proMagic == 0xAF12 || proMagic == 0xAF11))
        return DecodeAnimatorProCel(in, shownWithin);
    in.seek(2);
    const int width = in.le16(), height = in.le16();
    in.skip(4);
    const uchar bits = in.u8(), compression = in.u8();
    if (!in.ok() || magic != 0x9119 || bits != 8 || compression != 0 || !PictureSizeAcceptable(width, height)
        || in.size() < PixelsAt + qint64(width) * height)
        return {};
    uchar rgb[768];
    in.seek(PaletteAt);
    in.read(rgb, 768);
    std::array<QRgb, 256> palette{};
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = qRgb(component(rgb[3 * i]), component(rgb[3 * i + 1]), component(rgb[3 * i + 2]));

    const QSize natural{width, height};
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), false);
    if (out.isNull())
        return {};
    std::vector<uchar> indices(static_cast<size_t>(width));
    std::vector<QRgb> row(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        if (!out.wantsRow(y))
            continue;
        if (!in.seek(PixelsAt + qint64(y) * width) || !in.read(indices.data(), width))
            return {};
        for (int x = 0; x < width; ++x)
            row[size_t(x)] = palette[indices[size_t(x)]];
        out.addRow(y, row.data());
    }
    return {out.image(), natural};
}
