#include "OwnWriters.h"
#include "ByteOrder.h"

#include <QList>
#include <QtEndian>

#include <algorithm>

namespace {

// Runs of equal bytes of a row: (length, value), lengths up to `longest`.
QList<std::pair<int, uchar>> runs(const uchar* row, int width, int longest)
{
    QList<std::pair<int, uchar>> out;
    for (int x = 0; x < width;) {
        int length = 1;
        while (x + length < width && length < longest && row[x + length] == row[x])
            ++length;
        out.append({length, row[x]});
        x += length;
    }
    return out;
}

} // namespace

QByteArray WriteRle8Bmp(const QImage& image)
{
    QByteArray pixels;
    for (int y = image.height() - 1; y >= 0; --y) { // bottom row first
        for (const auto& [length, value] : runs(image.constScanLine(y), image.width(), 255)) {
            pixels.append(char(length));
            pixels.append(char(value));
        }
        pixels.append("\0\0", 2); // end of row
    }
    pixels.append("\0\1", 2); // end of picture
    const QList<QRgb> colours = image.colorTable();
    QByteArray out("BM");
    const quint32 offset = 14 + 40 + 4 * quint32(colours.size());
    putLittle<quint32>(out, offset + quint32(pixels.size()));
    putLittle<quint32>(out, 0);
    putLittle<quint32>(out, offset);
    putLittle<quint32>(out, 40);
    putLittle<qint32>(out, image.width());
    putLittle<qint32>(out, image.height());
    putLittle<quint16>(out, 1);
    putLittle<quint16>(out, 8);
    putLittle<quint32>(out, 1); // run-length, 8 bits
    putLittle<quint32>(out, quint32(pixels.size()));
    putLittle<qint32>(out, 2835);
    putLittle<qint32>(out, 2835);
    putLittle<quint32>(out, quint32(colours.size()));
    putLittle<quint32>(out, 0);
    for (QRgb c : colours) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
    return out + pixels;
}

// Dr. Halo CUT ("Encyclopedia of Graphics File Formats", Dr. Halo section):
// width, height and a reserved word, then each row as its byte count and its
// packets: a count byte with the top bit set is a run of the next byte, else
// that many literal bytes follow; a zero count ends the row.
QByteArray WriteHaloCut(const QImage& image)
{
    QByteArray out;
    putLittle<quint16>(out, quint16(image.width()));
    putLittle<quint16>(out, quint16(image.height()));
    putLittle<quint16>(out, 0);
    for (int y = 0; y < image.height(); ++y) {
        QByteArray row;
        for (const auto& [length, value] : runs(image.constScanLine(y), image.width(), 127)) {
            row.append(char(0x80 | length));
            row.append(char(value));
        }
        row.append('\0');
        putLittle<quint16>(out, quint16(row.size()));
        out += row;
    }
    return out;
}

// Wavefront RLA: a 740-byte big-endian header, a table of the offsets of the
// rows (bottom row first), then each row as its channels, each a byte count
// and runs: a count byte n >= 0 repeats the next byte n + 1 times, a negative
// one is followed by -n literal bytes.
QByteArray WriteWavefrontRla(const QImage& image)
{
    const int width = image.width(), height = image.height();
    QByteArray header;
    for (int window = 0; window < 2; ++window) { // the window, then the active window
        putBig<qint16>(header, 0);
        putBig<qint16>(header, qint16(width - 1));
        putBig<qint16>(header, 0);
        putBig<qint16>(header, qint16(height - 1));
    }
    putBig<qint16>(header, 1);  // frame
    putBig<qint16>(header, 0);  // storage type
    putBig<qint16>(header, 3);  // colour channels
    putBig<qint16>(header, 0);  // matte channels
    putBig<qint16>(header, 0);  // auxiliary channels
    putBig<qint16>(header, -2); // revision
    header.append(QByteArray("2.2").leftJustified(16, '\0'));
    header.append(QByteArray(4 * 24, '\0')); // primaries and white point
    putBig<qint32>(header, 0);              // job number
    header.append(QByteArray(128 + 128 + 64 + 32 + 32 + 20 + 24 + 8, '\0'));
    header.append(QByteArray("rgb").leftJustified(32, '\0'));
    putBig<qint16>(header, 0); // field
    header.append(QByteArray(12 + 32, '\0'));
    putBig<qint16>(header, 8); // bits a channel
    for (int i = 0; i < 4; ++i)
        putBig<qint16>(header, 0);
    header.append(QByteArray(32 + 36, '\0'));
    putBig<qint32>(header, 0);
    Q_ASSERT(header.size() == 740);

    QList<QByteArray> rows;
    for (int y = height - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row;
        for (int channel = 0; channel < 3; ++channel) {
            QByteArray values(width, '\0');
            for (int x = 0; x < width; ++x)
                values[x] = char(channel == 0 ? qRed(line[x]) : channel == 1 ? qGreen(line[x]) : qBlue(line[x]));
            QByteArray packed;
            for (const auto& [length, value] : runs(reinterpret_cast<const uchar*>(values.constData()), width, 128)) {
                packed.append(char(length - 1));
                packed.append(char(value));
            }
            putBig<qint16>(row, qint16(packed.size()));
            row += packed;
        }
        rows.append(row);
    }
    QByteArray out = header;
    qint32 offset = 740 + 4 * height;
    for (const QByteArray& row : rows) {
        putBig<qint32>(out, offset);
        offset += qint32(row.size());
    }
    for (const QByteArray& row : rows)
        out += row;
    return out;
}

