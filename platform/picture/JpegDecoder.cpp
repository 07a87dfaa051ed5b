#include "platform/picture/JpegDecoder.h"

#include "platform/picture/PictureLimits.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which by default ends
// the process. Ours jumps back to the decoding function instead.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

void errorExit(j_common_ptr cinfo)
{
    auto* mgr = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(mgr->jump, 1);
}

// Warnings (a truncated scan, extraneous bytes) are not printed.
void outputMessage(j_common_ptr) {}

// Everything that must survive a longjmp lives here, outside the frame that
// calls setjmp, so that no C++ object's destructor is skipped by the jump.
struct Decoding {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    QImage image;
};

void convertCmykRow(const JSAMPLE* cmyk, QRgb* out, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x) {
        int c = cmyk[4 * x], m = cmyk[4 * x + 1], y = cmyk[4 * x + 2], k = cmyk[4 * x + 3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// No local object with a destructor may live in this function: a longjmp
// from libjpeg lands on the setjmp below.
bool decode(Decoding& d, const unsigned char* bytes, unsigned long size)
{
    d.cinfo.err = jpeg_std_error(&d.err.pub);
    d.err.pub.error_exit = errorExit;
    d.err.pub.output_message = outputMessage;
    if (setjmp(d.err.jump)) {
        jpeg_destroy_decompress(&d.cinfo);
        return false;
    }
    jpeg_create_decompress(&d.cinfo);
    jpeg_mem_src(&d.cinfo, bytes, size);
    jpeg_read_header(&d.cinfo, TRUE);

    if (!PictureSizeAcceptable(d.cinfo.image_width, d.cinfo.image_height)) {
        jpeg_destroy_decompress(&d.cinfo);
        return false;
    }

    QImage::Format format = QImage::Format_RGB888;
    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    if (d.cinfo.jpeg_color_space == JCS_GRAYSCALE) {
        d.cinfo.out_color_space = JCS_GRAYSCALE;
        format = QImage::Format_Grayscale8;
    } else if (cmyk) {
        d.cinfo.out_color_space = JCS_CMYK;
        format = QImage::Format_RGB32;
    } else {
        d.cinfo.out_color_space = JCS_RGB;
    }
    jpeg_start_decompress(&d.cinfo);

    const JDIMENSION width = d.cinfo.output_width;
    d.image = QImage(int(width), int(d.cinfo.output_height), format);
    if (d.image.isNull()) {
        jpeg_destroy_decompress(&d.cinfo);
        return false;
    }
    JSAMPLE* cmykRow = nullptr; // not read after a jump, so it need not be volatile
    if (cmyk) {
        // A row buffer from libjpeg's own pool, freed with the decompressor.
        cmykRow = static_cast<JSAMPLE*>((*d.cinfo.mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(&d.cinfo), JPOOL_IMAGE, size_t(width) * 4));
    }
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        const int y = int(d.cinfo.output_scanline);
        JSAMPROW row = cmyk ? cmykRow : d.image.scanLine(y);
        jpeg_read_scanlines(&d.cinfo, &row, 1);
        if (cmyk)
            convertCmykRow(row, reinterpret_cast<QRgb*>(d.image.scanLine(y)), width,
                           d.cinfo.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&d.cinfo);
    jpeg_destroy_decompress(&d.cinfo);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    Decoding d;
    if (!decode(d, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size())))
        return {};
    return d.image;
}
