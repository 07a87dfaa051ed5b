/*
 * Writes synthetic pictures in many formats, generating each one row by row. rgbRow derives a
 * row's colours from the row number alone, so any writer can regenerate any row whenever it needs
 * it. indexedRow maps those colours onto the 216-index cube whose colours cube supplies to the
 * palette formats. JPEG, PNG, GIF and TIFF rows go to libjpeg, libpng, giflib and libtiff. The
 * other formats build their headers by hand with little and big and stream rows through Out, and
 * some seek back afterwards to fill in lengths and offsets. WriteLargePicture chooses the writer
 * from the kind string.
 */
#include "LargePictures.h"

#include <QByteArray>
#include <QFile>
#include <QRgb>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <zlib.h>

namespace {

// Row y of the picture, as R, G, B bytes: gradients with a grain.
void rgbRow(int width, int height, int y, std::vector<uchar>& row)
{
    // Three bytes per pixel; resizing keeps the caller's buffer between calls, so one vector
    // serves a whole picture.
    row.resize(size_t(width) * 3);
    // The seed depends only on y, so the same row comes out identically on every call, e.g. when
    // SGI, PSD and PSP regenerate each row once per channel.
    quint32 seed = quint32(y) * 2654435761u;
    for (int x = 0; x < width; ++x) {
        seed = seed * 1664525u + 1013904223u;
        // The top 4 bits give 0..15, minus 8 a grain of -8..7, added alike to all three channels
        // of the pixel.
        const int grain = int(seed >> 28) - 8;
        // Red ramps across the row: with width 1000, x = 500 gives 500*255/1000 = 127 plus grain,
        // clamped to 0..255.
        row[size_t(3 * x)] = uchar(std::clamp(x * 255 / width + grain, 0, 255));
        row[size_t(3 * x + 1)] = uchar(std::clamp(y * 255 / height + grain, 0, 255));
        // Blue is a checkerboard of 64-pixel squares: x = 70, y = 10 gives (1 + 0) % 2 = 1, so 128
        // + 60 = 188 plus grain; other squares sit at 128.
        row[size_t(3 * x + 2)] = uchar(std::clamp(128 + (x / 64 + y / 64) % 2 * 60 + grain, 0, 255));
    }
}

// Row y as palette indices (the 6 x 6 x 6 cube).
void indexedRow(int width, int height, int y, std::vector<uchar>& indices)
{
    std::vector<uchar> rgb;
    rgbRow(width, height, y, rgb);
    indices.resize(size_t(width));
    // Each channel divided by 43 falls in 0..5 (255 / 43 = 5), so indices stay in 0..215; r 200, g
    // 100, b 50 give 4*36 + 2*6 + 1 = 157.
    for (int x = 0; x < width; ++x)
        indices[size_t(x)] = uchar(rgb[size_t(3 * x)] / 43 * 36 + rgb[size_t(3 * x + 1)] / 43 * 6 + rgb[size_t(3 * x + 2)] / 43);
}

QRgb cube(int i)
{
    // Reverses indexedRow's packing with levels 51 apart, so 0..5 spans 0..255: index 157 gives
    // (204, 102, 51).
    return qRgb(i / 36 * 51, i / 6 % 6 * 51, i % 6 * 51);
}

template <typename T> void little(QByteArray& out, T v)
{
    // Appends v's bytes in little-endian order whatever the host's byte order.
    char b[sizeof(T)];
    qToLittleEndian(v, b);
    out.append(b, sizeof(T));
}

template <typename T> void big(QByteArray& out, T v)
{
    // Same as little but in big-endian order, as the SGI, PSD and RLA headers need.
    char b[sizeof(T)];
    qToBigEndian(v, b);
    out.append(b, sizeof(T));
}

// Writes a quality-90 JPEG, optionally with libjpeg's simple progression, then for scans above 10
// appends copies of one scan.
bool writeJpeg(int width, int height, const QString& path, bool progressive, int scans)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uchar> row;
    // jpeg_write_scanlines advances next_scanline, which doubles as the row number handed to
    // rgbRow.
    while (cinfo.next_scanline < cinfo.image_height) {
        rgbRow(width, height, int(cinfo.next_scanline), row);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
    // Both 0 (passed for plain "jpg") and any count up to 10 keep the file as libjpeg wrote it;
    // the copy loop below counts from 10, taking the written file to hold ten scans.
    if (scans <= 10)
        return true;
    // More scans: the shortest, with the tables written before it, repeated
    // before the end (a scan's data never holds FF but as FF 00 or a restart).
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray jpeg = f.readAll();
    QByteArray scan;
    qsizetype previousEnd = -1;
    // Walks every start-of-scan marker, finding where each scan's data ends.
    for (qsizetype at = jpeg.indexOf("\xFF\xDA"); at >= 0;) {
        qsizetype end = at + 2;
        // Stops at the first FF followed by a byte that is neither 00 nor D0..D7, so stuffed bytes
        // and restart markers stay inside the scan.
        while (end + 1 < jpeg.size()
               && !(uchar(jpeg[end]) == 0xFF && uchar(jpeg[end + 1]) != 0 && (uchar(jpeg[end + 1]) & 0xF8) != 0xD0))
            ++end;
        // The candidate runs from the previous scan's end to this one's, covering the tables and
        // scan header before it. The first scan is never taken, since previousEnd is still -1, and
        // on equal lengths the earlier one is kept.
        if (previousEnd >= 0 && (scan.isEmpty() || end - previousEnd < scan.size()))
            scan = jpeg.mid(previousEnd, end - previousEnd);
        previousEnd = end;
        at = jpeg.indexOf("\xFF\xDA", end);
    }
    // Puts the position on the file's last two bytes, taken as the end marker, so the copies
    // overwrite it. With scans = 12, two copies are written, then the marker again.
    f.seek(jpeg.size() - 2);
    for (int i = 10; i < scans; ++i)
        f.write(scan);
    f.write("\xFF\xD9");
    return true;
}

// Writes 8-bit RGB, not interlaced, at zlib level 6, rows top first.
bool writePng(int width, int height, const QString& path)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uchar> row;
    for (int y = 0; y < height; ++y) {
        rgbRow(width, height, y, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return true;
}

bool writeGif(int width, int height, const QString& path)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    // All 256 entries are filled, though indexedRow only produces indices 0..215.
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[size_t(i)] = {GifByteType(qRed(cube(i))), GifByteType(qGreen(cube(i))), GifByteType(qBlue(cube(i)))};
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    // Colour resolution 8 and background index 0, with the global map; the image has no local map
    // and is not interlaced.
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
    std::vector<uchar> row;
    for (int y = 0; y < height; ++y) {
        indexedRow(width, height, y, row);
        EGifPutLine(gif, row.data(), width);
    }
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK;
}

bool writeTiff(int width, int height, const QString& path)
{
    // The 8 in the mode asks libtiff for the BigTIFF layout.
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), "w8");
    if (!tif)
        return false;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Strips of 16 LZW-compressed rows; with compression, rows must be written in order from y =
    // 0, as the loop does.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 16);
    std::vector<uchar> row;
    for (int y = 0; y < height; ++y) {
        rgbRow(width, height, y, row);
        TIFFWriteScanline(tif, row.data(), uint32_t(y), 0);
    }
    TIFFClose(tif);
    return true;
}

