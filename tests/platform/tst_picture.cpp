// Picture loading by extension: every decoder on a real file, and the files
// that must be refused (unknown extension, corrupt data, absurd sizes).
#include "platform/picture/PictureLoader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstdio>

#include <jpeglib.h>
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
                 QStringList({"jpg", "jpeg", "jpe", "jfif", "png", "gif", "bmp", "dib", "rle", "ico", "tif",
                              "tiff", "ppm", "pgm", "pbm"}));
        QVERIFY(IsPictureFileName("a/b/Trilobite.JPG"));
        QVERIFY(!IsPictureFileName("carte.pcx"));
        QVERIFY(!IsPictureFileName("sans_extension"));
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
    }

    void decodesEachFamily()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, exactColours);
        const QImage image = LoadPicture(write(name, bytes));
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
        const QImage gif = LoadPicture(write("p.gif", smallGif()));
        QCOMPARE(QColor(gif.pixel(0, 0)), QColor(Qt::red));
        QCOMPARE(QColor(gif.pixel(2, 0)), QColor(Qt::blue));
        QCOMPARE(QColor(gif.pixel(0, 1)), QColor(Qt::blue));

        const QImage rle = LoadPicture(write("p.rle", smallRle8()));
        QCOMPARE(QColor(rle.pixel(0, 1)), QColor(Qt::red));  // bottom row: colour 1
        QCOMPARE(QColor(rle.pixel(0, 0)), QColor(Qt::blue)); // top row starts with colour 0
        QCOMPARE(QColor(rle.pixel(3, 0)), QColor(Qt::red));

        const QImage jpg = LoadPicture(write("p.jpg", encoded(sample(), "jpg")));
        const QColor left(jpg.pixel(2, 10)), right(jpg.pixel(37, 10));
        QVERIFY(left.blue() > 180 && left.red() < 60);
        QVERIFY(right.red() > 160 && right.blue() < 80);

        const QImage cmyk = LoadPicture(write("p.jpeg", cmykJpeg()));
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
        QTest::newRow("unknown extension") << "a.pcx" << png;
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
    }

    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QVERIFY(LoadPicture(write(name, bytes)).isNull());
    }

    void missingFileOrFolder()
    {
        QVERIFY(LoadPicture(dir.filePath("absent.jpg")).isNull());
        QVERIFY(LoadPicture(dir.path()).isNull());
        QVERIFY(LoadPicture(QString()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestPicture)
#include "tst_picture.moc"
