#include "platform/picture/MagickDecoder.h"

#include "platform/picture/PictureLimits.h"
#include "platform/picture/PictureFit.h"
#include "platform/picture/ReducedPicture.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstring>
#include <mutex>

#include <magick/MagickCore.h>

namespace {

// The coders we read, the only ones the library may run.
constexpr const char* Coders[] = {"PCD", "FAX", "CUT", "WMF"};

bool known(const char* coder)
{
    for (const char* c : Coders) {
        if (std::strcmp(c, coder) == 0)
            return true;
    }
    return false;
}

// The name the picture goes by inside the library. The DR Halo coder looks
// for a palette file named after the picture, beside it: a name longer than
// any file name may be makes every such look-up fail, whatever the working
// folder holds.
const QByteArray PictureName(300, 'p');

// Read rights for our coders alone; no other coder, no delegate program, no
// file path (but the picture's own name, for the look-ups above), no module
// but those the coders live in. The library accepts a policy only to narrow
// what it may do.
QByteArray policy()
{
    return "<policymap>"
           "<policy domain=\"delegate\" rights=\"none\" pattern=\"*\"/>"
           "<policy domain=\"coder\" rights=\"none\" pattern=\"*\"/>"
           "<policy domain=\"coder\" rights=\"read\" pattern=\"{PCD,FAX,CUT,WMF}\"/>"
           "<policy domain=\"module\" rights=\"none\" pattern=\"*\"/>"
           // Loading a coder's module asks for both rights; the coder rule
           // above still allows reading alone.
           "<policy domain=\"module\" rights=\"read | write\" pattern=\"{PCD,FAX,CUT,WMF}\"/>"
           "<policy domain=\"path\" rights=\"none\" pattern=\"*\"/>"
           "<policy domain=\"path\" rights=\"read\" pattern=\"*:"
        + PictureName
        + "*\"/>"
          "<policy domain=\"filter\" rights=\"none\" pattern=\"*\"/>"
          "</policymap>";
}

bool setUp()
{
    // No signal handlers of the library's: the program keeps its own.
    MagickCoreGenesis(nullptr, MagickFalse);
    ExceptionInfo* exception = AcquireExceptionInfo();
    const bool policed = SetMagickSecurityPolicy(policy().constData(), exception) != MagickFalse;
    DestroyExceptionInfo(exception);
    // Pixels live in memory alone, within the bound of one picture: never in
    // a mapped or a disk file, and on this one thread.
    SetMagickResourceLimit(AreaResource, MagickSizeType(MaxWholePicturePixels));
    SetMagickResourceLimit(WidthResource, MaxPictureSide);
    SetMagickResourceLimit(HeightResource, MaxPictureSide);
    SetMagickResourceLimit(MemoryResource, MagickSizeType(MaxPictureMegabytes) * 1024 * 1024);
    SetMagickResourceLimit(MapResource, 0);
    SetMagickResourceLimit(DiskResource, 0);
    SetMagickResourceLimit(ThreadResource, 1);
    SetMagickResourceLimit(ListLengthResource, 256);
    return policed;
}

bool ready()
{
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = setUp(); });
    return ok;
}

// Coders report their progress row by row; past the time bound the answer
// stops them.
MagickBooleanType withinTime(const char*, const MagickOffsetType, const MagickSizeType, void* clientData)
{
    const auto* clock = static_cast<const QElapsedTimer*>(clientData);
    return clock->hasExpired(MaxPictureDecodeMilliseconds) ? MagickFalse : MagickTrue;
}

// A raw fax has no header: its lines are as wide as the standard page, 1728
// pixels, and each begins with an end-of-line code, eleven zero bits then a
// one, which no other code holds. Their count (and six more that end the
// page) tells how many rows to make room for, up to a page of A4 and more
// (2427 rows).
constexpr int FaxWidth = 1728;
constexpr int MaxFaxRows = int(MaxWholePicturePixels / FaxWidth);
// A long page of single-pixel runs, the worst case of the coding, takes under
// 3 MB; a larger file is not a fax.
constexpr qsizetype MaxFaxBytes = 4 * 1024 * 1024;

// A fax page begins with an end-of-line code, after fill bits of zero: a file
// whose first one bit comes sooner is not a fax.
bool startsAsFax(const QByteArray& data)
{
    int zeros = 0;
    for (const char byte : data) {
        for (int bit = 7; bit >= 0; --bit) {
            if ((uchar(byte) >> bit) & 1)
                return zeros >= 11;
            ++zeros;
        }
    }
    return false;
}