// A file written in parts: a header, then rows.
struct Out {
    // Exposed so that the RLA and PSP writers can seek back and patch fields already written.
    QFile file;
    // The open result is not kept; if opening fails, QFile::write returns -1, so the first put
    // reports false.
    explicit Out(const QString& path) : file(path) { file.open(QIODevice::WriteOnly); }
    // True only when every byte was written.
    bool put(const QByteArray& b) { return file.write(b) == b.size(); }
    bool put(const std::vector<uchar>& b) { return file.write(reinterpret_cast<const char*>(b.data()), qint64(b.size())) == qint64(b.size()); }
};

// Builds the 14-byte file header and the 40-byte info header; the stride always assumes 3 bytes
// per pixel, and bits only fills the bit-count field.
QByteArray bmpHeader(int width, int height, quint32 bits)
{
    // Rows pad to a multiple of 4 bytes: width 1001 gives 3003 + 3 = 3006, / 4 * 4 = 3004.
    const quint32 stride = (quint32(width) * 3 + 3) / 4 * 4;
    QByteArray h("BM");
    // The product is taken in 64 bits, then stored in the 32-bit file-size field, which adds the
    // 54 header bytes.
    little<quint32>(h, quint32(54 + quint64(stride) * quint32(height)));
    little<quint32>(h, 0);
    little<quint32>(h, 54);
    little<quint32>(h, 40);
    little<qint32>(h, width);
    // A positive height means rows are stored bottom first, the order writeBmp and writeEmf
    // follow.
    little<qint32>(h, height);
    little<quint16>(h, 1);
    little<quint16>(h, quint16(bits));
    // Compression, image size, resolutions and colour counts, all zero for uncompressed pixels.
    h.append(QByteArray(24, '\0'));
    return h;
}

