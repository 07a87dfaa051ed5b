#include "platform/picture/TiffDecoder.h"

#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <cstdio>
#include <vector>

#include <tiffio.h>

namespace {

tmsize_t readProc(thandle_t handle, void* out, tmsize_t count)
{
    return tmsize_t(static_cast<QIODevice*>(handle)->read(static_cast<char*>(out), qint64(count)));
}

tmsize_t writeProc(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t seekProc(thandle_t handle, toff_t offset, int whence)
{
    auto* device = static_cast<QIODevice*>(handle);
    qint64 at = qint64(offset);
    if (whence == SEEK_CUR)
        at += device->pos();
    else if (whence == SEEK_END)
        at += device->size();
    // libtiff checks the answer against the place it asked for.
    return device->seek(at) ? toff_t(at) : toff_t(-1);
}

int closeProc(thandle_t)
{
    return 0;
}

toff_t sizeProc(thandle_t handle)
{
    return toff_t(static_cast<QIODevice*>(handle)->size());
}

int noMap(thandle_t, void**, toff_t*)
{
    return 0;
}

void noUnmap(thandle_t, void*, toff_t) {}

int silent(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// The largest block of pixels, or of a file's own bytes, libtiff may hold at
// once for us.
constexpr tmsize_t MaxBlockBytes = tmsize_t(24) * 1024 * 1024;

struct Tiff {
    TIFF* tif = nullptr;
    TIFFRGBAImage image{};
    bool begun = false;
    ~Tiff()
    {
        if (begun)
            TIFFRGBAImageEnd(&image);
        if (tif)
            TIFFClose(tif);
    }
};

// libtiff's packed A, B, G, R as a QRgb (premultiplied, as libtiff gives it).
inline QRgb fromAbgr(uint32_t p)
{
    return qRgba(int(TIFFGetR(p)), int(TIFFGetG(p)), int(TIFFGetB(p)), int(TIFFGetA(p)));
}

void toQRgb(const uint32_t* abgr, QRgb* out, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        out[i] = fromAbgr(abgr[i]);
}

// Rows read one at a time and turned into colours by libtiff's own routine.
// A compressed strip is decoded from its first row, in order, up to its last
// row shown; a strip without a row shown is not read, nor the rows not shown
// of an uncompressed one.
bool byScanlines(Tiff& t, ReducedPicture& out, bool flipped)
{
    const uint32_t width = t.image.width, height = t.image.height;
    const tmsize_t lineBytes = TIFFScanlineSize(t.tif);
    if (lineBytes <= 0 || lineBytes > MaxBlockBytes)
        return false;
    uint32_t rowsPerStrip = 0;
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(t.tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    TIFFGetFieldDefaulted(t.tif, TIFFTAG_COMPRESSION, &compression);
    rowsPerStrip = std::min(std::max(rowsPerStrip, 1u), height);
    const auto shown = [&](uint32_t r) { return out.wantsRow(int(flipped ? height - 1 - r : r)); };
    std::vector<unsigned char> line(static_cast<size_t>(lineBytes));
    std::vector<uint32_t> abgr(width);
    std::vector<QRgb> row(width);
    uint32_t lastShown = 0; // of the strip being read
    for (uint32_t r = 0; r < height; ++r) {
        if (r % rowsPerStrip == 0) {
            const uint32_t end = std::min(height, r + rowsPerStrip);
            uint32_t last = end;
            for (uint32_t i = r; i < end; ++i)
                last = shown(i) ? i : last;
            if (last == end) { // nothing shown here
                r = end - 1;
                continue;
            }
            lastShown = last;
        }
        if (r > lastShown || (compression == COMPRESSION_NONE && !shown(r)))
            continue;
        if (TIFFReadScanline(t.tif, line.data(), r, 0) < 0)
            return false;
        const int y = int(flipped ? height - 1 - r : r);
        if (!out.wantsRow(y))
            continue;
        t.image.put.contig(&t.image, abgr.data(), 0, r, width, 1, 0, 0, line.data());
        toQRgb(abgr.data(), row.data(), width);
        out.addRow(y, row.data());
    }
    return true;
}

// Strips (or tiles) read whole by libtiff, for the files whose rows cannot be
// read one at a time (subsampled colour, separate planes).
bool byStrips(Tiff& t, ReducedPicture& out, bool flipped)
{
    const uint32_t width = t.image.width, height = t.image.height;
    uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(t.tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    rowsPerStrip = std::min(std::max(rowsPerStrip, 1u), height);
    if (qint64(width) * rowsPerStrip * 4 > MaxBlockBytes)
        return false;
    std::vector<uint32_t> raster(size_t(width) * rowsPerStrip);
    std::vector<QRgb> row(width);
    for (uint32_t top = 0; top < height; top += rowsPerStrip) {
        const uint32_t rows = std::min(rowsPerStrip, height - top);
        bool wanted = false;
        for (uint32_t r = top; r < top + rows && !wanted; ++r)
            wanted = out.wantsRow(int(flipped ? height - 1 - r : r));
        if (!wanted)
            continue;
        if (!TIFFReadRGBAStripExt(t.tif, top, raster.data(), 0))
            return false;
        for (uint32_t i = 0; i < rows; ++i) { // the strip's last row first
            toQRgb(raster.data() + size_t(rows - 1 - i) * width, row.data(), width);
            out.addRow(int(flipped ? height - 1 - (top + i) : top + i), row.data());
        }
    }
    return true;
}

bool byTiles(Tiff& t, ReducedPicture& out, bool flipped)
{
    const uint32_t width = t.image.width, height = t.image.height;
    uint32_t tileWidth = 0, tileHeight = 0;
    TIFFGetField(t.tif, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(t.tif, TIFFTAG_TILELENGTH, &tileHeight);
    if (tileWidth == 0 || tileHeight == 0 || qint64(tileWidth) * tileHeight * 4 > MaxBlockBytes)
        return false;
    std::vector<uint32_t> raster(size_t(tileWidth) * tileHeight);
    std::vector<QRgb> row(tileWidth);
    for (uint32_t top = 0; top < height; top += tileHeight) {
        const uint32_t rows = std::min(tileHeight, height - top);
        bool wanted = false;
        for (uint32_t r = top; r < top + rows && !wanted; ++r)
            wanted = out.wantsRow(int(flipped ? height - 1 - r : r));
        if (!wanted)
            continue;
        for (uint32_t left = 0; left < width; left += tileWidth) {
            if (!TIFFReadRGBATileExt(t.tif, left, top, raster.data(), 0))
                return false;
            const uint32_t columns = std::min(tileWidth, width - left);
            for (uint32_t i = 0; i < rows; ++i) { // the tile's last row first
                toQRgb(raster.data() + size_t(tileHeight - 1 - i) * tileWidth, row.data(), columns);
                out.addPixels(int(flipped ? height - 1 - (top + i) : top + i), int(left), row.data(), int(columns));
            }
        }
    }
    return true;
}

// Whether every strip (or tile) lies within the file: one cut short is
// refused, though the rows it lost may be none of those shown.
bool whole(TIFF* tif, QIODevice& device)
{
    const uint32_t count = TIFFIsTiled(tif) ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
    for (uint32_t i = 0; i < count; ++i) {
        if (TIFFGetStrileOffset(tif, i) + TIFFGetStrileByteCount(tif, i) > uint64_t(device.size()))
            return false;
    }
    return true;
}

} // namespace

Picture DecodeTiff(QIODevice& device, QSize shownWithin)
{
    if (!device.seek(0))
        return {};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, MaxBlockBytes);
    TIFFOpenOptionsSetErrorHandlerExtR(options, silent, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, silent, nullptr);
    Tiff t;
    // "m": never map the file; "O"... only read.
    t.tif = TIFFClientOpenExt("picture", "rm", &device, readProc, writeProc, seekProc, closeProc, sizeProc, noMap,
                              noUnmap, options);
    TIFFOpenOptionsFree(options);
    char message[1024];
    if (!t.tif || !TIFFRGBAImageOK(t.tif, message) || !TIFFRGBAImageBegin(&t.image, t.tif, 1, message))
        return {};
    t.begun = true;
    const uint32_t width = t.image.width, height = t.image.height;
    if (!PictureSizeAcceptable(width, height) || !whole(t.tif, device))
        return {};
    const QSize natural{int(width), int(height)};
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), t.image.alpha != 0);
    if (out.isNull())
        return {};
    // Pictures stored bottom row first are turned the right way up; the other
    // orientations (mirrored, turned) are shown as stored.
    const bool flipped = t.image.orientation == ORIENTATION_BOTLEFT || t.image.orientation == ORIENTATION_BOTRIGHT;
    uint16_t photometric = 0;
    uint16_t subX = 1, subY = 1;
    TIFFGetFieldDefaulted(t.tif, TIFFTAG_PHOTOMETRIC, &photometric);
    if (photometric == PHOTOMETRIC_YCBCR)
        TIFFGetFieldDefaulted(t.tif, TIFFTAG_YCBCRSUBSAMPLING, &subX, &subY);
    bool ok;
    if (TIFFIsTiled(t.tif))
        ok = byTiles(t, out, flipped);
    else if (!t.image.isContig || (t.image.photometric == PHOTOMETRIC_YCBCR && (subX != 1 || subY != 1)))
        ok = byStrips(t, out, flipped);
    else
        ok = byScanlines(t, out, flipped);
    if (!ok)
        return {};
    return {out.image(), natural};
}