// A placeable metafile (Microsoft's open "[MS-WMF]" format document): the
// 22-byte placeable header, the 18-byte metafile header, then records of a
// 32-bit size in words, a 16-bit function and its 16-bit parameters.
QByteArray WriteMetafile(const QImage& image)
{
    QByteArray records;
    quint32 largest = 0;
    const auto record = [&](quint16 function, std::initializer_list<quint16> params) {
        const quint32 words = 3 + quint32(params.size());
        largest = std::max(largest, words);
        putLittle<quint32>(records, words);
        putLittle<quint16>(records, function);
        for (quint16 p : params)
            putLittle<quint16>(records, p);
    };
    const int width = image.width(), height = image.height();
    record(0x020B, {0, 0});                                     // window origin y, x
    record(0x020C, {quint16(height), quint16(width)});          // window extent y, x
    record(0x02FA, {5, 0, 0, 0, 0});                            // a null pen
    record(0x012D, {0});                                        // select it
    // Each row's runs of one colour, each a rectangle with a brush of its own.
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && line[end] == line[x])
                ++end;
            const QRgb c = line[x] | 0xff000000u;
            record(0x02FC, {0, quint16(qRed(c) | qGreen(c) << 8), quint16(qBlue(c)), 0}); // solid brush
            record(0x012D, {1});
            // A rectangle drawn with a null pen covers its right and bottom
            // edges less one: one more on each side.
            record(0x041B, {quint16(y + 2), quint16(end + 1), quint16(y), quint16(x)});
            record(0x01F0, {1});
            x = end;
        }
    }
    record(0x0000, {}); // end of file

    QByteArray placeable;
    putLittle<quint32>(placeable, 0x9AC6CDD7u);
    putLittle<quint16>(placeable, 0);
    putLittle<qint16>(placeable, 0);
    putLittle<qint16>(placeable, 0);
    putLittle<qint16>(placeable, qint16(width));
    putLittle<qint16>(placeable, qint16(height));
    putLittle<quint16>(placeable, 72); // units an inch: one a pixel at 72 dpi
    putLittle<quint32>(placeable, 0);
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + 2 * i);
    putLittle<quint16>(placeable, checksum);

    QByteArray header;
    putLittle<quint16>(header, 1); // in memory
    putLittle<quint16>(header, 9); // header words
    putLittle<quint16>(header, 0x0300);
    putLittle<quint32>(header, quint32(9 + records.size() / 2));
    putLittle<quint16>(header, 2); // objects
    putLittle<quint32>(header, largest);
    putLittle<quint16>(header, 0);
    return placeable + header + records;
}

QByteArray WriteAnimatorPicture(const QImage& image)
{
    QByteArray out;
    putLittle<quint16>(out, 0x9119);
    putLittle<quint16>(out, quint16(image.width()));
    putLittle<quint16>(out, quint16(image.height()));
    putLittle<qint16>(out, 0);
    putLittle<qint16>(out, 0);
    out.append(char(8));
    out.append(char(0));
    putLittle<quint32>(out, quint32(image.width() * image.height()));
    out.append(QByteArray(16, '\0'));
    const QList<QRgb> colours = image.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        out.append(char(qRed(c) * 63 / 255));
        out.append(char(qGreen(c) * 63 / 255));
        out.append(char(qBlue(c) * 63 / 255));
    }
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
    return out;
}