bool writeBmp(int width, int height, const QString& path)
{
    Out out(path);
    bool ok = out.put(bmpHeader(width, height, 24));
    // bgr is stride bytes long and only its first 3*width bytes are overwritten, so the padding
    // stays zero on every row.
    std::vector<uchar> rgb, bgr((size_t(width) * 3 + 3) / 4 * 4, 0);
    // Bottom row first; the loop stops at the first failed write.
    for (int y = height - 1; y >= 0 && ok; --y) {
        rgbRow(width, height, y, rgb);
        for (int x = 0; x < width; ++x) {
            bgr[size_t(3 * x)] = rgb[size_t(3 * x + 2)];
            bgr[size_t(3 * x + 1)] = rgb[size_t(3 * x + 1)];
            bgr[size_t(3 * x + 2)] = rgb[size_t(3 * x)];
        }
        ok = out.put(bgr);
    }
    return ok;
}

bool writePpm(int width, int height, const QString& path)
{
    Out out(path);
    // For 640 x 480 this gives "P6\n640 480\n255\n", then raw RGB rows top first.
    bool ok = out.put(QByteArray("P6\n") + QByteArray::number(width) + ' ' + QByteArray::number(height) + "\n255\n");
    std::vector<uchar> rgb;
    for (int y = 0; y < height && ok; ++y) {
        rgbRow(width, height, y, rgb);
        ok = out.put(rgb);
    }
    return ok;
}

bool writeTga(int width, int height, const QString& path)
{
    Out out(path);
    // 12 bytes: no id, no colour map, image type 2, zero map fields and origin; width, height,
    // depth and descriptor follow, making 18.
    QByteArray h = QByteArray::fromHex("000002" "0000" "0000" "00" "0000" "0000");
    little<quint16>(h, quint16(width));
    little<quint16>(h, quint16(height));
    h.append(char(24));
    h.append(char(0x20)); // top row first
    bool ok = out.put(h);
    std::vector<uchar> rgb;
    for (int y = 0; y < height && ok; ++y) {
        rgbRow(width, height, y, rgb);
        for (int x = 0; x < width; ++x)
            std::swap(rgb[size_t(3 * x)], rgb[size_t(3 * x + 2)]);
        ok = out.put(rgb);
    }
    return ok;
}

// PC Paintbrush: three planes of 8 bits, run-length encoded (the grain
// leaves few runs: mostly single bytes, those of 192 and above escaped).
bool writePcx(int width, int height, const QString& path)
{
    QByteArray h(128, '\0');
    h[0] = 10;
    h[1] = 5;
    h[2] = 1;
    h[3] = 8;
    // Each plane line has an even byte count: width 1001 gives 1002, the extra byte written as 0.
    const int planeBytes = (width + 1) / 2 * 2;
    // Stores the inclusive last column and row, hence the -1.
    qToLittleEndian<quint16>(quint16(width - 1), h.data() + 8);
    qToLittleEndian<quint16>(quint16(height - 1), h.data() + 10);
    h[65] = 3;
    qToLittleEndian<quint16>(quint16(planeBytes), h.data() + 66);
    Out out(path);
    bool ok = out.put(h);
    std::vector<uchar> rgb;
    QByteArray row;
    for (int y = 0; y < height && ok; ++y) {
        rgbRow(width, height, y, rgb);
        row.clear();
        for (int c = 0; c < 3; ++c) {
            for (int x = 0; x < planeBytes; ++x) {
                const uchar v = x < width ? rgb[size_t(3 * x + c)] : 0;
                // A byte from 0xC0 up would be read as a count, so it goes out as a count of one
                // first: 0xC5 becomes C1 C5.
                if (v >= 0xc0)
                    row.append(char(0xc1));
                row.append(char(v));
            }
        }
        ok = out.put(row);
    }
    return ok;
}

