#include "Bombs.h"
#include "ByteOrder.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <zlib.h>

namespace {

// A flat grey JPEG of the given size.
QByteArray flatJpeg(int side, bool progressive)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(side);
    cinfo.image_height = JDIMENSION(side);
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    QByteArray row(side, char(128));
    JSAMPROW rows[1] = {reinterpret_cast<JSAMPLE*>(row.data())};
    while (cinfo.next_scanline < cinfo.image_height)
        jpeg_write_scanlines(&cinfo, rows, 1);
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray jpeg(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return jpeg;
}

// A flat grey progressive JPEG, then one of its scans repeated until the file
// holds `scans` more: each costs a pass over the whole picture.
QByteArray manyScansJpeg(int side, int scans)
{
    const QByteArray jpeg = flatJpeg(side, true);
    // The shortest scan after the first, with the Huffman tables written
    // before it: from the end of the scan before to the next marker outside
    // its data (which never holds FF but as FF 00 or a restart).
    QByteArray shortest;
    qsizetype previousEnd = -1;
    for (qsizetype at = jpeg.indexOf("\xFF\xDA"); at >= 0;) {
        qsizetype end = at + 2;
        while (end + 1 < jpeg.size()
               && !(uchar(jpeg[end]) == 0xFF && uchar(jpeg[end + 1]) != 0 && (uchar(jpeg[end + 1]) & 0xF8) != 0xD0))
            ++end;
        if (previousEnd >= 0) {
            const QByteArray scan = jpeg.mid(previousEnd, end - previousEnd);
            if (shortest.isEmpty() || scan.size() < shortest.size())
                shortest = scan;
        }
        previousEnd = end;
        at = jpeg.indexOf("\xFF\xDA", end);
    }
    QByteArray bomb = jpeg.left(jpeg.size() - 2); // all but the end marker
    for (int i = 0; i < scans; ++i)
        bomb += shortest;
    return bomb + "\xFF\xD9";
}

// A GIF whose screen and picture claim the given size, with the shortest
// data: a clear code and the end code.
QByteArray hugeGif(quint16 width, quint16 height)
{
    QByteArray g("GIF89a");
    putLittle<quint16>(g, width);
    putLittle<quint16>(g, height);
    g += QByteArray::fromHex("80" "00" "00" "000000" "ffffff");
    g += QByteArray::fromHex("2c" "0000" "0000");
    putLittle<quint16>(g, width);
    putLittle<quint16>(g, height);
    g += QByteArray::fromHex("00" "02" "01" "2c" "00" "3b"); // clear, end
    return g;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk;
    putBig<quint32>(chunk, quint32(data.size()));
    const QByteArray body = QByteArray(type) + data;
    chunk += body;
    putBig<quint32>(chunk, quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
    return chunk;
}

// A PNG of the given size whose every byte is zero: a few hundred kilobytes
// that inflate to the whole picture.
QByteArray zeroPng(quint32 width, quint32 height, int colourType, int bytesPerPixel)
{
    QByteArray ihdr;
    putBig<quint32>(ihdr, width);
    putBig<quint32>(ihdr, height);
    ihdr += char(8);
    ihdr += char(colourType);
    ihdr += QByteArray(3, '\0');
    z_stream z{};
    deflateInit(&z, 9);
    const QByteArray row(qsizetype(width) * bytesPerPixel + 1, '\0');
    QByteArray compressed;
    QByteArray buffer(1 << 16, '\0');
    for (quint32 y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.constData()));
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer.data());
            z.avail_out = uInt(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(buffer.constData(), buffer.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", compressed)
        + pngChunk("IEND", {});
}

// An 8-bit run-length bitmap of the given size whose codes are a handful of
// long runs and an end: a kilobyte that covers the whole picture.
QByteArray rleBmp(qint32 width, qint32 height)
{
    QByteArray pixels;
    for (int i = 0; i < 400; ++i)
        pixels += QByteArray::fromHex("ff01");
    pixels += QByteArray::fromHex("0001");
    QByteArray out("BM");
    const quint32 offset = 14 + 40 + 8;
    putLittle<quint32>(out, offset + quint32(pixels.size()));
    putLittle<quint32>(out, 0);
    putLittle<quint32>(out, offset);
    putLittle<quint32>(out, 40);
    putLittle<qint32>(out, width);
    putLittle<qint32>(out, height);
    putLittle<quint16>(out, 1);
    putLittle<quint16>(out, 8);
    putLittle<quint32>(out, 1);
    putLittle<quint32>(out, quint32(pixels.size()));
    putLittle<qint32>(out, 0);
    putLittle<qint32>(out, 0);
    putLittle<quint32>(out, 2);
    putLittle<quint32>(out, 0);
    out += QByteArray::fromHex("00000000" "ffffff00");
    return out + pixels;
}

// A run-length Targa picture of the given size: runs of 128 pixels of one
// colour, as many as the picture holds, four bytes each.
QByteArray rleTarga(quint16 width, quint16 height, qint64 runs)
{
    QByteArray out;
    out += QByteArray::fromHex("00" "00" "0a" "0000" "0000" "00" "0000" "0000");
    putLittle<quint16>(out, width);
    putLittle<quint16>(out, height);
    out += char(24);
    out += char(0x20);
    for (qint64 i = 0; i < runs; ++i)
        out += QByteArray::fromHex("ff" "102030");
    return out;
}

// A PCX header claiming the given size, with a few bytes of data.
QByteArray hugePcx(quint16 width, quint16 height)
{
    QByteArray out = QByteArray::fromHex("0a" "05" "01" "08");
    putLittle<quint16>(out, 0);
    putLittle<quint16>(out, 0);
    putLittle<quint16>(out, quint16(width - 1));
    putLittle<quint16>(out, quint16(height - 1));
    putLittle<quint16>(out, 72);
    putLittle<quint16>(out, 72);
    out += QByteArray(48, '\0');
    out += char(0);
    out += char(3);
    putLittle<quint16>(out, width);
    putLittle<quint16>(out, 1);
    out += QByteArray(58, '\0');
    for (int i = 0; i < 100; ++i)
        out += QByteArray::fromHex("ff00");
    return out;
}

// A Photoshop header claiming the given size.
QByteArray hugePsd(quint32 width, quint32 height)
{
    QByteArray out("8BPS");
    putBig<quint16>(out, 1);
    out += QByteArray(6, '\0');
    putBig<quint16>(out, 3);
    putBig<quint32>(out, height);
    putBig<quint32>(out, width);
    putBig<quint16>(out, 8);
    putBig<quint16>(out, 3);
    for (int section = 0; section < 3; ++section)
        putBig<quint32>(out, 0);
    putBig<quint16>(out, 1); // run-length rows
    for (quint32 i = 0; i < std::min<quint32>(height, 4096) * 3; ++i)
        putBig<quint16>(out, 2);
    out += QByteArray(4096 * 3 * 2, char(0x81));
    return out;
}

// An SGI header claiming the given size, verbatim rows, no data.
QByteArray hugeSgi(quint16 width, quint16 height)
{
    QByteArray out;
    putBig<quint16>(out, 474);
    out += char(0);
    out += char(1);
    putBig<quint16>(out, 3);
    putBig<quint16>(out, width);
    putBig<quint16>(out, height);
    putBig<quint16>(out, 3);
    return out + QByteArray(512 - out.size(), '\0');
}

// An Animator picture header claiming the largest size, with no pixels.
QByteArray hugeAnimator()
{
    QByteArray out;
    putLittle<quint16>(out, 0x9119);
    putLittle<quint16>(out, 0xFFFF);
    putLittle<quint16>(out, 0xFFFF);
    out += QByteArray(4, '\0');
    out += char(8);
    out += char(0);
    putLittle<quint32>(out, 0xFFFFFFFFu);
    return out + QByteArray(16 + 768, '\0');
}

} // namespace

QList<PictureBomb> PictureBombs()
{
    return {
        {"scans-10000.jpg", manyScansJpeg(1024, 10000)},
        {"scans-64-large.jpg", manyScansJpeg(4000, 64)},
        {"flat-6000.jpg", flatJpeg(6000, false)},
        {"flat-7200.jpg", flatJpeg(7200, false)},
        {"gif-2048.gif", hugeGif(2048, 2048)},
        {"gif-65535.gif", hugeGif(65535, 65535)},
        {"zeros-2048-rgba.png", zeroPng(2048, 2048, 6, 4)},
        {"zeros-4096-rgba.png", zeroPng(4096, 4096, 6, 4)},
        {"zeros-8192-grey.png", zeroPng(8192, 8192, 0, 1)},
        {"rle-2048.bmp", rleBmp(2048, 2048)},
        {"rle-30000.bmp", rleBmp(30000, 30000)},
        {"rle-4096.tga", rleTarga(4096, 4096, 4096 * 4096 / 128)},
        {"rle-1440.tga", rleTarga(1440, 1440, 1440 * 1440 / 128)},
        {"rle-2896.tga", rleTarga(2896, 2896, 2896 * 2896 / 128)},
        {"huge.pcx", hugePcx(65535, 65535)},
        {"huge.psd", hugePsd(30000, 30000)},
        {"huge.sgi", hugeSgi(65535, 65535)},
        {"huge.cel", hugeAnimator()},
    };
}
