/*
 * Picks a decoder for a picture by its file extension alone and hands it either the open file or
 * the given bytes wrapped in a buffer. LoadPicture and DecodePicture both look the extension up in
 * Formats through formatFor, run decode, and turn a null image into an empty Picture. Most
 * decoders read the device themselves. The ImageMagick formats first get the whole file in memory,
 * and an EPS file is read only for its TIFF or metafile preview. LoadPicture reads through
 * StoppableFile, so setting the stop flag makes later reads fail and the decoder gives up as it
 * would on a file cut short.
 */
#include "platform/picture/PictureLoader.h"

#include "platform/picture/AnimatorPicture.h"
#include "platform/picture/DibDecoder.h"
#include "platform/picture/EnhancedMetafile.h"
#include "platform/picture/EpsPreview.h"
#include "platform/picture/GifDecoder.h"
#include "platform/picture/JpegDecoder.h"
#include "platform/picture/MagickDecoder.h"
#include "platform/picture/PaintShopPro.h"
#include "platform/picture/PcxDecoder.h"
#include "platform/picture/PictureFit.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/PngDecoder.h"
#include "platform/picture/PnmDecoder.h"
#include "platform/picture/PsdDecoder.h"
#include "platform/picture/ReducedPicture.h"
#include "platform/picture/SgiDecoder.h"
#include "platform/picture/TargaDecoder.h"
#include "platform/picture/TiffDecoder.h"
#include "platform/picture/WavefrontRla.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace {

// One value for each way of decoding; several extensions in Formats may share one.
enum class Decoder { Jpeg, Png, Gif, Bmp, Tiff, Pnm, Icon, Magick, Eps, Animator, Rla, Emf, Psp, Tga, Pcx, Sgi, Psd };

struct Format {
    const char* extension;
    Decoder decoder;
    const char* name; // ImageMagick's coder, or the kind of a portable map
};

// Every extension a data set may name, and how each is read. "rle" is a
// run-length Windows bitmap; tga, vst, vda, icb and win are Targa pictures;
// pcc and scr PC Paintbrush ones; rpf the Rich Pixel Format, an extended
// Wavefront RLA; rgb, rgba and bw SGI pictures; pdd is Photoshop's; cel and
// pic Animator's, psp Paint Shop Pro's.
constexpr std::array<Format, 40> Formats = {{
    {"bmp", Decoder::Bmp, nullptr},   {"dib", Decoder::Bmp, nullptr},   {"rle", Decoder::Bmp, nullptr},
    {"ico", Decoder::Icon, nullptr},  {"wmf", Decoder::Magick, "WMF"},  {"emf", Decoder::Emf, nullptr},
    {"jpg", Decoder::Jpeg, nullptr},
    {"jpeg", Decoder::Jpeg, nullptr}, {"jpe", Decoder::Jpeg, nullptr},  {"jfif", Decoder::Jpeg, nullptr},
    {"gif", Decoder::Gif, nullptr},   {"png", Decoder::Png, nullptr},   {"tif", Decoder::Tiff, nullptr},
    {"tiff", Decoder::Tiff, nullptr}, {"fax", Decoder::Magick, "FAX"},  {"eps", Decoder::Eps, nullptr},
    {"tga", Decoder::Tga, nullptr},  {"vst", Decoder::Tga, nullptr},  {"vda", Decoder::Tga, nullptr},
    {"icb", Decoder::Tga, nullptr},  {"win", Decoder::Tga, nullptr},  {"pcx", Decoder::Pcx, nullptr},
    {"pcc", Decoder::Pcx, nullptr},  {"scr", Decoder::Pcx, nullptr},  {"rpf", Decoder::Rla, nullptr},
    {"rla", Decoder::Rla, nullptr},   {"sgi", Decoder::Sgi, nullptr},  {"rgb", Decoder::Sgi, nullptr},
    {"rgba", Decoder::Sgi, nullptr}, {"bw", Decoder::Sgi, nullptr},   {"psd", Decoder::Psd, nullptr},
    {"pdd", Decoder::Psd, nullptr},  {"ppm", Decoder::Pnm, "3"},       {"pgm", Decoder::Pnm, "2"},
    {"pbm", Decoder::Pnm, "1"},       {"cel", Decoder::Animator, nullptr}, {"pic", Decoder::Animator, nullptr},
    {"pcd", Decoder::Magick, "PCD"},  {"cut", Decoder::Magick, "CUT"},  {"psp", Decoder::Psp, nullptr},
}};