// SGI: three channels, run-length encoded as literal runs of 127 values, so
// that every row's length, and the tables, are known before the rows.
bool writeSgi(int width, int height, const QString& path)
{
    // A 512-byte header with big-endian fields; the zero bytes leave the rest unset.
    QByteArray h(512, '\0');
    qToBigEndian<quint16>(474, h.data());
    h[2] = 1;
    h[3] = 1;
    qToBigEndian<quint16>(3, h.data() + 4);
    qToBigEndian<quint16>(quint16(width), h.data() + 6);
    qToBigEndian<quint16>(quint16(height), h.data() + 8);
    qToBigEndian<quint16>(3, h.data() + 10);
    qToBigEndian<quint32>(255, h.data() + 16);
    // Row bytes plus one count per 127-byte packet plus the terminating zero: width 300 gives 300
    // + 3 + 1 = 304.
    const qint64 rowLength = width + (width + 126) / 127 + 1;
    const qint64 rows = 3 * qint64(height);
    QByteArray starts, lengths;
    for (qint64 i = 0; i < rows; ++i) {
        // The two tables take 4 bytes per row each, so rows start at 512 + 8*rows; entry i =
        // c*height + r matches the write order below.
        big<quint32>(starts, quint32(512 + 8 * rows + i * rowLength));
        big<quint32>(lengths, quint32(rowLength));
    }
    Out out(path);
    bool ok = out.put(h + starts + lengths);
    // Channel by channel, each bottom row first.
    std::vector<uchar> rgb;
    QByteArray row;
    for (int c = 0; c < 3 && ok; ++c) {
        for (int r = 0; r < height && ok; ++r) {
            // r = 0 takes the picture's bottom row, y = height - 1.
            rgbRow(width, height, height - 1 - r, rgb);
            row.clear();
            for (int x = 0; x < width; x += 127) {
                const int n = std::min(127, width - x);
                // The high bit marks n literal bytes to follow; n of at most 127 fits beside it.
                row.append(char(0x80 | n));
                for (int i = 0; i < n; ++i)
                    row.append(char(rgb[size_t(3 * (x + i) + c)]));
            }
            row.append('\0');
            ok = out.put(row);
        }
    }
    return ok;
}

// Photoshop: the composite of three channels, PackBits runs of 128 literal
// bytes, so that the table of row lengths is known before the rows.
bool writePsd(int width, int height, const QString& path)
{
    // Signature, version, six reserved bytes, channel count, height, width, depth and mode follow.
    QByteArray h("8BPS");
    big<quint16>(h, 1);
    h.append(6, '\0');
    big<quint16>(h, 3);
    big<quint32>(h, quint32(height));
    big<quint32>(h, quint32(width));
    big<quint16>(h, 8);
    big<quint16>(h, 3); // RGB
    big<quint32>(h, 0); // no colour mode data
    big<quint32>(h, 0); // no resources
    big<quint32>(h, 0); // no layers
    big<quint16>(h, 1); // run-length
    // Data plus one count byte per 128-byte packet: width 300 gives 303. The total must fit in 16
    // bits.
    const quint16 rowLength = quint16(width + (width + 127) / 128);
    // One entry per channel row, in the same channel-then-row order the rows are written.
    for (qint64 i = 0; i < 3 * qint64(height); ++i)
        big<quint16>(h, rowLength);
    Out out(path);
    bool ok = out.put(h);
    std::vector<uchar> rgb;
    QByteArray row;
    for (int c = 0; c < 3 && ok; ++c) {
        for (int y = 0; y < height && ok; ++y) {
            rgbRow(width, height, y, rgb);
            row.clear();
            for (int x = 0; x < width; x += 128) {
                const int n = std::min(128, width - x);
                // A count of n - 1 means n literal bytes: a full packet of 128 writes 127.
                row.append(char(n - 1));
                for (int i = 0; i < n; ++i)
                    row.append(char(rgb[size_t(3 * (x + i) + c)]));
            }
            ok = out.put(row);
        }
    }
    return ok;
}