int faxRows(const QByteArray& data)
{
    int rows = 0, zeros = 0;
    for (const char byte : data) {
        for (int bit = 7; bit >= 0; --bit) {
            if ((uchar(byte) >> bit) & 1) {
                if (zeros >= 11 && ++rows >= MaxFaxRows)
                    return MaxFaxRows;
                zeros = 0;
            } else {
                ++zeros;
            }
        }
    }
    return std::max(rows, 1);
}

// A Photo CD picture is stored at 768 x 512 (its base size, or 512 x 768),
// at a quarter of it and at a sixteenth; the quarter, the library's scene 2,
// is read when it covers the size shown.
constexpr int PhotoCdQuarterScene = 2;

bool photoCdQuarterCovers(QSize shownWithin)
{
    const QSize landscape = ShownSize({768, 512}, shownWithin), portrait = ShownSize({512, 768}, shownWithin);
    return shownWithin.isValid() && landscape.width() <= 384 && landscape.height() <= 256
        && portrait.width() <= 256 && portrait.height() <= 384;
}

QImage toQImage(Image* image, ExceptionInfo* exception)
{
    // Pixels are handed over as they are stored: a Photo CD's luma and
    // chroma, a print picture's inks, are turned into screen colours first.
    if (image->colorspace != sRGBColorspace && image->colorspace != RGBColorspace
        && image->colorspace != GRAYColorspace && TransformImageColorspace(image, sRGBColorspace) == MagickFalse)
        return {};
    QImage out(int(image->columns), int(image->rows), QImage::Format_ARGB32);
    if (out.isNull())
        return {};
    // Rows of four bytes B, G, R, A: the memory layout of ARGB32 here.
    if (ExportImagePixels(image, 0, 0, image->columns, image->rows, "BGRA", CharPixel, out.bits(), exception)
        == MagickFalse)
        return {};
    return image->matte != MagickFalse ? out : out.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage DecodeWithMagick(const QByteArray& data, const char* coder, QSize shownWithin, QSize* naturalSize)
{
    if (data.isEmpty() || !known(coder) || !ready())
        return {};
    QElapsedTimer clock;
    clock.start();

    ImageInfo* info = AcquireImageInfo();
    // "CODER:" before the name makes the library use that coder and no other.
    FormatLocaleString(info->filename, MaxTextExtent, "%s:%s", coder, PictureName.constData());
    CopyMagickString(info->magick, coder, MaxTextExtent);
    info->affirm = MagickTrue;
    const bool photoCd = std::strcmp(coder, "PCD") == 0;
    const bool photoCdQuarter = photoCd && photoCdQuarterCovers(shownWithin);
    if (std::strcmp(coder, "FAX") == 0) {
        if (data.size() > MaxFaxBytes || !startsAsFax(data)) {
            DestroyImageInfo(info);
            return {};
        }
        char size[32];
        FormatLocaleString(size, sizeof size, "%dx%d", FaxWidth, faxRows(data));
        CloneString(&info->size, size);
    }
    // Only the first picture of a file that holds several; for a Photo CD,
    // the size to read (by default its base size).
    if (photoCdQuarter) {
        info->scene = PhotoCdQuarterScene;
        info->number_scenes = 1;
    } else if (!photoCd) {
        info->scene = 0;
        info->number_scenes = 1;
    }
    SetImageInfoProgressMonitor(info, withinTime, &clock);

    ExceptionInfo* exception = AcquireExceptionInfo();
    Image* image = BlobToImage(info, data.constData(), size_t(data.size()), exception);
    QImage result;
    // The coders report a truncated or corrupt file as an error yet hand back
    // what they read: that picture is refused.
    if (image && exception->severity < ErrorException && !clock.hasExpired(MaxPictureDecodeMilliseconds)
        && PictureSizeAcceptable(qint64(image->columns), qint64(image->rows), MaxWholePicturePixels)) {
        const QSize decoded(int(image->columns), int(image->rows));
        const QSize natural = photoCdQuarter ? decoded * 2 : decoded;
        // Picked pixels down to twice the size shown, then smooth scaling.
        const QSize shown = DecodedSize(natural, shownWithin);
        const QSize sampled = ShownSize(decoded, shown * 2);
        Image* reduced = image;
        if (sampled != decoded)
            reduced = SampleImage(image, size_t(sampled.width()), size_t(sampled.height()), exception);
        if (reduced) {
            result = ReduceToShow(toQImage(reduced, exception), shown);
            if (reduced != image)
                DestroyImage(reduced);
        }
        if (!result.isNull() && naturalSize)
            *naturalSize = natural;
    }
    if (image)
        DestroyImageList(image);
    DestroyExceptionInfo(exception);
    DestroyImageInfo(info);
    return result;
}
