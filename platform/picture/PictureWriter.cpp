/*
 * Encodes a picture fully in memory, then writes the bytes in a single saveAtomically call. GIF
 * goes through QuantizeToPalette to an IndexedPicture, which giflib writes through a callback that
 * appends to a QByteArray. JPEG goes through libjpeg's memory destination, with errors turned into
 * a longjmp. BMP goes through Qt's writer into a buffer. The file is touched only after encoding
 * has succeeded.
 */
#include "platform/picture/PictureWriter.h"

#include "common/FileSizeSignal.h"
#include "platform/picture/GifPalette.h"

#include <QBuffer>
#include <QSaveFile>
#include <cstdio>
#include <vector>

extern "C" {
#include <gif_lib.h>
#include <jpeglib.h>
}

#include <csetjmp>

namespace {

bool saveAtomically(const QString& fileName, const QByteArray& bytes)
{
    IgnoreFileSizeSignal();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels, so commit never replaces the target with part of the bytes.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// UserData is the QByteArray given to EGifOpen. Returning the full length tells giflib every byte
// was taken.
int writeToBuffer(GifFileType* gif, const GifByteType* data, int length)
{
    auto* buffer = static_cast<QByteArray*>(gif->UserData);
    buffer->append(reinterpret_cast<const char*>(data), length);
    return length;
}

bool encodeGif(const IndexedPicture& in, QByteArray& bytes)
{
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, writeToBuffer, &error);
    if (!gif)
        return false;
    const int mapSize = GifColourMapSize(in);
    // Entries past the palette stay black. The copy loop relies on the palette having no more
    // entries than mapSize.
    std::vector<GifColorType> colours(size_t(mapSize), GifColorType{0, 0, 0});
    for (size_t i = 0; i < in.palette.size(); ++i)
        colours[i] = {GifByteType(qRed(in.palette[i])), GifByteType(qGreen(in.palette[i])),
                      GifByteType(qBlue(in.palette[i]))};
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    // Colour resolution 8, background index 0, and an image at 0,0 with no local map, so it uses
    // this global map. A null map makes ok false before any call to giflib.
    bool ok = map && EGifPutScreenDesc(gif, in.width, in.height, 8, 0, map) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, in.width, in.height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < in.height; ++y) {
        auto* line = const_cast<GifPixelType*>(in.pixels.data() + size_t(y) * size_t(in.width));
        ok = EGifPutLine(gif, line, in.width) == GIF_OK;
    }
    if (map)
        GifFreeMapObject(map);
    // EGifCloseFile runs even after a failed line so the handle is freed; the result is false if
    // either the lines or the close failed.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

struct JpegErrorExit {
    // Must be the first member, so that the cinfo->err pointer can be cast back to JpegErrorExit
    // in jpegFail.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpegFail(j_common_ptr cinfo)
{
    // Replaces libjpeg's default error_exit, which ends the process, with a jump back to the
    // setjmp in encodeJpeg.
    std::longjmp(reinterpret_cast<JpegErrorExit*>(cinfo->err)->jump, 1);
}

bool encodeJpeg(const QImage& source, int quality, QByteArray& bytes)
{
    // RGB888 gives 3 bytes a pixel, matching input_components and JCS_RGB.
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo{};
    JpegErrorExit err{};
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        // jpeg_mem_dest allocates the output with malloc, so it is freed here on failure and after
        // the copy on success.
        std::free(out);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE forces baseline-compatible quantization tables.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The bytes are copied out before the buffer is freed.
    bytes = QByteArray(reinterpret_cast<const char*>(out), qsizetype(outSize));
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return true;
}

} // namespace

bool WriteGif(const QImage& image, const QString& fileName)
{
    IndexedPicture indexed;
    QByteArray bytes;
    return QuantizeToPalette(image, indexed) && encodeGif(indexed, bytes) && saveAtomically(fileName, bytes);
}

QImage QuantizeForGif(const QImage& image)
{
    IndexedPicture indexed;
    if (!QuantizeToPalette(image, indexed))
        return {};
    // Maps each index back through the same palette WriteGif would store, so the result shows
    // exactly what the GIF holds.
    QImage out(indexed.width, indexed.height, QImage::Format_RGB32);
    for (int y = 0; y < indexed.height; ++y)
        for (int x = 0; x < indexed.width; ++x)
            out.setPixel(x, y, indexed.palette[indexed.pixels[size_t(y) * size_t(indexed.width) + size_t(x)]]);
    return out;
}

bool WriteJpeg(const QImage& image, const QString& fileName, int quality)
{
    QByteArray bytes;
    return !image.isNull() && encodeJpeg(image, quality, bytes) && saveAtomically(fileName, bytes);
}

bool WriteBmp(const QImage& image, const QString& fileName)
{
    if (image.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB888 makes Qt write a 24-bit BMP with no alpha.
    return image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP") && saveAtomically(fileName, bytes);
}