// The original Animator's picture: header, 6-bit palette, bytes.
bool writeAnimator(int width, int height, const QString& path)
{
    Out out(path);
    QByteArray h;
    little<quint16>(h, 0x9119);
    little<quint16>(h, quint16(width));
    little<quint16>(h, quint16(height));
    little<quint32>(h, 0);
    h.append(char(8));
    h.append(char(0));
    // The pixel byte count, one byte per pixel.
    little<quint32>(h, quint32(width) * quint32(height));
    h.append(QByteArray(16, '\0'));
    for (int i = 0; i < 256; ++i) {
        // Scales palette levels to 0..63: 204 * 63 / 255 = 50.
        h.append(char(qRed(cube(i)) * 63 / 255));
        h.append(char(qGreen(cube(i)) * 63 / 255));
        h.append(char(qBlue(cube(i)) * 63 / 255));
    }
    bool ok = out.put(h);
    std::vector<uchar> row;
    // Raw palette indices, top row first, with no compression.
    for (int y = 0; y < height && ok; ++y) {
        indexedRow(width, height, y, row);
        ok = out.put(row);
    }
    return ok;
}

bool writeAnimatorPro(int width, int height, const QString& path)
{
    Out out(path);
    // The pixel chunk holds its 6-byte header plus one byte per pixel.
    const quint32 pixels = 6 + quint32(width) * quint32(height);
    QByteArray h;
    // The file size: the 64-byte header, the 776-byte colour chunk and the pixel chunk.
    little<quint32>(h, 64 + (6 + 2 + 768) + pixels);
    little<quint16>(h, 0x9500);
    little<quint16>(h, quint16(width));
    little<quint16>(h, quint16(height));
    little<quint32>(h, 0);
    little<quint32>(h, 0);
    h.append(char(8));
    // Pads the header to 64 bytes: 4 + 2 + 2 + 2 + 4 + 4 + 1 + 45.
    h.append(QByteArray(45, '\0'));
    // The colour chunk's size: its 6-byte header, two zero bytes and 768 palette bytes, here in
    // full 8-bit values.
    little<quint32>(h, 6 + 2 + 768);
    little<quint16>(h, 0);
    little<quint16>(h, 0);
    for (int i = 0; i < 256; ++i) {
        h.append(char(qRed(cube(i))));
        h.append(char(qGreen(cube(i))));
        h.append(char(qBlue(cube(i))));
    }
    // The pixel chunk's header, with kind 1.
    little<quint32>(h, pixels);
    little<quint16>(h, 1);
    bool ok = out.put(h);
    std::vector<uchar> row;
    for (int y = 0; y < height && ok; ++y) {
        indexedRow(width, height, y, row);
        ok = out.put(row);
    }
    return ok;
}

// An FLC cel: the frame's rows as byte runs (literal packets of up to 127).
bool writeCel(int width, int height, const QString& path)
{
    // Runs are built in memory first, because the chunk sizes that precede them depend on their
    // length.
    QByteArray runs;
    std::vector<uchar> row;
    for (int y = 0; y < height; ++y) {
        indexedRow(width, height, y, row);
        // Each row starts with a zero byte before its packets.
        runs.append(char(0));
        for (int x = 0; x < width;) {
            int n = 1;
            // Counts how often row[x] repeats, capped at 127 and at the row's end.
            while (x + n < width && n < 127 && row[size_t(x + n)] == row[size_t(x)])
                ++n;
            // Three or more equal bytes go out as count and value: 5 5 5 5 9 gives 4, 5, then the
            // 9 as a literal of one (FF 09).
            if (n >= 3) {
                runs.append(char(n));
                runs.append(char(row[size_t(x)]));
            } else {
                // Otherwise the literal takes the next min(127, width - x) bytes whole, even if a
                // run starts inside them; the negative count marks it.
                n = std::min(127, width - x);
                runs.append(char(-n));
                runs.append(reinterpret_cast<const char*>(row.data() + x), n);
            }
            x += n;
        }
    }
    QByteArray colours;
    // One packet, two zero bytes, then 256 RGB triples.
    little<quint16>(colours, 1);
    colours.append(QByteArray(2, '\0'));
    for (int i = 0; i < 256; ++i) {
        colours.append(char(qRed(cube(i))));
        colours.append(char(qGreen(cube(i))));
        colours.append(char(qBlue(cube(i))));
    }
    // A chunk's size counts its own 6-byte header: 100 bytes of data give 106.
    const auto chunk = [](quint16 kind, const QByteArray& data) -> QByteArray {
        QByteArray c;
        little<quint32>(c, quint32(6 + data.size()));
        little<quint16>(c, kind);
        return c + data;
    };
    QByteArray frameHeader;
    // Two sub-chunks (colours and runs) follow, after 8 zero bytes that complete the 16-byte frame
    // header.
    little<quint16>(frameHeader, 2);
    frameHeader.append(QByteArray(8, '\0'));
    const QByteArray frame = chunk(0xF1FA, frameHeader + chunk(4, colours) + chunk(15, runs));
    QByteArray h;
    // The file size: the 128-byte header plus the single frame.
    little<quint32>(h, quint32(128 + frame.size()));
    little<quint16>(h, 0xAF12);
    little<quint16>(h, 1);
    little<quint16>(h, quint16(width));
    little<quint16>(h, quint16(height));
    little<quint16>(h, 8);
    // Pads to byte 80, where the first frame's offset, 128, is stored, then pads to 128.
    h.append(QByteArray(80 - h.size(), '\0'));
    little<quint32>(h, 128);
    h.append(QByteArray(128 - h.size(), '\0'));
    Out out(path);
    return out.put(h + frame);
}

