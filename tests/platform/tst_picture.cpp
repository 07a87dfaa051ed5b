// Picture loading by extension: every extension on a sample written by the
// library that reads it or by our own small writers (build/pictures, made by
// tools/picture_samples), the same samples cut short, the files that must be
// refused (unknown extension, content of another kind, absurd sizes), and the
// crafted bombs under every extension; an export under a file-size limit.
#include "platform/picture/JpegDecoder.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/PictureLoader.h"
#include "platform/picture/PictureWorker.h"
#include "platform/picture/PictureWriter.h"
#include "platform/picture/ProgressiveJpeg.h"

#include "tools/picture_samples/SamplePicture.h"

#include "PngFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace {

QImage sample(int w = 40, int h = 20)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    for (int x = 0; x < w / 2; ++x)
        for (int y = 0; y < h; ++y)
            image.setPixel(x, y, qRgb(20, 40, 220));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot encode a %s fixture", format);
    return bytes;
}

// A 3 x 2 GIF: a two-colour palette, pixels red, red, blue / blue, red, red.
QByteArray smallGif()
{
    QByteArray g("GIF89a", 6);
    g += QByteArray::fromHex("0300" "0200" "80" "00" "00"); // size, global table of 2, background, aspect
    g += QByteArray::fromHex("ff0000" "0000ff");
    g += QByteArray::fromHex("2c" "0000" "0000" "0300" "0200" "00"); // image descriptor
    // LZW with minimum code size 2 of the indices 0 0 1 / 1 0 0, one sub-block.
    g += QByteArray::fromHex("02" "03" "041256" "00" "3b");
    return g;
}

// A 4 x 2 bitmap with 8-bit run-length compression: the bottom row is four
// pixels of colour 1, the top row two of colour 0 then two of colour 1.
QByteArray smallRle8()
{
    const QByteArray pixels = QByteArray::fromHex("0401" "0000" "0200" "0201" "0001");
    QByteArray info(40, '\0');
    auto put32 = [](QByteArray& a, int at, quint32 v) { qToLittleEndian(v, a.data() + at); };
    auto put16 = [](QByteArray& a, int at, quint16 v) { qToLittleEndian(v, a.data() + at); };
    put32(info, 0, 40);
    put32(info, 4, 4);
    put32(info, 8, 2);
    put16(info, 12, 1);
    put16(info, 14, 8);
    put32(info, 16, 1); // BI_RLE8
    put32(info, 20, quint32(pixels.size()));
    put32(info, 32, 2);
    const QByteArray palette = QByteArray::fromHex("ff000000" "0000ff00"); // blue, red (BGR0)
    QByteArray file(14, '\0');
    const quint32 offset = 14 + 40 + quint32(palette.size());
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, offset + quint32(pixels.size()));
    put32(file, 10, offset);
    return file + info + palette + pixels;
}

// A 2 x 1 CMYK JPEG with an Adobe marker, inks stored inverted as print
// software writes them: a red pixel, then a black one.
QByteArray cmykJpeg()
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = 2;
    cinfo.image_height = 1;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    unsigned char row[8] = {255, 0, 0, 255, 255, 255, 255, 0};
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&cinfo, rows, 1);
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    free(out);
    return bytes;
}

// A colour JPEG of the given size, written progressively (ten scans), its
// chroma at half or full size, its data cut in restart intervals of
// `restart` MCUs (none with 0); grey with `grey`.
QByteArray progressiveJpeg(int width, int height, bool halfChroma = true, int restart = 0, bool grey = false,
                           const QImage& picture = QImage())
{
    const QImage image = (picture.isNull() ? SamplePicture(width, height) : picture)
                             .convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    if (!grey && !halfChroma)
        cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 1;
    cinfo.restart_interval = JDIMENSION(restart);
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    free(out);
    return bytes;
}

// A PNG written in the seven passes of Adam7 interlacing.
QByteArray interlacedPng(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    QByteArray out;
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, size_t size) {
            static_cast<QByteArray*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), qsizetype(size));
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < image.height(); ++y)
            png_write_row(png, image.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A PNG whose header claims the given size, with a valid checksum so that
// only the size can make a reader refuse it.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = encoded(sample(), "png");
    // Signature (8), length (4), "IHDR" (4), width, height at 16 and 20.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17));
    qToBigEndian(crc, png.data() + 29);
    return png;
}