QByteArray WriteEpsWithPreview(const QByteArray& preview, bool tiff)
{
    const QByteArray postscript = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 64 40\nshowpage\n%%EOF\n";
    QByteArray out("\xC5\xD0\xD3\xC6", 4);
    const quint32 psAt = 30, previewAt = psAt + quint32(postscript.size());
    putLittle<quint32>(out, psAt);
    putLittle<quint32>(out, quint32(postscript.size()));
    putLittle<quint32>(out, tiff ? 0 : previewAt);
    putLittle<quint32>(out, tiff ? 0 : quint32(preview.size()));
    putLittle<quint32>(out, tiff ? previewAt : 0);
    putLittle<quint32>(out, tiff ? quint32(preview.size()) : 0);
    putLittle<quint16>(out, 0xFFFF);
    return out + postscript + preview;
}

namespace {

quint32 colourRef(QRgb c)
{
    return quint32(qRed(c)) | quint32(qGreen(c)) << 8 | quint32(qBlue(c)) << 16;
}

// A record of an enhanced metafile: kind, size, fields.
QByteArray emfRecord(quint32 kind, const QByteArray& fields)
{
    QByteArray r;
    putLittle<quint32>(r, kind);
    putLittle<quint32>(r, quint32(8 + fields.size()));
    return r + fields;
}

} // namespace

// Enhanced metafile ([MS-EMF]): a header record, then records of a 32-bit
// kind, a 32-bit size and their fields, ending with an end-of-file record.
QByteArray WriteEnhancedMetafile(const QImage& image)
{
    const int width = image.width(), height = image.height(), half = width / 2;
    QList<QByteArray> records;
    QByteArray f;
    // A brush of the left half's colour, selected with the stock null pen.
    putLittle<quint32>(f, 1);
    putLittle<quint32>(f, 0);
    putLittle<quint32>(f, colourRef(image.pixel(0, 0)));
    putLittle<quint32>(f, 0);
    records << emfRecord(39, f);
    f.clear();
    putLittle<quint32>(f, 1);
    records << emfRecord(37, f);
    f.clear();
    putLittle<quint32>(f, 0x80000008u);
    records << emfRecord(37, f);
    // The left half, a polygon of 16-bit points.
    f.clear();
    for (int v : {0, 0, half, height})
        putLittle<qint32>(f, v);
    putLittle<quint32>(f, 4);
    for (int v : {0, 0, half, 0, half, height, 0, height})
        putLittle<qint16>(f, qint16(v));
    records << emfRecord(86, f);
    // The right half, a bitmap of 4 x 4 pixels of its colour, 24 bits,
    // stretched over it.
    QByteArray bitmap;
    putLittle<quint32>(bitmap, 40);
    putLittle<qint32>(bitmap, 4);
    putLittle<qint32>(bitmap, 4);
    putLittle<quint16>(bitmap, 1);
    putLittle<quint16>(bitmap, 24);
    bitmap.append(QByteArray(24, '\0'));
    QByteArray bits;
    const QRgb right = image.pixel(width - 1, 0);
    for (int i = 0; i < 16; ++i) {
        bits.append(char(qBlue(right)));
        bits.append(char(qGreen(right)));
        bits.append(char(qRed(right)));
    }
    f.clear();
    for (int v : {half, 0, width, height})
        putLittle<qint32>(f, v);
    for (int v : {half, 0, 0, 0, 4, 4})
        putLittle<qint32>(f, v);
    const quint32 bitmapAt = 8 + 16 + 24 + 16 + 16;
    putLittle<quint32>(f, bitmapAt);
    putLittle<quint32>(f, quint32(bitmap.size()));
    putLittle<quint32>(f, bitmapAt + quint32(bitmap.size()));
    putLittle<quint32>(f, quint32(bits.size()));
    putLittle<quint32>(f, 0);         // colours as they are
    putLittle<quint32>(f, 0x00CC0020); // copy
    putLittle<qint32>(f, width - half);
    putLittle<qint32>(f, height);
    records << emfRecord(81, f + bitmap + bits);
    f.clear();
    putLittle<quint32>(f, 0);
    putLittle<quint32>(f, 16);
    putLittle<quint32>(f, 20);
    records << emfRecord(14, f);

    qint64 bytes = 88;
    for (const QByteArray& r : records)
        bytes += r.size();
    QByteArray header;
    for (int v : {0, 0, width - 1, height - 1})
        putLittle<qint32>(header, v); // bounds
    for (int v : {0, 0, width * 100, height * 100})
        putLittle<qint32>(header, v); // frame, hundredths of a millimetre
    putLittle<quint32>(header, 0x464D4520);
    putLittle<quint32>(header, 0x10000);
    putLittle<quint32>(header, quint32(bytes));
    putLittle<quint32>(header, quint32(records.size() + 1));
    putLittle<quint16>(header, 2);
    putLittle<quint16>(header, 0);
    putLittle<quint32>(header, 0);
    putLittle<quint32>(header, 0);
    putLittle<quint32>(header, 0);
    // A device of one pixel a millimetre.
    for (int v : {1000, 1000, 1000, 1000})
        putLittle<qint32>(header, v);
    QByteArray out = emfRecord(1, header);
    for (const QByteArray& r : records)
        out += r;
    return out;
}