// Wavefront RLA: each row's three channels as literal packets of 128 bytes.
bool writeRla(int width, int height, const QString& path)
{
    // A 740-byte big-endian header, zero apart from the fields set below.
    QByteArray header(740, '\0');
    const auto put16 = [&](int at, qint16 v) { qToBigEndian(v, header.data() + at); };
    // Both windows get the same extent, from 0 to width - 1 and height - 1.
    for (int w = 0; w < 2; ++w) {
        put16(8 * w + 2, qint16(width - 1));
        put16(8 * w + 6, qint16(height - 1));
    }
    put16(20, 3);
    put16(658, 8);
    Out out(path);
    std::vector<QByteArray> rows;
    QByteArray offsets;
    // The first row's offset, after the header and the table of 4 bytes per row.
    qint64 at = 740 + 4 * qint64(height);
    // The rows, bottom first, built one at a time to learn their offsets.
    QFile& f = out.file;
    // A zero-filled table reserves the space for the offsets, which are known only after every row
    // is written.
    bool ok = out.put(header) && out.put(QByteArray(4 * height, '\0'));
    std::vector<uchar> rgb;
    for (int r = 0; r < height && ok; ++r) {
        rgbRow(width, height, height - 1 - r, rgb);
        QByteArray data;
        for (int c = 0; c < 3; ++c) {
            QByteArray packed;
            for (int x = 0; x < width; x += 128) {
                const int n = std::min(128, width - x);
                // -n as a byte marks n literal bytes: 128 becomes 0x80.
                packed.append(char(-n));
                for (int i = 0; i < n; ++i)
                    packed.append(char(rgb[size_t(3 * (x + i) + c)]));
            }
            // Each channel is prefixed by its packed length: width 300 packs as 128 + 128 + 44
            // bytes with three counts, 303 in all.
            big<quint16>(data, quint16(packed.size()));
            data += packed;
        }
        // Records this row's offset before at advances; the table is bottom row first, as the rows
        // are written.
        big<qint32>(offsets, qint32(at));
        at += data.size();
        ok = out.put(data);
    }
    // Returns to the reserved table and overwrites it with the real offsets.
    ok = ok && f.seek(740) && f.write(offsets) == offsets.size();
    return ok;
}