// Lowers the case first, so "JPG" and "Jpg" both find the jpg entry, then searches the 40 entries
// in order. An empty extension, as from a name with no dot, finds nothing. The pointer returned is
// into the static table, so it stays valid for the program's life.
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

// The formats read whole by a library are small: their files too.
constexpr qint64 MaxWholeFileBytes = qint64(32) * 1024 * 1024;

// The whole file, for the decoders that read it from memory; empty when it
// cannot be read or passes the bound.
QByteArray wholeFile(QIODevice& device)
{
    // A file over 32 MB, or one that cannot be rewound, gives an empty array, which
    // decodeWithMagick turns into an empty Picture without calling ImageMagick. Seeking to 0 reads
    // from the start whatever the device's position.
    if (device.size() > MaxWholeFileBytes || !device.seek(0))
        return {};
    return device.readAll();
}

// Empty data, from an unreadable or oversized file or an empty EPS preview, is refused here.
// DecodeWithMagick fills NaturalSize through the pointer.
Picture decodeWithMagick(const QByteArray& data, const char* coder, QSize shownWithin)
{
    Picture picture;
    if (data.isEmpty())
        return {};
    picture.Image = DecodeWithMagick(data, coder, shownWithin, &picture.NaturalSize);
    return picture;
}

// Icons are small: the toolkit reads them whole.
Picture decodeIcon(QIODevice& device, QSize shownWithin)
{
    if (!device.seek(0))
        return {};
    // The format is fixed to "ico" and content detection is turned off, so a .ico file holding
    // another format is not handed to another Qt plugin.
    QImageReader reader(&device, "ico");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(MaxPictureMegabytes);
    // The size the header claims is checked before any pixel is read, against
    // MaxWholePicturePixels because the icon is decoded whole: 2048 x 2048 passes, 2049 x 2048
    // does not. When no size can be told, only the check after reading applies.
    const QSize claimed = reader.size();
    if (claimed.isValid() && !PictureSizeAcceptable(claimed.width(), claimed.height(), MaxWholePicturePixels))
        return {};
    const QImage image = reader.read();
    if (image.isNull() || !PictureSizeAcceptable(image.width(), image.height(), MaxWholePicturePixels))
        return {};
    // The second member keeps the icon's own size as NaturalSize, while the image is reduced to
    // DecodedSize.
    return {ReduceToShow(image, DecodedSize(image.size(), shownWithin)), image.size()};
}

Picture decodeEps(QIODevice& device, QSize shownWithin)
{
    // Never the PostScript: only a preview picture, through our readers.
    const EpsPreview preview = FindEpsPreview(device, MaxWholeFileBytes);
    // The TIFF preview is wrapped in a QBuffer so DecodeTiff can read it as a device; the buffer
    // lives until DecodeTiff returns.
    if (preview.kind == EpsPreview::Kind::Tiff) {
        QBuffer buffer;
        buffer.setData(preview.bytes);
        buffer.open(QIODevice::ReadOnly);
        return DecodeTiff(buffer, shownWithin);
    }
    if (preview.kind == EpsPreview::Kind::Wmf)
        return decodeWithMagick(preview.bytes, "WMF", shownWithin);
    return {};
}