namespace {

QByteArray pspBlock(quint16 kind, const QByteArray& data)
{
    QByteArray b("~BK\0", 4);
    putLittle<quint16>(b, kind);
    putLittle<quint32>(b, quint32(data.size()));
    return b + data;
}

QByteArray pspRunLength(const QByteArray& bytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype n = 1;
        while (i + n < bytes.size() && n < 127 && bytes[i + n] == bytes[i])
            ++n;
        out.append(char(128 + n));
        out.append(bytes[i]);
        i += n;
    }
    return out;
}

} // namespace

// Paint Shop Pro (Jasc's "PSP File Format Specification", file version 4 and
// later): the signature, the versions, the general attributes block, then the
// layers block holding one layer block and its three channel blocks.
QByteArray WritePaintShopPro(const QImage& image, bool runLength)
{
    const int width = image.width(), height = image.height();
    QByteArray attributes;
    putLittle<quint32>(attributes, 46);
    putLittle<qint32>(attributes, width);
    putLittle<qint32>(attributes, height);
    attributes.append(QByteArray(8, '\0')); // resolution
    attributes.append(char(0));
    putLittle<quint16>(attributes, runLength ? 1 : 2);
    putLittle<quint16>(attributes, 24);
    putLittle<quint16>(attributes, 1);
    putLittle<quint32>(attributes, 1u << 24);
    attributes.append(char(0)); // not grey
    putLittle<quint32>(attributes, quint32(width * height * 3));
    putLittle<qint32>(attributes, 0);
    putLittle<quint16>(attributes, 1);
    putLittle<quint32>(attributes, 1); // raster contents

    QByteArray info;
    const QByteArray name("Fond");
    putLittle<quint16>(info, quint16(name.size()));
    info += name;
    info.append(char(1)); // raster layer
    for (int copy = 0; copy < 2; ++copy)
        for (int v : {0, 0, width, height})
            putLittle<qint32>(info, v);
    info.append(char(255)); // opacity
    info.append(char(0));   // normal blending
    info.append(char(1));   // visible
    info.append(char(0));
    info.append(char(0));
    info.append(QByteArray(32 + 2, '\0')); // mask rectangles, mask flags
    QByteArray layer;
    putLittle<quint32>(layer, quint32(4 + info.size()));
    layer += info;
    putLittle<quint32>(layer, 8); // extension: bitmaps and channels
    putLittle<quint16>(layer, 1);
    putLittle<quint16>(layer, 3);
    for (int channel = 1; channel <= 3; ++channel) {
        QByteArray plain;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb p = image.pixel(x, y);
                plain.append(char(channel == 1 ? qRed(p) : channel == 2 ? qGreen(p) : qBlue(p)));
            }
        const QByteArray packed = runLength ? pspRunLength(plain) : qCompress(plain).mid(4);
        QByteArray data;
        putLittle<quint32>(data, 16);
        putLittle<quint32>(data, quint32(packed.size()));
        putLittle<quint32>(data, quint32(plain.size()));
        putLittle<quint16>(data, 0); // the layer's picture
        putLittle<quint16>(data, quint16(channel));
        layer += pspBlock(5, data + packed);
    }
    QByteArray out = QByteArray("Paint Shop Pro Image File\n\x1a").leftJustified(32, '\0');
    putLittle<quint16>(out, 5);
    putLittle<quint16>(out, 0);
    return out + pspBlock(0, attributes) + pspBlock(3, pspBlock(4, layer));
}