// Paint Shop Pro: one layer, its channels LZ77 compressed, each channel's
// length written once it is known.
bool writePsp(int width, int height, const QString& path)
{
    Out out(path);
    QFile& f = out.file;
    // The signature, padded with zeros to 32 bytes.
    QByteArray head = QByteArray("Paint Shop Pro Image File\n\x1a").leftJustified(32, '\0');
    little<quint16>(head, 5);
    little<quint16>(head, 0);
    QByteArray attributes;
    little<quint32>(attributes, 46);
    little<qint32>(attributes, width);
    little<qint32>(attributes, height);
    attributes.append(QByteArray(9, '\0'));
    little<quint16>(attributes, 2);
    little<quint16>(attributes, 24);
    little<quint16>(attributes, 1);
    little<quint32>(attributes, 1u << 24);
    attributes.append(char(0));
    little<quint32>(attributes, 0);
    little<qint32>(attributes, 0);
    little<quint16>(attributes, 1);
    little<quint32>(attributes, 1);
    // A block header is 10 bytes: the marker, the kind and a 32-bit length. Lengths of 0 are
    // placeholders patched later.
    const auto blockHeader = [](quint16 kind, quint32 length) {
        QByteArray b("~BK\0", 4);
        little<quint16>(b, kind);
        little<quint32>(b, length);
        return b;
    };
    QByteArray info;
    little<quint16>(info, 0);
    info.append(char(1));
    for (int copy = 0; copy < 2; ++copy)
        for (int v : {0, 0, width, height})
            little<qint32>(info, v);
    info.append(char(255));
    info.append(char(0));
    info.append(char(1));
    info.append(QByteArray(2 + 32 + 2, '\0'));
    QByteArray layer;
    // The prefix counts itself as well as info.
    little<quint32>(layer, quint32(4 + info.size()));
    layer += info;
    little<quint32>(layer, 8);
    little<quint16>(layer, 1);
    little<quint16>(layer, 3);
    bool ok = out.put(head + blockHeader(0, quint32(attributes.size())) + attributes);
    // The bank block header starts here; its length lies at +6, and the layer block header at +10
    // has its length at +16.
    const qint64 layersAt = f.pos();
    ok = ok && out.put(blockHeader(3, 0) + blockHeader(4, 0) + layer);
    std::vector<uchar> rgb, channel(static_cast<size_t>(width));
    // A 1 MiB output buffer, reused by every deflate call.
    std::vector<uchar> packed(1 << 20);
    for (int c = 0; c < 3 && ok; ++c) {
        // The channel block header's position; the length goes at +6 and the compressed size at
        // +14.
        const qint64 channelAt = f.pos();
        QByteArray fields;
        little<quint32>(fields, 16);
        little<quint32>(fields, 0);
        // The uncompressed size, one byte per pixel.
        little<quint32>(fields, quint32(qint64(width) * height));
        little<quint16>(fields, 0);
        little<quint16>(fields, quint16(c + 1));
        ok = out.put(blockHeader(5, 0) + fields);
        z_stream z{};
        deflateInit(&z, 6);
        qint64 compressed = 0;
        // The extra pass at y == height feeds no input and finishes the stream with Z_FINISH.
        for (int y = 0; y <= height && ok; ++y) {
            const bool last = y == height;
            if (!last) {
                rgbRow(width, height, y, rgb);
                for (int x = 0; x < width; ++x)
                    channel[size_t(x)] = rgb[size_t(3 * x + c)];
            }
            z.next_in = channel.data();
            z.avail_in = last ? 0 : uInt(width);
            // A completely filled buffer may mean more output is pending, so deflate runs again
            // until space is left over.
            do {
                z.next_out = packed.data();
                z.avail_out = uInt(packed.size());
                deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
                const qint64 n = qint64(packed.size()) - z.avail_out;
                compressed += n;
                ok = f.write(reinterpret_cast<const char*>(packed.data()), n) == n;
            } while (ok && z.avail_out == 0);
        }
        deflateEnd(&z);
        const qint64 end = f.pos();
        QByteArray length;
        // The block length excludes its own 10-byte header.
        little<quint32>(length, quint32(end - channelAt - 10));
        QByteArray size;
        little<quint32>(size, quint32(compressed));
        // Returns to the end so that the next channel is appended.
        ok = ok && f.seek(channelAt + 6) && f.write(length) == 4 && f.seek(channelAt + 10 + 4) && f.write(size) == 4
            && f.seek(end);
    }
    const qint64 end = f.pos();
    QByteArray bank, one;
    // The bank length covers everything after its header; the layer length also excludes the
    // layer's own header, 20 bytes in all.
    little<quint32>(bank, quint32(end - layersAt - 10));
    little<quint32>(one, quint32(end - layersAt - 20));
    return ok && f.seek(layersAt + 6) && f.write(bank) == 4 && f.seek(layersAt + 16) && f.write(one) == 4;
}

