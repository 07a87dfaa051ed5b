// picture_samples FOLDER: writes a sample picture of every extension the
// programs read into FOLDER/samples, each made by the library that reads it
// (ImageMagick, Qt, libjpeg) where it can write it, else by our own small
// writers, the crafted bombs into FOLDER/bombs, and both as the picture
// fuzzer's seeds into FOLDER/fuzz-seeds. The tests, the picture benchmark and
// the fuzzer use them; none of them is committed.
#include "Bombs.h"
#include "OwnWriters.h"
#include "SamplePicture.h"

#include "platform/picture/PictureLoader.h"
#include "platform/picture/PictureWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

#include <magick/MagickCore.h>

namespace {

QByteArray withQt(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("Qt cannot write %s", format);
    return bytes;
}

// How ImageMagick is to write a picture: its kind, compression, bits a
// channel, colour space and whether it keeps the alpha.
struct MagickOptions {
    ImageType type = UndefinedType;
    CompressionType compression = UndefinedCompression;
    size_t depth = 0;
    bool alpha = false;
    bool cmyk = false;
};

// The picture through one of ImageMagick's writers.
QByteArray withMagick(const QImage& picture, const char* coder, MagickOptions options = {})
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    ExceptionInfo* exception = AcquireExceptionInfo();
    Image* magick = ConstituteImage(size_t(image.width()), size_t(image.height()), "BGRA", CharPixel,
                                    image.constBits(), exception);
    if (!magick)
        qFatal("ImageMagick cannot take the sample: %s", exception->reason);
    magick->matte = options.alpha ? MagickTrue : MagickFalse;
    // The rows are given top first: the formats that can say so say it.
    magick->orientation = TopLeftOrientation;
    if (options.type != UndefinedType)
        SetImageType(magick, options.type);
    if (options.cmyk)
        TransformImageColorspace(magick, CMYKColorspace);
    if (options.depth)
        SetImageDepth(magick, options.depth);
    ImageInfo* info = AcquireImageInfo();
    if (options.compression != UndefinedCompression)
        info->compression = magick->compression = options.compression;
    CopyMagickString(info->magick, coder, MaxTextExtent);
    CopyMagickString(magick->magick, coder, MaxTextExtent);
    size_t length = 0;
    void* blob = ImageToBlob(info, magick, &length, exception);
    if (!blob)
        qFatal("ImageMagick cannot write %s: %s", coder, exception->reason);
    QByteArray bytes(static_cast<const char*>(blob), qsizetype(length));
    RelinquishMagickMemory(blob);
    DestroyImage(magick);
    DestroyImageInfo(info);
    DestroyExceptionInfo(exception);
    return bytes;
}

// The quarters in black and white, for the two-level formats.
QImage quartersInTwoLevels()
{
    QImage image = QuarterPicture();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qGray(image.pixel(x, y)) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

QByteArray gif(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sample.gif");
    QFile file(path);
    if (!WriteGif(image, path) || !file.open(QIODevice::ReadOnly))
        qFatal("cannot write the GIF sample");
    return file.readAll();
}

// The sample with at most 256 colours, for the palette formats.
QImage indexed(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Indexed8, {SampleLeft.rgb(), SampleRight.rgb()});
}

