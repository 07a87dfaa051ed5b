#include "platform/picture/JpegDecoder.h"

#include "platform/picture/PictureLimits.h"
#include "platform/picture/PictureFit.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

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

// Warnings are not printed. Running out of data is not a warning here: libjpeg
// would fill the rest of the picture with grey, and a truncated file is
// unreadable.
void emitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        errorExit(cinfo);
}

// Called by libjpeg as it reads the data, with the scans read so far and the
// parts of the picture the current scan holds: stops a file whose scans would
// take far longer than any real picture's.
struct ScanCounter {
    jpeg_progress_mgr pub;
    int scan = 0;
    qint64 pixels = 0;
};

void countScans(j_common_ptr common)
{
    auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
    auto* counter = reinterpret_cast<ScanCounter*>(cinfo->progress);
    if (cinfo->input_scan_number == counter->scan)
        return;
    counter->scan = cinfo->input_scan_number;
    for (int i = 0; i < cinfo->comps_in_scan; ++i) {
        const jpeg_component_info* component = cinfo->cur_comp_info[i];
        counter->pixels += qint64(component->width_in_blocks) * component->height_in_blocks * DCTSIZE2;
    }
    if (counter->scan > MaxJpegScans || counter->pixels > MaxJpegScanPixels)
        errorExit(common);
}

// Everything that must survive a longjmp lives here, outside the frame that
// calls setjmp, so that no C++ object's destructor is skipped by the jump.
struct Decoding {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    ScanCounter progress{};
    QImage image;
    QSize shownWithin;
    QSize natural;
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

// The smallest scale n/8 whose output still covers the size shown.
void chooseScale(jpeg_decompress_struct& cinfo, QSize shownWithin)
{
    const QSize shown = ShownSize(QSize(int(cinfo.image_width), int(cinfo.image_height)), shownWithin);
    cinfo.scale_denom = 8;
    for (unsigned int n = 1; n <= 8; ++n) {
        cinfo.scale_num = n;
        jpeg_calc_output_dimensions(&cinfo);
        if (int(cinfo.output_width) >= shown.width() && int(cinfo.output_height) >= shown.height())
            return;
    }
}

// No local object with a destructor may live in this function: a longjmp
// from libjpeg lands on the setjmp below.
bool decode(Decoding& d, const unsigned char* bytes, unsigned long size)
{
    d.cinfo.err = jpeg_std_error(&d.err.pub);
    d.err.pub.error_exit = errorExit;
    d.err.pub.emit_message = emitMessage;
    if (setjmp(d.err.jump)) {
        jpeg_destroy_decompress(&d.cinfo);
        return false;
    }
    jpeg_create_decompress(&d.cinfo);
    d.cinfo.mem->max_memory_to_use = long(MaxPictureMegabytes) * 1024 * 1024;
    d.progress.pub.progress_monitor = countScans;
    d.cinfo.progress = &d.progress.pub;
    jpeg_mem_src(&d.cinfo, bytes, size);
    jpeg_read_header(&d.cinfo, TRUE);

    if (!PictureSizeAcceptable(d.cinfo.image_width, d.cinfo.image_height, MaxJpegPixels)) {
        jpeg_destroy_decompress(&d.cinfo);
        return false;
    }
    d.natural = QSize(int(d.cinfo.image_width), int(d.cinfo.image_height));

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
    if (d.shownWithin.isValid())
        chooseScale(d.cinfo, d.shownWithin);
    jpeg_calc_output_dimensions(&d.cinfo);
    if (!PictureSizeAcceptable(d.cinfo.output_width, d.cinfo.output_height)) {
        jpeg_destroy_decompress(&d.cinfo);
        return false;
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

QImage DecodeJpeg(const QByteArray& data, QSize shownWithin, QSize* naturalSize)
{
    if (data.isEmpty())
        return {};
    Decoding d;
    d.shownWithin = shownWithin;
    if (!decode(d, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size())))
        return {};
    if (naturalSize)
        *naturalSize = d.natural;
    return d.image;
}