// An enhanced metafile of one StretchDIBits record holding the whole
// picture as a 24-bit bitmap.
bool writeEmf(int width, int height, const QString& path)
{
    // Same 4-byte row padding as BMP.
    const quint32 stride = (quint32(width) * 3 + 3) / 4 * 4;
    const quint64 bits = quint64(stride) * quint32(height);
    // An 80-byte fixed record, then the 40-byte bitmap header, so the pixels start 120 bytes into
    // the record.
    const quint32 recordFixed = 80, bitmapHeader = 40;
    const quint64 recordSize = recordFixed + bitmapHeader + bits;
    QByteArray header;
    // Inclusive bounds of 0..width-1 and 0..height-1, then a frame of width*100 by height*100.
    for (int v : {0, 0, width - 1, height - 1})
        little<qint32>(header, v);
    for (int v : {0, 0, width * 100, height * 100})
        little<qint32>(header, v);
    little<quint32>(header, 0x464D4520);
    little<quint32>(header, 0x10000);
    // The total byte count: the 88-byte header, the record and the 20-byte end record.
    little<quint32>(header, quint32(88 + recordSize + 20));
    // Three records: the header, the picture and the end.
    little<quint32>(header, 3);
    little<quint16>(header, 1);
    little<quint16>(header, 0);
    header.append(QByteArray(12, '\0'));
    for (int v : {1000, 1000, 1000, 1000})
        little<qint32>(header, v);
    QByteArray head;
    little<quint32>(head, 1);
    little<quint32>(head, 88);
    head += header;
    little<quint32>(head, 81);
    little<quint32>(head, quint32(recordSize));
    // Ten values: the bounds, the destination origin, the source origin and the source size.
    for (int v : {0, 0, width, height, 0, 0, 0, 0, width, height})
        little<qint32>(head, v);
    little<quint32>(head, recordFixed);
    little<quint32>(head, bitmapHeader);
    little<quint32>(head, recordFixed + bitmapHeader);
    little<quint32>(head, quint32(bits));
    little<quint32>(head, 0);
    little<quint32>(head, 0x00CC0020);
    little<qint32>(head, width);
    little<qint32>(head, height);
    // Drops bmpHeader's 14-byte file header, leaving the 40-byte info header whose positive height
    // makes rows bottom first.
    head += bmpHeader(width, height, 24).mid(14);
    Out out(path);
    bool ok = out.put(head);
    std::vector<uchar> rgb, bgr(stride, 0);
    // Bottom row first, padded to the stride as in writeBmp.
    for (int y = height - 1; y >= 0 && ok; --y) {
        rgbRow(width, height, y, rgb);
        for (int x = 0; x < width; ++x) {
            bgr[size_t(3 * x)] = rgb[size_t(3 * x + 2)];
            bgr[size_t(3 * x + 1)] = rgb[size_t(3 * x + 1)];
            bgr[size_t(3 * x + 2)] = rgb[size_t(3 * x)];
        }
        ok = out.put(bgr);
    }
    QByteArray end;
    // The end record: kind 14, size 20, no palette entries, an offset of 16 and the size repeated.
    little<quint32>(end, 14);
    little<quint32>(end, 20);
    little<quint32>(end, 0);
    little<quint32>(end, 16);
    little<quint32>(end, 20);
    return ok && out.put(end);
}

} // namespace

QStringList LargePictureKinds()
{
    // Each entry is one kind that WriteLargePicture accepts.
    return {"jpg", "progressive.jpg", "png", "gif", "tif", "bmp", "ppm", "rla", "cel", "pro.pic", "pro.cel",
            "psp", "emf", "tga", "pcx", "sgi", "psd"};
}

bool WriteLargePicture(const QString& kind, int width, int height, const QString& path, int scans)
{
    // Compares kind exactly; any kind not matched below returns false.
    if (kind == "jpg")
        return writeJpeg(width, height, path, false, 0);
    // Plain "jpg" passes 0 scans, so its file is never extended.
    if (kind == "progressive.jpg")
        return writeJpeg(width, height, path, true, scans);
    if (kind == "png")
        return writePng(width, height, path);
    if (kind == "gif")
        return writeGif(width, height, path);
    if (kind == "tif")
        return writeTiff(width, height, path);
    if (kind == "bmp")
        return writeBmp(width, height, path);
    if (kind == "ppm")
        return writePpm(width, height, path);
    if (kind == "rla")
        return writeRla(width, height, path);
    // "cel" selects writeAnimator, while "pro.cel" selects writeCel.
    if (kind == "cel")
        return writeAnimator(width, height, path);
    if (kind == "pro.pic")
        return writeAnimatorPro(width, height, path);
    if (kind == "pro.cel")
        return writeCel(width, height, path);
    if (kind == "psp")
        return writePsp(width, height, path);
    if (kind == "emf")
        return writeEmf(width, height, path);
    if (kind == "tga")
        return writeTga(width, height, path);
    if (kind == "pcx")
        return writePcx(width, height, path);
    if (kind == "sgi")
        return writeSgi(width, height, path);
    if (kind == "psd")
        return writePsd(width, height, path);
    return false;
}