// The sample's halves in black and white, for the two-level formats.
QImage blackAndWhite(int width)
{
    QImage image = SamplePicture(width, SampleHeight);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

void write(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_samples FOLDER\n");
        return 2;
    }
    MagickCoreGenesis(argv[0], MagickFalse);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    QDir(root.filePath("bombs")).removeRecursively();
    root.mkpath("samples");
    root.mkpath("bombs");
    const QDir samples(root.filePath("samples")), bombs(root.filePath("bombs"));

    const QImage picture = SamplePicture();
    const QImage quarters = QuarterPicture(), quartersAlpha = QuarterPicture(true);
    const QByteArray bmp = withQt(picture, "bmp"), jpeg = withQt(picture, "jpg"), tiff = withQt(picture, "tiff");
    const QByteArray targa = withMagick(picture, "TGA"), pcx = withMagick(picture, "PCX");
    const QByteArray sgi = withMagick(picture, "SGI"), psd = withMagick(picture, "PSD");
    const QByteArray rla = WriteWavefrontRla(picture), cel = WriteAnimatorPicture(indexed(picture));
    const QByteArray wmf = WriteMetafile(picture);
    const QList<std::pair<const char*, QByteArray>> files = {
        {"bmp", bmp}, {"dib", bmp}, {"rle", WriteRle8Bmp(indexed(picture))},
        {"ico", withQt(picture.scaled(32, 32), "ico")}, {"wmf", wmf}, {"emf", WriteEnhancedMetafile(picture)},
        {"jpg", jpeg}, {"jpeg", jpeg}, {"jpe", jpeg}, {"jfif", jpeg},
        {"gif", gif(picture)}, {"png", withQt(picture, "png")}, {"tif", tiff}, {"tiff", tiff},
        // A fax page is 1728 pixels wide, in black and white.
        {"fax", withMagick(blackAndWhite(1728), "FAX", {.type = BilevelType})},
        {"eps", WriteEpsWithPreview(tiff, true)},
        {"tga", targa}, {"vst", targa}, {"vda", targa}, {"icb", targa}, {"win", targa},
        {"pcx", pcx}, {"pcc", pcx}, {"scr", pcx},
        {"rpf", rla}, {"rla", rla},
        {"sgi", sgi}, {"rgb", sgi}, {"rgba", withMagick(picture, "SGI", {.alpha = true})},
        {"bw", withMagick(picture, "SGI", {.type = GrayscaleType})},
        {"psd", psd}, {"pdd", psd},
        {"ppm", withQt(picture, "ppm")}, {"pgm", withQt(picture, "pgm")}, {"pbm", withQt(blackAndWhite(SampleWidth), "pbm")},
        {"cel", cel}, {"pic", cel},
        // A Photo CD picture is 768 x 512: a smaller one is centred on a blank one.
        {"pcd", withMagick(SamplePicture(768, 512), "PCD")},
        {"cut", WriteHaloCut(indexed(picture))},
        {"psp", WritePaintShopPro(picture, false)},
    };
    for (const auto& [extension, bytes] : files)
        write(samples, QStringLiteral("sample.") + QLatin1String(extension), bytes);
    // The other preview an EPS file may carry, and the other kinds of files
    // an extension may name.
    const QList<std::pair<const char*, QByteArray>> others = {
        {"metafile-preview.eps", WriteEpsWithPreview(wmf, false)},
        {"animator-pro.pic", WriteAnimatorProPicture(indexed(picture))},
        {"animator-pro.cel", WriteAnimatorProCel(indexed(picture))},
        {"run-length.psp", WritePaintShopPro(picture, true)},
        // The kinds of pictures of the paint programs' formats, by their
        // quarters: rows bottom first or top first, palettes, grey, alpha.
        {"quarters.tga", withMagick(quarters, "TGA")},
        {"quarters-bottom-first.tga", WriteTarga(quarters, false)},
        {"quarters-bottom-first-run-length.tga", WriteTarga(quarters, true)},
        {"quarters-run-length.tga", withMagick(quarters, "TGA", {.compression = RLECompression})},
        {"quarters-palette.tga", withMagick(quarters, "TGA", {.type = PaletteType})},
        {"quarters-grey.tga", withMagick(quarters, "TGA", {.type = GrayscaleType})},
        {"quarters-alpha.tga", withMagick(quartersAlpha, "TGA", {.alpha = true})},
        {"quarters.pcx", withMagick(quarters, "PCX")},
        {"quarters-palette.pcx", withMagick(quarters, "PCX", {.type = PaletteType})},
        {"quarters-two-levels.pcx", withMagick(quartersInTwoLevels(), "PCX", {.type = BilevelType})},
        {"quarters.sgi", withMagick(quarters, "SGI")},
        {"quarters-verbatim.sgi", withMagick(quarters, "SGI", {.compression = NoCompression})},
        {"quarters-alpha.sgi", withMagick(quartersAlpha, "SGI", {.alpha = true})},
        {"quarters-grey.sgi", withMagick(quarters, "SGI", {.type = GrayscaleType})},
        {"quarters-16-bit.sgi", withMagick(quarters, "SGI", {.depth = 16})},
        {"quarters.psd", withMagick(quarters, "PSD")},
        {"quarters-raw.psd", withMagick(quarters, "PSD", {.compression = NoCompression})},
        {"quarters-grey.psd", withMagick(quarters, "PSD", {.type = GrayscaleType})},
        {"quarters-palette.psd", withMagick(quarters, "PSD", {.type = PaletteType})},
        {"quarters-cmyk.psd", withMagick(quarters, "PSD", {.cmyk = true})},
        {"quarters-alpha.psd", withMagick(quartersAlpha, "PSD", {.alpha = true})},
        {"quarters-16-bit.psd", withMagick(quarters, "PSD", {.depth = 16})},
    };
    for (const auto& [name, bytes] : others)
        write(samples, QLatin1String(name), bytes);

    for (const PictureBomb& bomb : PictureBombs())
        write(bombs, bomb.name, bomb.bytes);

    // The picture fuzzer's seeds: the index of the extension, then the file.
    QDir(root.filePath("fuzz-seeds")).removeRecursively();
    root.mkpath("fuzz-seeds");
    const QDir seeds(root.filePath("fuzz-seeds"));
    const QStringList extensions = PictureExtensions();
    const auto seed = [&](const QString& name, const QString& extension, const QByteArray& bytes) {
        const int index = int(extensions.indexOf(extension));
        if (index >= 0)
            write(seeds, name, QByteArray(1, char(index)) + bytes);
    };
    for (const auto& [extension, bytes] : files)
        seed(QStringLiteral("sample-") + QLatin1String(extension), QLatin1String(extension), bytes);
    for (const auto& [name, bytes] : others)
        seed(QStringLiteral("sample-") + QLatin1String(name), QFileInfo(QLatin1String(name)).suffix(), bytes);
    for (const PictureBomb& bomb : PictureBombs())
        seed(QStringLiteral("bomb-") + bomb.name, QFileInfo(bomb.name).suffix(), bomb.bytes);
    MagickCoreTerminus();
    return 0;
}
