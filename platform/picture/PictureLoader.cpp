#include "platform/picture/PictureLoader.h"

#include "platform/picture/JpegDecoder.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/AnimatorPicture.h"
#include "platform/picture/EpsPreview.h"
#include "platform/picture/MagickDecoder.h"
#include "platform/picture/PictureFit.h"
#include "platform/picture/PictureIntegrity.h"
#include "platform/picture/WavefrontRla.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace {

enum class Decoder { Jpeg, Qt, Magick, Eps, Animator, Rla };

struct Format {
    const char* extension;
    Decoder decoder;
    const char* name; // Qt's format or ImageMagick's coder
};

// Every extension a data set may name, and how each is read. "rle" is a
// run-length Windows bitmap; tga, vst, vda, icb and win are Targa pictures;
// pcc and scr PC Paintbrush ones; rpf the Rich Pixel Format, an extended
// Wavefront RLA; rgb, rgba and bw SGI pictures; pdd is Photoshop's; cel and
// pic Animator's.
constexpr std::array<Format, 38> Formats = {{
    {"bmp", Decoder::Qt, "bmp"},      {"dib", Decoder::Qt, "bmp"},      {"rle", Decoder::Qt, "bmp"},
    {"ico", Decoder::Qt, "ico"},      {"wmf", Decoder::Magick, "WMF"},  {"jpg", Decoder::Jpeg, nullptr},
    {"jpeg", Decoder::Jpeg, nullptr}, {"jpe", Decoder::Jpeg, nullptr},  {"jfif", Decoder::Jpeg, nullptr},
    {"gif", Decoder::Qt, "gif"},      {"png", Decoder::Qt, "png"},      {"tif", Decoder::Qt, "tiff"},
    {"tiff", Decoder::Qt, "tiff"},    {"fax", Decoder::Magick, "FAX"},  {"eps", Decoder::Eps, nullptr},
    {"tga", Decoder::Magick, "TGA"},  {"vst", Decoder::Magick, "TGA"},  {"vda", Decoder::Magick, "TGA"},
    {"icb", Decoder::Magick, "TGA"},  {"win", Decoder::Magick, "TGA"},  {"pcx", Decoder::Magick, "PCX"},
    {"pcc", Decoder::Magick, "PCX"},  {"scr", Decoder::Magick, "PCX"},  {"rpf", Decoder::Rla, nullptr},
    {"rla", Decoder::Rla, nullptr},  {"sgi", Decoder::Magick, "SGI"},  {"rgb", Decoder::Magick, "SGI"},
    {"rgba", Decoder::Magick, "SGI"}, {"bw", Decoder::Magick, "SGI"},   {"psd", Decoder::Magick, "PSD"},
    {"pdd", Decoder::Magick, "PSD"},  {"ppm", Decoder::Qt, "ppm"},      {"pgm", Decoder::Qt, "pgm"},
    {"pbm", Decoder::Qt, "pbm"},      {"cel", Decoder::Animator, nullptr}, {"pic", Decoder::Animator, nullptr},
    {"pcd", Decoder::Magick, "PCD"},  {"cut", Decoder::Magick, "CUT"},
}};

const Format* formatFor(const QString& extension)
{
    const QString suffix = extension.toLower();
    if (suffix.isEmpty())
        return nullptr;
    for (const Format& f : Formats) {
        if (suffix == QLatin1String(f.extension))
            return &f;
    }
    return nullptr;
}

// The file whole, or nothing when it cannot be read or is past the bound.
QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxPictureFileBytes)
        return {};
    return file.readAll();
}

// Decoders whose own reading lets a truncated file through.
bool complete(const QByteArray& data, const char* qtFormat)
{
    const QByteArray format(qtFormat);
    if (format == "bmp")
        return BmpComplete(data);
    if (format == "gif")
        return GifComplete(data);
    if (format == "SGI")
        return SgiComplete(data);
    if (format == "PSD")
        return PsdComplete(data);
    return true;
}

Picture decodeWithQt(const QByteArray& data, const char* format, QSize shownWithin)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(MaxPictureMegabytes);
    // Check the size the header claims before anything is allocated; readers
    // that cannot tell it beforehand are held by the allocation limit.
    const QSize claimed = reader.size();
    if (claimed.isValid() && !PictureSizeAcceptable(claimed.width(), claimed.height()))
        return {};
    const QImage image = reader.read();
    if (image.isNull() || !PictureSizeAcceptable(image.width(), image.height()))
        return {};
    return {ReduceToShow(image, shownWithin), image.size()};
}

Picture decodeWithMagick(const QByteArray& data, const char* coder, QSize shownWithin)
{
    Picture picture;
    picture.Image = DecodeWithMagick(data, coder, shownWithin, &picture.NaturalSize);
    return picture;
}

Picture ownDecoder(const QImage& image, QSize shownWithin)
{
    return {ReduceToShow(image, shownWithin), image.size()};
}

Picture decode(const QByteArray& data, const Format& format, QSize shownWithin)
{
    if (data.isEmpty() || !complete(data, format.name))
        return {};
    switch (format.decoder) {
    case Decoder::Jpeg: {
        Picture picture;
        const QImage image = DecodeJpeg(data, shownWithin, &picture.NaturalSize);
        picture.Image = ReduceToShow(image, ShownSize(picture.NaturalSize, shownWithin));
        return picture;
    }
    case Decoder::Qt:
        return decodeWithQt(data, format.name, shownWithin);
    case Decoder::Magick:
        return decodeWithMagick(data, format.name, shownWithin);
    case Decoder::Eps: {
        // Never the PostScript: only a preview picture, through our readers.
        const EpsPreview preview = FindEpsPreview(data);
        if (preview.kind == EpsPreview::Kind::Tiff)
            return decodeWithQt(preview.bytes, "tiff", shownWithin);
        if (preview.kind == EpsPreview::Kind::Wmf)
            return decodeWithMagick(preview.bytes, "WMF", shownWithin);
        return {};
    }
    case Decoder::Animator:
        return ownDecoder(DecodeAnimatorPicture(data), shownWithin);
    case Decoder::Rla:
        return ownDecoder(DecodeWavefrontRla(data), shownWithin);
    }
    return {};
}

} // namespace

QStringList PictureExtensions()
{
    QStringList list;
    for (const Format& f : Formats)
        list << QLatin1String(f.extension);
    return list;
}

bool IsPictureFileName(const QString& fileName)
{
    return formatFor(QFileInfo(fileName).suffix()) != nullptr;
}

Picture DecodePicture(const QByteArray& data, const QString& extension, QSize shownWithin)
{
    const Format* format = formatFor(extension);
    if (!format)
        return {};
    Picture picture = decode(data, *format, shownWithin);
    if (picture.Image.isNull())
        return {};
    return picture;
}

Picture LoadPicture(const QString& fileName, QSize shownWithin)
{
    const QFileInfo info(fileName);
    if (!formatFor(info.suffix()) || !info.isFile())
        return {};
    return DecodePicture(readFile(fileName), info.suffix(), shownWithin);
}
