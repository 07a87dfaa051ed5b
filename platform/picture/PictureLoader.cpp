#include "platform/picture/PictureLoader.h"

#include "platform/picture/JpegDecoder.h"
#include "platform/picture/PictureLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace {

struct Decoder {
    const char* extension;
    const char* qtFormat; // nullptr: libjpeg
};

// "rle" is a run-length Windows bitmap, which the BMP reader decodes.
constexpr std::array<Decoder, 15> Decoders = {{
    {"jpg", nullptr},  {"jpeg", nullptr}, {"jpe", nullptr},  {"jfif", nullptr},
    {"png", "png"},    {"gif", "gif"},    {"bmp", "bmp"},    {"dib", "bmp"},
    {"rle", "bmp"},    {"ico", "ico"},    {"tif", "tiff"},   {"tiff", "tiff"},
    {"ppm", "ppm"},    {"pgm", "pgm"},    {"pbm", "pbm"},
}};

const Decoder* decoderFor(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty())
        return nullptr;
    for (const Decoder& d : Decoders) {
        if (suffix == QLatin1String(d.extension))
            return &d;
    }
    return nullptr;
}

// A JPEG file is read whole; no picture of a data set comes near this size.
constexpr qint64 MaxJpegFileBytes = qint64(MaxPictureMegabytes) * 1024 * 1024;

QImage loadJpeg(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxJpegFileBytes)
        return {};
    return DecodeJpeg(file.readAll());
}

QImage loadWithQt(const QString& fileName, const char* format)
{
    QImageReader reader(fileName, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(MaxPictureMegabytes);
    // Check the size the header claims before anything is allocated; readers
    // that cannot tell it beforehand are held by the allocation limit.
    const QSize claimed = reader.size();
    if (claimed.isValid() && !PictureSizeAcceptable(claimed.width(), claimed.height()))
        return {};
    QImage image = reader.read();
    if (!image.isNull() && !PictureSizeAcceptable(image.width(), image.height()))
        return {};
    return image;
}

} // namespace

QStringList PictureExtensions()
{
    QStringList list;
    for (const Decoder& d : Decoders)
        list << QLatin1String(d.extension);
    return list;
}

bool IsPictureFileName(const QString& fileName)
{
    return decoderFor(fileName) != nullptr;
}

QImage LoadPicture(const QString& fileName)
{
    const Decoder* decoder = decoderFor(fileName);
    if (!decoder || !QFileInfo(fileName).isFile())
        return {};
    return decoder->qtFormat ? loadWithQt(fileName, decoder->qtFormat) : loadJpeg(fileName);
}
