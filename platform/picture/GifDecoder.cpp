/*
 * Decodes the first image of a GIF through giflib, which reads from the QIODevice through a
 * callback. Extensions before the first image descriptor are skipped, except that a graphic
 * control extension supplies the transparent index. The image sits on the logical screen, which
 * grows if the frame reaches past it. Its rows are put back in order from interlacing and handed
 * to ReducedPicture, which keeps only the rows it needs at the decoded size. Any giflib error, a
 * missing colour map or an unacceptable size gives an empty Picture.
 */
#include "platform/picture/GifDecoder.h"

#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <algorithm>
#include <array>
#include <vector>

#include <gif_lib.h>

namespace {

int readFromDevice(GifFileType* gif, GifByteType* out, int count)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    // A failed device read returns -1, so giflib is given zero bytes rather than a negative count.
    return int(std::max<qint64>(device->read(reinterpret_cast<char*>(out), count), 0));
}

// Closes the giflib handle on every return from DecodeGif, including each early error return.
struct GifFile {
    GifFileType* gif = nullptr;
    ~GifFile()
    {
        if (gif)
            DGifCloseFile(gif, nullptr);
    }
};

// The rows of an interlaced picture come in four passes: every eighth row
// from the first, every eighth from the fifth, every fourth from the third,
// every second from the second.
int rowOfLine(int line, int height, bool interlaced)
{
    if (!interlaced)
        return line;
    constexpr int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        // Rows in this pass, rounded up. For height 10: pass 0 gives (10+7)/8 = 2 (rows 0, 8),
        // pass 1 gives 1 (row 4), pass 2 gives 2 (rows 2, 6), pass 3 gives 5 (rows 1, 3, 5, 7, 9).
        const int rows = height > start[pass] ? (height - start[pass] + step[pass] - 1) / step[pass] : 0;
        if (line < rows)
            return start[pass] + line * step[pass];
        line -= rows;
    }
    return -1;
}

} // namespace

Picture DecodeGif(QIODevice& device, QSize shownWithin)
{
    if (!device.seek(0))
        return {};
    GifFile file;
    file.gif = DGifOpen(&device, readFromDevice, nullptr);
    GifFileType* gif = file.gif;
    if (!gif)
        return {};
    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        // A terminator before any image descriptor means the file holds no picture.
        if (DGifGetRecordType(gif, &record) == GIF_ERROR || record == TERMINATE_RECORD_TYPE)
            return {};
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
                return {};
            // The graphic control of the first picture: its transparent colour.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 && (block[1] & 1))
                transparent = block[4];
            // Every sub-block is read until giflib hands back a null block, so the next record
            // type is read from the right place.
            while (block) {
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                    return {};
            }
            continue;
        }
        if (record == IMAGE_DESC_RECORD_TYPE)
            break;
    }
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return {};
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    // The logical screen grows to hold the frame. A 100 by 100 screen with a frame at left 90 and
    // width 20 gives width 110.
    const qint64 width = std::max<qint64>(gif->SWidth, qint64(frame.Left) + frame.Width);
    const qint64 height = std::max<qint64>(gif->SHeight, qint64(frame.Top) + frame.Height);
    if (!map || frame.Width <= 0 || frame.Height <= 0 || !PictureSizeAcceptable(width, height))
        return {};

    std::array<QRgb, 256> colours{};
    for (int i = 0; i < 256; ++i) {
        const GifColorType c = i < map->ColorCount ? map->Colors[i] : GifColorType{0, 0, 0};
        // Indices past the map's colours become black, and the transparent index becomes 0, fully
        // transparent.
        colours[size_t(i)] = i == transparent ? 0 : qRgb(c.Red, c.Green, c.Blue);
    }
    const QSize natural{int(width), int(height)};
    const bool covers = frame.Left == 0 && frame.Top == 0 && frame.Width == width && frame.Height == height;
    // An alpha channel is kept when a colour is transparent or the frame leaves part of the canvas
    // uncovered.
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), transparent >= 0 || !covers);
    if (out.isNull())
        return {};
    std::vector<GifPixelType> line(static_cast<size_t>(frame.Width));
    std::vector<QRgb> row(static_cast<size_t>(frame.Width));
    for (int i = 0; i < frame.Height; ++i) {
        if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR)
            return {};
        // i counts rows in the order they arrive, and rowOfLine maps it to the frame's own row.
        const int y = frame.Top + rowOfLine(i, frame.Height, frame.Interlace);
        // A skipped row has still been read by DGifGetLine, which keeps giflib in step with the
        // stream.
        if (!out.wantsRow(y))
            continue;
        for (int x = 0; x < frame.Width; ++x)
            row[size_t(x)] = colours[line[size_t(x)]];
        out.addPixels(y, frame.Left, row.data(), frame.Width);
    }
    return {out.image(), natural};
}