// A JPEG whose frame header claims the given size.
QByteArray jpegClaiming(quint16 width, quint16 height)
{
    QByteArray jpeg = encoded(sample(), "jpg");
    for (int i = 2; i + 9 < jpeg.size(); ++i) {
        const uchar marker = uchar(jpeg[i + 1]);
        if (uchar(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            qToBigEndian(height, jpeg.data() + i + 5);
            qToBigEndian(width, jpeg.data() + i + 7);
            return jpeg;
        }
    }
    qFatal("no frame header in the JPEG fixture");
}

// A BMP whose header claims the given size.
QByteArray bmpClaiming(qint32 width, qint32 height)
{
    QByteArray bmp = encoded(sample(), "bmp");
    qToLittleEndian(width, bmp.data() + 18);
    qToLittleEndian(height, bmp.data() + 22);
    return bmp;
}

const QString Pictures = QStringLiteral(QUELMAR_BIN_DIR "/../pictures/");

QByteArray sampleBytes(const QString& name)
{
    QFile file(Pictures + QStringLiteral("samples/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no sample %s: build the picture_files target", qPrintable(name));
    return file.readAll();
}

// The PSD sample claiming the largest sizes its header can hold.
QByteArray psdClaimingTheLargest()
{
    QByteArray psd = sampleBytes("sample.psd");
    qToBigEndian(quint16(56), psd.data() + 12);        // channels
    qToBigEndian(quint32(0xFFFFFFFF), psd.data() + 14); // height
    qToBigEndian(quint32(0xFFFFFFFF), psd.data() + 18); // width
    qToBigEndian(quint16(32), psd.data() + 22);         // bits per channel
    return psd;
}

// The Paint Shop Pro sample with its general attributes block given twice.
QByteArray pspWithTwoPictures()
{
    QByteArray psp = sampleBytes("run-length.psp");
    const qsizetype block = 36; // after the signature and the version
    const qsizetype length = 10 + qFromLittleEndian<quint32>(psp.constData() + block + 6);
    return psp.insert(block + length, psp.mid(block, length));
}

// The EMF sample drawn under a world transform that enlarges its bitmap far
// past the largest side a picture may have.
QByteArray emfEnlargedPastAnySize()
{
    QByteArray record(32, '\0');
    qToLittleEndian(quint32(35), record.data()); // SetWorldTransform
    qToLittleEndian(quint32(record.size()), record.data() + 4);
    const float scale = 3e38f;
    quint32 bits;
    std::memcpy(&bits, &scale, sizeof bits);
    qToLittleEndian(bits, record.data() + 8);  // eM11
    qToLittleEndian(bits, record.data() + 20); // eM22
    return sampleBytes("sample.emf").insert(88, record); // after the header
}

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write a fixture");
        return path;
    }

private Q_SLOTS:
    void extensionList()
    {
        QCOMPARE(PictureExtensions(),
                 QStringList({"bmp", "dib", "rle", "ico", "wmf", "emf", "jpg", "jpeg", "jpe", "jfif", "gif", "png",
                              "tif", "tiff", "fax", "eps", "tga", "vst", "vda", "icb", "win", "pcx", "pcc", "scr",
                              "rpf", "rla", "sgi", "rgb", "rgba", "bw", "psd", "pdd", "ppm", "pgm", "pbm", "cel",
                              "pic", "pcd", "cut", "psp"}));
        QVERIFY(IsPictureFileName("a/b/Trilobite.JPG"));
        QVERIFY(IsPictureFileName("carte.PCX"));
        QVERIFY(IsPictureFileName("carte.emf"));
        QVERIFY(IsPictureFileName("calque.PSP"));
        QVERIFY(!IsPictureFileName("notes.txt"));
        QVERIFY(!IsPictureFileName("sans_extension"));
    }

    // Every extension on its sample: the size, and the two halves' colours
    // within the loss of the format, at full size and at a size shown.
    void decodesEveryExtension_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        QTest::addColumn<int>("tolerance"); // -1: size only
        const QSize sample(SampleWidth, SampleHeight);
        for (const QString& extension : PictureExtensions()) {
            QSize size = sample;
            QColor left = SampleLeft, right = SampleRight;
            int tolerance = 0;
            if (extension == "ico") {
                size = QSize(32, 32);
            } else if (extension == "fax") {
                size = QSize(1728, SampleHeight);
                left = Qt::black;
                right = Qt::white;
            } else if (extension == "pbm" || extension == "cut") { // two levels; a CUT without its palette
                left = Qt::black;
                right = Qt::white;
            } else if (extension == "pgm" || extension == "bw") {
                tolerance = -1;
            } else if (extension == "pcd") {
                size = QSize(768, 512);
                tolerance = 56; // the library's Photo CD colours drift on saturated reds
            } else if (extension.startsWith("jp") || extension == "jfif") {
                tolerance = 24;
            } else if (extension == "cel" || extension == "pic") {
                tolerance = 4; // 6-bit palette
            } else if (extension == "wmf" || extension == "emf") {
                tolerance = 2;
            }
            QTest::newRow(qPrintable(extension)) << "sample." + extension << size << left << right << tolerance;
        }
        QTest::newRow("eps with a metafile preview")
            << "metafile-preview.eps" << sample << SampleLeft << SampleRight << 2;
        QTest::newRow("Animator Pro pic") << "animator-pro.pic" << sample << SampleLeft << SampleRight << 0;
        QTest::newRow("Animator Pro cel") << "animator-pro.cel" << sample << SampleLeft << SampleRight << 0;
        QTest::newRow("run-length psp") << "run-length.psp" << sample << SampleLeft << SampleRight << 0;
    }

    void decodesEveryExtension()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        QFETCH(int, tolerance);
        const Picture picture = LoadPicture(Pictures + "samples/" + file);
        QVERIFY(!picture.Image.isNull());
        QCOMPARE(picture.Image.size(), size);
        QCOMPARE(picture.NaturalSize, size);
        if (tolerance >= 0) {
            const int y = size.height() / 2;
            const QColor l(picture.Image.pixel(size.width() / 8, y)), r(picture.Image.pixel(size.width() * 7 / 8, y));
            QVERIFY2(near(l, left, tolerance), qPrintable(l.name()));
            QVERIFY2(near(r, right, tolerance), qPrintable(r.name()));
        }

        // Shown in a small frame: reduced, its own size still known.
        const Picture shown = LoadPicture(Pictures + "samples/" + file, QSize(24, 24));
        QCOMPARE(shown.NaturalSize, size);
        QVERIFY(!shown.Image.isNull());
        QVERIFY(shown.Image.width() <= 24 && shown.Image.height() <= 24);
        QVERIFY(shown.Image.width() == 24 || shown.Image.height() == 24);
    }

    // A sample cut short is refused, never shown with a grey or black part.
    void truncatedRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("kept");
        QStringList files;
        for (const QString& extension : PictureExtensions())
            files << "sample." + extension;
        files << "animator-pro.pic" << "animator-pro.cel" << "run-length.psp";
        for (const char* extension : {"tga", "pcx", "sgi", "psd"})
            files << QDir(Pictures + "samples").entryList({QStringLiteral("quarters*.") + extension});
        for (const QString& file : files) {
            for (double kept : {0.2, 0.6, 0.95})
                QTest::addRow("%s, %d %%", qPrintable(file), int(kept * 100)) << file << kept;
        }
    }

    void truncatedRefused()
    {
        QFETCH(QString, file);
        QFETCH(double, kept);
        const QByteArray bytes = sampleBytes(file);
        const QString path = write("cut." + QFileInfo(file).suffix(), bytes.left(qsizetype(bytes.size() * kept)));
        QVERIFY(LoadPicture(path).Image.isNull());
        // Nor shown smaller, though its rows are then read in part; a Photo
        // CD holds its smaller sizes first, whole before the cut.
        if (!file.endsWith(".pcd"))
            QVERIFY(LoadPicture(path, QSize(24, 24)).Image.isNull());
    }

    // The paint programs' formats in each kind of picture they hold, written
    // by ImageMagick: the four quarters in their places (rows bottom first or
    // top first), their colours kept, grey as grey, alpha as alpha.
    void paintFormatsKeepTheirQuarters_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind"); // colour, grey, two levels, alpha
        for (const char* extension : {"tga", "pcx", "sgi", "psd"}) {
            const QDir samples(Pictures + "samples");
            for (const QString& file : samples.entryList({QStringLiteral("quarters*.") + extension})) {
                const QString kind = file.contains("grey") ? "grey"
                                     : file.contains("two-levels") ? "two levels"
                                     : file.contains("alpha") ? "alpha" : "colour";
                QTest::newRow(qPrintable(file)) << file << kind;
            }
        }
    }

    void paintFormatsKeepTheirQuarters()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        const Picture picture = LoadPicture(Pictures + "samples/" + file);
        QCOMPARE(picture.Image.size(), QSize(SampleWidth, SampleHeight));
        QCOMPARE(picture.Image.hasAlphaChannel(), kind == "alpha");
        const QImage image = picture.Image.convertToFormat(QImage::Format_ARGB32);
        for (const bool bottom : {false, true}) {
            for (const bool right : {false, true}) {
                const QColor got = image.pixelColor(SampleWidth / 4 + (right ? SampleWidth / 2 : 0),
                                                    SampleHeight / 4 + (bottom ? SampleHeight / 2 : 0));
                QColor expected = QuarterColour(right, bottom, kind == "alpha");
                if (kind == "two levels")
                    expected = qGray(expected.rgb()) < 128 ? Qt::black : Qt::white;
                const bool grey = kind == "grey" || kind == "two levels";
                // Premultiplied alpha rounds; inks come back within a level.
                const int tolerance = kind == "alpha" ? 4 : file.contains("cmyk") ? 2 : kind == "grey" ? 1 : 0;
                // The writer's grey: the luma of the colour (Rec. 709).
                const int luma = int(std::lround(0.2126 * expected.red() + 0.7152 * expected.green()
                                                 + 0.0722 * expected.blue()));
                const QString what = QStringLiteral("%1 %2: %3 (alpha %4)")
                                         .arg(bottom ? "bottom" : "top", right ? "right" : "left", got.name())
                                         .arg(got.alpha());
                if (grey) {
                    QVERIFY2(got.red() == got.green() && got.green() == got.blue(), qPrintable(what));
                    QVERIFY2(std::abs(got.red() - luma) <= tolerance, qPrintable(what));
                } else {
                    QVERIFY2(near(got, expected, tolerance), qPrintable(what));
                    QVERIFY2(std::abs(got.alpha() - expected.alpha()) <= 1, qPrintable(what));
                }
            }
        }
    }

    void decodesEachFamily_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("exactColours"); // false for lossy or two-level formats

        const QImage img = sample();
        const QByteArray jpg = encoded(img, "jpg");
        QTest::newRow("jpg") << "a.jpg" << jpg << img.size() << false;
        QTest::newRow("JPEG upper case") << "a.JPEG" << jpg << img.size() << false;
        QTest::newRow("jpe") << "a.jpe" << jpg << img.size() << false;
        QTest::newRow("jfif") << "a.jfif" << jpg << img.size() << false;
        QTest::newRow("grey jpeg") << "g.jpg" << encoded(img.convertToFormat(QImage::Format_Grayscale8), "jpg")
                                   << img.size() << false;
        QTest::newRow("png") << "a.png" << encoded(img, "png") << img.size() << true;
        QTest::newRow("png, header rewritten") << "r.png" << pngClaiming(40, 20) << img.size() << true;
        QTest::newRow("png with a palette")
            << "x.png" << encoded(img.convertToFormat(QImage::Format_Indexed8), "png") << img.size() << true;
        QTest::newRow("png with alpha") << "a.png" << encoded(img.convertToFormat(QImage::Format_ARGB32), "png")
                                        << img.size() << true;
        QTest::newRow("png of 16-bit grey")
            << "g.png" << encoded(img.convertToFormat(QImage::Format_Grayscale16), "png") << img.size() << false;
        QTest::newRow("bmp") << "a.bmp" << encoded(img, "bmp") << img.size() << true;
        QTest::newRow("dib") << "a.dib" << encoded(img, "bmp") << img.size() << true;
        QTest::newRow("tif") << "a.tif" << encoded(img, "tiff") << img.size() << true;
        QTest::newRow("tiff") << "a.tiff" << encoded(img, "tiff") << img.size() << true;
        QTest::newRow("ico") << "a.ico" << encoded(img.scaled(32, 32), "ico") << QSize(32, 32) << false;
        QTest::newRow("ppm") << "a.ppm" << encoded(img, "ppm") << img.size() << true;
        QTest::newRow("pgm") << "a.pgm" << encoded(img, "pgm") << img.size() << false;
        QTest::newRow("pbm") << "a.pbm" << encoded(img, "pbm") << img.size() << false;
        QTest::newRow("gif") << "a.gif" << smallGif() << QSize(3, 2) << false;
        QTest::newRow("rle") << "a.rle" << smallRle8() << QSize(4, 2) << false;
        QTest::newRow("emf, its bitmap enlarged past any size")
            << "e.emf" << emfEnlargedPastAnySize() << QSize(SampleWidth, SampleHeight) << false;
    }

    void decodesEachFamily()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, exactColours);
        const QImage image = LoadPicture(write(name, bytes)).Image;
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
        if (exactColours) {
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(20, 40, 220));
            QCOMPARE(QColor(image.pixel(size.width() - 1, 0)), QColor(200, 30, 40));
        }
    }

    // The decoders' own reading of pixels: the hand-made GIF and RLE files,
    // and a colour JPEG (within the loss of the compression).
    void pixelsOfHandMadeFiles()
    {
        const QImage gif = LoadPicture(write("p.gif", smallGif())).Image;
        QCOMPARE(QColor(gif.pixel(0, 0)), QColor(Qt::red));
        QCOMPARE(QColor(gif.pixel(2, 0)), QColor(Qt::blue));
        QCOMPARE(QColor(gif.pixel(0, 1)), QColor(Qt::blue));

        const QImage rle = LoadPicture(write("p.rle", smallRle8())).Image;
        QCOMPARE(QColor(rle.pixel(0, 1)), QColor(Qt::red));  // bottom row: colour 1
        QCOMPARE(QColor(rle.pixel(0, 0)), QColor(Qt::blue)); // top row starts with colour 0
        QCOMPARE(QColor(rle.pixel(3, 0)), QColor(Qt::red));

        const QImage jpg = LoadPicture(write("p.jpg", encoded(sample(), "jpg"))).Image;
        const QColor left(jpg.pixel(2, 10)), right(jpg.pixel(37, 10));
        QVERIFY(left.blue() > 180 && left.red() < 60);
        QVERIFY(right.red() > 160 && right.blue() < 80);

        const QImage cmyk = LoadPicture(write("p.jpeg", cmykJpeg())).Image;
        QCOMPARE(cmyk.size(), QSize(2, 1));
        const QColor red(cmyk.pixel(0, 0)), black(cmyk.pixel(1, 0));
        QVERIFY2(red.red() > 230 && red.green() < 30 && red.blue() < 30, qPrintable(red.name()));
        QVERIFY2(black.red() < 30 && black.green() < 30 && black.blue() < 30, qPrintable(black.name()));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray png = encoded(sample(), "png");
        const QByteArray jpg = encoded(sample(), "jpg");
        QTest::newRow("unknown extension") << "a.xyz" << png;
        for (const char* extension : {"tga", "pcx", "sgi", "psd", "pcd", "fax", "cut", "wmf", "emf", "rla", "cel", "pic",
                                      "eps", "psp", "tif", "gif", "bmp", "ppm"})
            QTest::addRow("png named %s", extension) << QStringLiteral("b.") + QLatin1String(extension) << png;
        QTest::newRow("eps without a preview") << "n.eps" << sampleBytes("sample.eps").left(30 + 70);
        QTest::newRow("no extension") << "image" << png;
        QTest::newRow("png named jpg") << "b.jpg" << png;
        QTest::newRow("jpeg named png") << "b.png" << jpg;
        QTest::newRow("empty jpg") << "e.jpg" << QByteArray();
        QTest::newRow("garbage jpg") << "g.jpg" << QByteArray(500, 'x');
        QTest::newRow("jpeg cut in its header") << "c.jpg" << jpg.left(40);
        QTest::newRow("garbage png") << "g.png" << QByteArray("\x89PNG\r\n\x1a\nnot really", 18);
        QTest::newRow("garbage gif") << "g.gif" << QByteArray("GIF89a\x01");
        QTest::newRow("garbage bmp") << "g.bmp" << QByteArray("BM1234");
        QTest::newRow("jpeg 65000 x 65000") << "h.jpg" << jpegClaiming(65000, 65000);
        QTest::newRow("png 100000 x 100000") << "h.png" << pngClaiming(100000, 100000);
        QTest::newRow("png 40000 x 1") << "w.png" << pngClaiming(40000, 1);
        QTest::newRow("bmp 100000 x 100000") << "h.bmp" << bmpClaiming(100000, 100000);
        // Sizes whose byte count overflows 64 bits.
        QTest::newRow("bmp of the largest size") << "l.bmp" << bmpClaiming(0x7FFFFFFF, 0x7FFFFFFF);
        QTest::newRow("psd of the largest size") << "l.psd" << psdClaimingTheLargest();
        QTest::newRow("psp with two pictures") << "t.psp" << pspWithTwoPictures();
    }

    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QVERIFY(LoadPicture(write(name, bytes)).Image.isNull());
    }

    // Every colour type and depth, each filter on every pixel size, plain
    // and interlaced: read as the toolkit's own PNG reader reads them
    // (within one level, as 16-bit samples are brought to 8 bits).
    void pngLayoutsReadAsTheToolkitReadsThem_data()
    {
        QTest::addColumn<QByteArray>("png");
        const QList<QPair<const char*, int>> filters{{"none", PNG_FILTER_NONE}, {"sub", PNG_FILTER_SUB},
                                                     {"up", PNG_FILTER_UP}, {"average", PNG_FILTER_AVG},
                                                     {"paeth", PNG_FILTER_PAETH}};
        struct Layout {
            const char* name;
            int colourType, depth;
        };
        // One of each pixel size, 1 to 8 bytes, and pixels under a byte.
        for (const Layout& l : {Layout{"grey 2", PNG_COLOR_TYPE_GRAY, 2}, Layout{"grey 8", PNG_COLOR_TYPE_GRAY, 8},
                                Layout{"grey alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8}, Layout{"rgb 8", PNG_COLOR_TYPE_RGB, 8},
                                Layout{"rgba 8", PNG_COLOR_TYPE_RGB_ALPHA, 8}, Layout{"rgb 16", PNG_COLOR_TYPE_RGB, 16},
                                Layout{"rgba 16", PNG_COLOR_TYPE_RGB_ALPHA, 16}}) {
            for (const auto& [filter, flag] : filters)
                QTest::addRow("%s, %s", l.name, filter) << PngFixture(l.colourType, l.depth, false, flag);
        }
        struct Kind {
            const char* name;
            int colourType, depth;
            bool transparency;
        };
        for (const Kind& k : {Kind{"grey 1", PNG_COLOR_TYPE_GRAY, 1, false}, Kind{"grey 4", PNG_COLOR_TYPE_GRAY, 4, false},
                              Kind{"grey 16", PNG_COLOR_TYPE_GRAY, 16, false}, Kind{"grey 8, tRNS", PNG_COLOR_TYPE_GRAY, 8, true},
                              Kind{"palette 1", PNG_COLOR_TYPE_PALETTE, 1, false}, Kind{"palette 2", PNG_COLOR_TYPE_PALETTE, 2, false},
                              Kind{"palette 4, tRNS", PNG_COLOR_TYPE_PALETTE, 4, true}, Kind{"palette 8", PNG_COLOR_TYPE_PALETTE, 8, false},
                              Kind{"grey alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false}, Kind{"rgb 8, tRNS", PNG_COLOR_TYPE_RGB, 8, true},
                              Kind{"rgb 16", PNG_COLOR_TYPE_RGB, 16, false}, Kind{"rgba 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false}}) {
            for (const bool interlaced : {false, true})
                QTest::addRow("%s%s", k.name, interlaced ? ", interlaced" : "")
                    << PngFixture(k.colourType, k.depth, interlaced, PNG_ALL_FILTERS, k.transparency);
        }
    }

    void pngLayoutsReadAsTheToolkitReadsThem()
    {
        QFETCH(QByteArray, png);
        const QImage expected = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage got = DecodePicture(png, QStringLiteral("png")).Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!expected.isNull());
        QCOMPARE(got.size(), expected.size());
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                const QRgb g = got.pixel(x, y), e = expected.pixel(x, y);
                const bool same = std::abs(qRed(g) - qRed(e)) <= 1 && std::abs(qGreen(g) - qGreen(e)) <= 1
                    && std::abs(qBlue(g) - qBlue(e)) <= 1 && std::abs(qAlpha(g) - qAlpha(e)) <= 1;
                QVERIFY2(same, qPrintable(QStringLiteral("(%1, %2): %3 for %4").arg(x).arg(y).arg(g, 8, 16).arg(e, 8, 16)));
            }
        }
    }

    // The toolkit brings 16-bit samples to 8 bits before it compares them
    // with the transparent colour; the colour is the one of all 16 bits.
    void sixteenBitTransparentColour()
    {
        const QImage image = DecodePicture(PngFixture(PNG_COLOR_TYPE_RGB, 16, false, PNG_ALL_FILTERS, true),
                                           QStringLiteral("png")).Image;
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(1, 0)), 255);
    }

    // The picture's stream may be cut into IDAT chunks anywhere, and
    // chunks a reader may ignore come anywhere.
    void pngChunksAsWritersCutThem_data()
    {
        QTest::addColumn<QByteArray>("png");
        const QByteArray good = PngFixture(PNG_COLOR_TYPE_RGB, 8, false, PNG_ALL_FILTERS);
        const int data = PngChunkAt(good, "IDAT"), end = PngChunkAt(good, "IEND");
        const QByteArray stream = good.mid(data + 8, int(qFromBigEndian<quint32>(good.constData() + data)));
        QByteArray bytes;
        for (const char b : stream)
            bytes += PngChunk("IDAT", QByteArray(1, b));
        QTest::newRow("a byte a chunk") << good.left(data) + bytes + good.mid(end);
        QTest::newRow("empty chunks around")
            << good.left(data) + PngChunk("IDAT", {}) + good.mid(data, end - data) + PngChunk("IDAT", {}) + good.mid(end);
        QTest::newRow("ancillary chunks before and after")
            << good.left(data) + PngChunk("quUx", "before") + good.mid(data, end - data) + PngChunk("tEXt", "a\0b")
                + good.mid(end);
    }

    void pngChunksAsWritersCutThem()
    {
        QFETCH(QByteArray, png);
        const QImage got = DecodePicture(png, QStringLiteral("png")).Image;
        QCOMPARE(got.size(), QSize(37, 23));
        QCOMPARE(got, QImage::fromData(png, "PNG").convertToFormat(got.format()));
    }

    // Files damaged where only the reading of the chunks and of the
    // picture's stream can tell.
    void damagedPngRefused_data()
    {
        QTest::addColumn<QByteArray>("png");
        const QByteArray good = PngFixture(PNG_COLOR_TYPE_RGB, 8, false, PNG_ALL_FILTERS);
        const int data = PngChunkAt(good, "IDAT"), end = PngChunkAt(good, "IEND");
        const int dataLength = int(qFromBigEndian<quint32>(good.constData() + data));
        QVERIFY(data > 0 && end > data);
        QVERIFY(!DecodePicture(good, QStringLiteral("png")).Image.isNull());

        QByteArray flipped = good;
        flipped[data + 8 + dataLength / 2] = char(flipped[data + 8 + dataLength / 2] ^ 0x10);
        QTest::newRow("a byte of the data changed") << flipped;
        // The stream's own checksum (its last four bytes) wrong, the chunk's right.
        QByteArray checksum = good;
        checksum[data + 8 + dataLength - 1] = char(checksum[data + 8 + dataLength - 1] ^ 1);
        QTest::newRow("the stream's checksum wrong") << WithChunkCrc(checksum, data);
        QTest::newRow("no end chunk") << good.left(end);
        QTest::newRow("cut in the data") << good.left(data + 8 + dataLength / 2);
        QTest::newRow("unknown critical chunk") << QByteArray(good).insert(data, PngChunk("QUUX", {}));
        // Rows of 3 x 37 bytes after their filter type, the second's beyond the five.
        QByteArray rows(23 * (1 + 3 * 37), '\0');
        rows[1 + 3 * 37] = 5;
        QTest::newRow("unknown filter") << good.left(data) + PngChunk("IDAT", Deflated(rows)) + good.mid(end);
        QTest::newRow("rows missing") << good.left(data) + PngChunk("IDAT", Deflated(rows.left(rows.size() - 1))) + good.mid(end);
        // The same faults in a picture large enough to be inflated on a
        // thread of its own beside the undoing of its rows.
        const QByteArray large = encoded(SamplePicture(1500, 1000), "png");
        QTest::newRow("large, cut in its data") << large.left(large.size() / 2);
        QByteArray largeRows(1000 * (1 + 3 * 1500), '\0');
        largeRows[600 * (1 + 3 * 1500)] = 5;
        const int largeData = PngChunkAt(large, "IDAT");
        QTest::newRow("large, an unknown filter in its middle")
            << large.left(largeData) + PngChunk("IDAT", Deflated(largeRows)) + PngChunk("IEND", {});
        QVERIFY(!DecodePicture(large.left(largeData) + PngChunk("IDAT", Deflated(QByteArray(largeRows).replace(char(5), char(0))))
                                   + PngChunk("IEND", {}), QStringLiteral("png")).Image.isNull());
        const QByteArray palette = PngFixture(PNG_COLOR_TYPE_PALETTE, 8, false, PNG_ALL_FILTERS);
        const int plte = PngChunkAt(palette, "PLTE");
        QTest::newRow("palette picture without its palette")
            << palette.left(plte) + palette.mid(plte + 12 + int(qFromBigEndian<quint32>(palette.constData() + plte)));
    }

    void damagedPngRefused()
    {
        QFETCH(QByteArray, png);
        QVERIFY(DecodePicture(png, QStringLiteral("png")).Image.isNull());
    }

    void missingFileOrFolder()
    {
        QVERIFY(LoadPicture(dir.filePath("absent.jpg")).Image.isNull());
        QVERIFY(LoadPicture(dir.path()).Image.isNull());
        QVERIFY(LoadPicture(QString()).Image.isNull());
    }

    // A JPEG is decoded at the smallest scale that covers the size shown;
    // a progressive one with the usual ten scans is read like any other.
    void jpegDecodedAtTheSizeShown()
    {
        const QString path = write("large.jpg", progressiveJpeg(1600, 1000));
        const Picture shown = LoadPicture(path, QSize(316, 176));
        QCOMPARE(shown.NaturalSize, QSize(1600, 1000));
        QCOMPARE(shown.Image.size(), QSize(282, 176));
        QVERIFY(near(QColor(shown.Image.pixel(20, 88)), SampleLeft, 24));
        QVERIFY(near(QColor(shown.Image.pixel(260, 88)), SampleRight, 24));
        QCOMPARE(LoadPicture(path).Image.size(), QSize(1600, 1000));
    }

    // The decoder of large progressive files gives libjpeg's picture, at its
    // own size and at an eighth, whatever the sampling, the restart
    // intervals and the refining scans.
    void largeProgressiveDecoderMatchesLibjpeg_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        // Whether to compare at the picture's own size: where chroma is kept
        // at half size, libjpeg then interpolates it, ours repeats it (a
        // large picture is never shown at its own size).
        QTest::addColumn<bool>("naturalSize");
        // A picture with detail: a smooth gradient under a fine pattern.
        QImage detail(203, 117, QImage::Format_RGB32);
        for (int y = 0; y < detail.height(); ++y)
            for (int x = 0; x < detail.width(); ++x)
                detail.setPixel(x, y, qRgb((x * 255 / 202 + (x % 3) * 20) % 256, (y * 2 + ((x + y) % 5) * 9) % 256,
                                           (x + y) % 7 * 30));
        QTest::newRow("colour, chroma halved") << progressiveJpeg(203, 117, true, 0, false, detail) << false;
        QTest::newRow("colour, full chroma, restarts") << progressiveJpeg(203, 117, false, 3, false, detail) << true;
        QTest::newRow("grey, restarts") << progressiveJpeg(203, 117, true, 1, true, detail) << true;
    }

    void largeProgressiveDecoderMatchesLibjpeg()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(bool, naturalSize);
        for (const QSize shown : {QSize(), QSize(26, 15), QSize(51, 30)}) {
            if (!shown.isValid() && !naturalSize)
                continue;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::ReadOnly);
            const Picture ours = DecodeLargeProgressiveJpeg(buffer, shown);
            QSize natural;
            const QImage libjpeg = DecodeJpeg(jpeg, shown, &natural);
            QCOMPARE(ours.NaturalSize, natural);
            QCOMPARE(ours.Image.size(), libjpeg.size());
            qint64 difference = 0;
            for (int y = 0; y < libjpeg.height(); ++y)
                for (int x = 0; x < libjpeg.width(); ++x) {
                    const QRgb a = ours.Image.pixel(x, y), b = libjpeg.pixel(x, y);
                    difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                }
            // At their own size the two agree but for rounding; reduced, each
            // its own transform (libjpeg's reduced ones draw on more of the
            // frequencies), a few levels apart on this fine pattern. A fault
            // of the decoding is tens of levels off.
            const double mean = double(difference) / (3.0 * libjpeg.width() * libjpeg.height());
            QVERIFY2(mean < (shown.isValid() ? 8 : 1.5), qPrintable(QStringLiteral("%1 at %2 x %3").arg(mean).arg(libjpeg.width()).arg(libjpeg.height())));
        }
        // Cut short: refused.
        QBuffer cut;
        cut.setData(jpeg.left(jpeg.size() * 3 / 4));
        cut.open(QIODevice::ReadOnly);
        QVERIFY(DecodeLargeProgressiveJpeg(cut, QSize()).Image.isNull());
    }

    // The scans the scale leaves out are passed over without changing a
    // pixel, at every scale.
    void largeProgressiveDecoderSkipsOnlyUnusedScans_data() { largeProgressiveDecoderMatchesLibjpeg_data(); }

    void largeProgressiveDecoderSkipsOnlyUnusedScans()
    {
        QFETCH(QByteArray, jpeg);
        for (const QSize shown : {QSize(26, 15), QSize(51, 30), QSize(102, 59), QSize()}) {
            const auto decoded = [&](ProgressiveScans scans) {
                QBuffer buffer(&jpeg);
                buffer.open(QIODevice::ReadOnly);
                return DecodeLargeProgressiveJpeg(buffer, shown, scans).Image;
            };
            const QImage all = decoded(ProgressiveScans::DecodeAll);
            QVERIFY(!all.isNull());
            QCOMPARE(decoded(ProgressiveScans::SkipUnused), all);
        }
    }

    // A decoding told to stop ends at once, refused, whatever the format.
    void stoppedDecodingRefused()
    {
        const std::atomic<bool> stop{true};
        for (const QString& extension : PictureExtensions()) {
            const QString file = Pictures + "samples/sample." + extension;
            QVERIFY2(!LoadPicture(file).Image.isNull(), qPrintable(extension));
            QVERIFY2(LoadPicture(file, QSize(), &stop).Image.isNull(), qPrintable(extension));
        }
    }

    // Pictures decoded off the thread that asks: each slot is given the last
    // picture asked for in it, a missing file as a null picture; a picture
    // replaced or cancelled never comes.
    void workerDeliversTheLastPictureOfEachSlot()
    {
        const QString wide = write("w.png", encoded(sample(40, 20), "png"));
        const QString small = write("s.bmp", encoded(sample(20, 10), "bmp"));
        PictureWorker worker;
        QStringList got;
        connect(&worker, &PictureWorker::decoded, this, [&](int slot, const QString& file, const Picture& picture) {
            const QString what = picture.Image.isNull() ? QStringLiteral("refused")
                                                        : QStringLiteral("%1x%2 %3")
                                                              .arg(picture.NaturalSize.width())
                                                              .arg(picture.NaturalSize.height())
                                                              .arg(picture.Image.width());
            got << QString::number(slot) + u' ' + QFileInfo(file).fileName() + u' ' + what;
        });
        QSignalSpy settled(&worker, &PictureWorker::settled);
        worker.request(0, wide, QSize(10, 10));
        worker.request(0, small, QSize(10, 10)); // replaces the first
        worker.request(1, wide, QSize());
        worker.request(2, small, QSize());
        worker.cancel(2);
        worker.request(3, dir.filePath("absent.png"), QSize());
        QVERIFY(worker.pending(0) && worker.pending(1) && !worker.pending(2) && worker.pending());
        QVERIFY(settled.wait(10000));
        QCOMPARE(got, QStringList({"0 s.bmp 20x10 10", "1 w.png 40x20 40", "3 absent.png refused"}));
        QVERIFY(!worker.pending());
        QCOMPARE(settled.count(), 1);
    }

    // Photographs of ordinary cameras, and the large pictures of the
    // line-by-line formats, are shown at the size shown, their halves'
    // colours kept.
    void largePicturesShownAtTheSizeShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("natural");
        QTest::newRow("progressive jpeg 4000 x 3000") << "p.jpg" << progressiveJpeg(4000, 3000) << QSize(4000, 3000);
        QTest::newRow("progressive jpeg 6000 x 4000, full chroma")
            << "q.jpg" << progressiveJpeg(6000, 4000, false) << QSize(6000, 4000);
        QTest::newRow("png 2500 x 2000") << "p.png" << encoded(SamplePicture(2500, 2000), "png") << QSize(2500, 2000);
        QTest::newRow("interlaced png 3001 x 1999")
            << "i.png" << interlacedPng(SamplePicture(3001, 1999)) << QSize(3001, 1999);
        QTest::newRow("tiff 5472 x 3648") << "t.tif" << encoded(SamplePicture(5472, 3648), "tiff") << QSize(5472, 3648);
        QTest::newRow("bmp 4000 x 2500") << "b.bmp" << encoded(SamplePicture(4000, 2500), "bmp") << QSize(4000, 2500);
        QTest::newRow("ppm 4000 x 2500") << "b.ppm" << encoded(SamplePicture(4000, 2500), "ppm") << QSize(4000, 2500);
    }

    void largePicturesShownAtTheSizeShown()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, natural);
        const Picture shown = LoadPicture(write(name, bytes), QSize(316, 176));
        QCOMPARE(shown.NaturalSize, natural);
        const QSize size = natural.scaled(316, 176, Qt::KeepAspectRatio);
        QVERIFY2(qAbs(shown.Image.width() - size.width()) <= 1 && qAbs(shown.Image.height() - size.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.Image.width()).arg(shown.Image.height())));
        const int y = shown.Image.height() / 2;
        QVERIFY(near(QColor(shown.Image.pixel(shown.Image.width() / 8, y)), SampleLeft, 24));
        QVERIFY(near(QColor(shown.Image.pixel(shown.Image.width() * 7 / 8, y)), SampleRight, 24));
    }

    // The crafted bombs under every extension: refused, or shown within the
    // frame, never a crash. Those that no decoder should show are named.
    void bombsUnderEveryExtension_data()
    {
        QTest::addColumn<QString>("bomb");
        QTest::addColumn<bool>("refused");
        const QDir bombs(Pictures + "bombs");
        const QStringList names = bombs.entryList(QDir::Files);
        QVERIFY(names.size() >= 10);
        const QStringList shownSomewhere{"flat-6000.jpg", "flat-7200.jpg", "scans-10000.jpg", "scans-64-large.jpg",
                                         "gif-2048.gif", "rle-2048.bmp", "rle-1440.tga", "rle-2896.tga",
                                         "rle-4096.tga", "zeros-2048-rgba.png",
                                         "zeros-4096-rgba.png", "zeros-8192-grey.png"};
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << bombs.filePath(name) << !shownSomewhere.contains(name);
    }

    void bombsUnderEveryExtension()
    {
        QFETCH(QString, bomb);
        QFETCH(bool, refused);
        QFile file(bomb);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QString& extension : PictureExtensions()) {
            const Picture picture = LoadPicture(write("bomb." + extension, bytes), QSize(316, 176));
            if (refused)
                QVERIFY2(picture.Image.isNull(), qPrintable(extension));
            else if (!picture.Image.isNull())
                QVERIFY2(picture.Image.width() <= 316 && picture.Image.height() <= 176, qPrintable(extension));
        }
    }

    // An export beyond the file-size limit is a failed write, not the end of
    // the program, and leaves the existing file as it was. A copy of this
    // test takes the limit alone (see main).
    void exportBeyondTheFileSizeLimitFails()
    {
        const QString target = write("export.bmp", "ancien");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--export-limited"), target});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("ancien"));
    }
};

// "--export-limited FILE": exports a picture over FILE under a 4 KB file-size
// limit; exits with 0 when the export says it failed.
int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--export-limited") == 0) {
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        QImage image(200, 200, QImage::Format_RGB888);
        image.fill(Qt::darkGreen);
        return WriteBmp(image, QString::fromLocal8Bit(argv[2])) ? 1 : 0;
    }
    QCoreApplication app(argc, argv);
    TestPicture test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_picture.moc"