Picture decode(QIODevice& device, const Format& format, QSize shownWithin)
{
    // An empty device is refused before any decoder sees it. The switch names every Decoder value,
    // so the final return is reached only for a value outside the enum.
    if (device.size() == 0)
        return {};
    switch (format.decoder) {
    case Decoder::Jpeg:
        return DecodeJpeg(device, shownWithin);
    case Decoder::Png:
        return DecodePng(device, shownWithin);
    case Decoder::Gif:
        return DecodeGif(device, shownWithin);
    case Decoder::Bmp:
        return DecodeBmp(device, shownWithin);
    case Decoder::Tiff:
        return DecodeTiff(device, shownWithin);
    case Decoder::Pnm:
        // For portable maps, name is a single digit: "3" minus '0' gives 3 for ppm, 2 for pgm and
        // 1 for pbm.
        return DecodePnm(device, format.name[0] - '0', shownWithin);
    case Decoder::Icon:
        return decodeIcon(device, shownWithin);
    case Decoder::Magick:
        // These formats are decoded from memory, so wholeFile reads them whole, bounded by
        // MaxWholeFileBytes.
        return decodeWithMagick(wholeFile(device), format.name, shownWithin);
    case Decoder::Eps:
        return decodeEps(device, shownWithin);
    case Decoder::Animator:
        return DecodeAnimatorPicture(device, shownWithin);
    case Decoder::Rla:
        return DecodeWavefrontRla(device, shownWithin);
    case Decoder::Emf:
        return DecodeEnhancedMetafile(device, shownWithin);
    case Decoder::Psp:
        return DecodePaintShopPro(device, shownWithin);
    case Decoder::Tga:
        return DecodeTarga(device, shownWithin);
    case Decoder::Pcx:
        return DecodePcx(device, shownWithin);
    case Decoder::Sgi:
        return DecodeSgi(device, shownWithin);
    case Decoder::Psd:
        return DecodePsd(device, shownWithin);
    }
    return {};
}

// A file whose reads fail once `stop` is set.
class StoppableFile : public QFile {
public:
    StoppableFile(const QString& name, const std::atomic<bool>* stop) : QFile(name), m_stop(stop) {}

protected:
    // Once the flag is set, a read that reaches the file returns -1, which QIODevice reports as a
    // failed read, so the decoder stops as if the file ended there. A null flag never stops
    // anything.
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_stop && m_stop->load(std::memory_order_relaxed))
            return -1;
        return QFile::readData(data, maxSize);
    }

private:
    // Not owned. It points at the caller's flag, which must outlive the file.
    const std::atomic<bool>* m_stop;
};

} // namespace

// Follows the order of Formats, so the list is the same on every call.
QStringList PictureExtensions()
{
    QStringList list;
    for (const Format& f : Formats)
        list << QLatin1String(f.extension);
    return list;
}

// QFileInfo::suffix takes the text after the last dot, so "a.b.PNG" matches png. The file itself
// is neither opened nor required to exist.
bool IsPictureFileName(const QString& fileName)
{
    return formatFor(QFileInfo(fileName).suffix()) != nullptr;
}

Picture DecodePicture(const QByteArray& data, const QString& extension, QSize shownWithin)
{
    const Format* format = formatFor(extension);
    if (!format)
        return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    Picture picture = decode(buffer, *format, shownWithin);
    // A refused picture comes back default-constructed, so not even its NaturalSize is reported.
    if (picture.Image.isNull())
        return {};
    return picture;
}

Picture LoadPicture(const QString& fileName, QSize shownWithin, const std::atomic<bool>* stop)
{
    const QFileInfo info(fileName);
    const Format* format = formatFor(info.suffix());
    // isFile refuses directories and missing paths before any open is tried.
    if (!format || !info.isFile())
        return {};
    StoppableFile file(fileName, stop);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Picture picture = decode(file, *format, shownWithin);
    if (picture.Image.isNull())
        return {};
    return picture;
}