QByteArray WriteAnimatorProPicture(const QImage& image)
{
    const int width = image.width(), height = image.height();
    QByteArray palette;
    putLittle<quint16>(palette, 0);
    const QList<QRgb> colours = image.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        palette.append(char(qRed(c)));
        palette.append(char(qGreen(c)));
        palette.append(char(qBlue(c)));
    }
    QByteArray pixels;
    for (int y = 0; y < height; ++y)
        pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), width);
    const auto block = [](quint16 kind, const QByteArray& data) -> QByteArray {
        QByteArray b;
        putLittle<quint32>(b, quint32(6 + data.size()));
        putLittle<quint16>(b, kind);
        return b + data;
    };
    const QByteArray blocks = block(0, palette) + block(1, pixels);
    QByteArray out;
    putLittle<quint32>(out, quint32(64 + blocks.size()));
    putLittle<quint16>(out, 0x9500);
    putLittle<quint16>(out, quint16(width));
    putLittle<quint16>(out, quint16(height));
    putLittle<qint16>(out, 0);
    putLittle<qint16>(out, 0);
    putLittle<quint32>(out, 0);
    out.append(char(8));
    out.append(QByteArray(45, '\0'));
    return out + blocks;
}

QByteArray WriteAnimatorProCel(const QImage& image)
{
    const int width = image.width(), height = image.height();
    const auto chunk = [](quint16 kind, const QByteArray& data) -> QByteArray {
        QByteArray c;
        putLittle<quint32>(c, quint32(6 + data.size()));
        putLittle<quint16>(c, kind);
        return c + data;
    };
    QByteArray colours;
    putLittle<quint16>(colours, 1); // one packet: skip none, change all 256
    colours.append(char(0));
    colours.append(char(0));
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        colours.append(char(qRed(c)));
        colours.append(char(qGreen(c)));
        colours.append(char(qBlue(c)));
    }
    QByteArray runs;
    for (int y = 0; y < height; ++y) {
        const auto rowRuns = ::runs(image.constScanLine(y), width, 127);
        runs.append(char(rowRuns.size()));
        for (const auto& [length, value] : rowRuns) {
            runs.append(char(length));
            runs.append(char(value));
        }
    }
    QByteArray frameHeader;
    putLittle<quint16>(frameHeader, 2); // sub-chunks
    frameHeader.append(QByteArray(8, '\0'));
    const QByteArray frame = chunk(0xF1FA, frameHeader + chunk(4, colours) + chunk(15, runs));
    // The prefix: where the cel sits, centred on a 320 x 200 screen.
    QByteArray cel;
    putLittle<qint16>(cel, 160);
    putLittle<qint16>(cel, 100);
    cel.append(QByteArray(2 * 8 + 16, '\0'));
    QByteArray prefixHeader;
    putLittle<quint16>(prefixHeader, 1);
    prefixHeader.append(QByteArray(8, '\0'));
    const QByteArray prefix = chunk(0xF100, prefixHeader + chunk(3, cel));

    QByteArray header;
    putLittle<quint32>(header, quint32(128 + prefix.size() + frame.size()));
    putLittle<quint16>(header, 0xAF12);
    putLittle<quint16>(header, 1);
    putLittle<quint16>(header, quint16(width));
    putLittle<quint16>(header, quint16(height));
    putLittle<quint16>(header, 8);
    putLittle<quint16>(header, 3);
    putLittle<quint32>(header, 70);
    header.append(QByteArray(80 - header.size(), '\0'));
    putLittle<quint32>(header, quint32(128 + prefix.size()));
    putLittle<quint32>(header, quint32(128 + prefix.size() + frame.size()));
    header.append(QByteArray(128 - header.size(), '\0'));
    return header + prefix + frame;
}

QByteArray WriteTarga(const QImage& image, bool runLength)
{
    QByteArray out = QByteArray::fromHex("0000") + char(runLength ? 10 : 2) + QByteArray(9, '\0');
    putLittle<quint16>(out, quint16(image.width()));
    putLittle<quint16>(out, quint16(image.height()));
    out += char(24);
    out += char(0); // bottom left origin
    for (int y = image.height() - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            int length = 1;
            // Runs of one colour, within the row, at most 128 pixels.
            while (runLength && x + length < image.width() && length < 128 && row[x + length] == row[x])
                ++length;
            if (runLength)
                out += char(0x80 | (length - 1));
            out += char(qBlue(row[x]));
            out += char(qGreen(row[x]));
            out += char(qRed(row[x]));
            x += length;
        }
    }
    return out;
}
