#include "platform/picture/JpegDecoder.h"

#include "platform/picture/PictureLimits.h"
#include "platform/picture/ProgressiveJpeg.h"
#include "platform/picture/ReducedPicture.h"

#include <QBuffer>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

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

// The file read in parts as libjpeg asks for them.
struct DeviceSource {
    jpeg_source_mgr pub;
    QIODevice* device;
    std::array<JOCTET, 64 * 1024> buffer;
};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInputBuffer(j_decompress_ptr cinfo)
{
    auto* src = reinterpret_cast<DeviceSource*>(cinfo->src);
    qint64 got = src->device->read(reinterpret_cast<char*>(src->buffer.data()), qint64(src->buffer.size()));
    if (got <= 0) {
        // The end of the file before the end of the picture: an end marker
        // for libjpeg, after the warning that makes it an error here.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src->buffer[0] = 0xFF;
        src->buffer[1] = JPEG_EOI;
        got = 2;
    }
    src->pub.next_input_byte = src->buffer.data();
    src->pub.bytes_in_buffer = size_t(got);
    return TRUE;
}

void skipInputData(j_decompress_ptr cinfo, long count)
{
    auto* src = reinterpret_cast<DeviceSource*>(cinfo->src);
    while (count > long(src->pub.bytes_in_buffer)) {
        count -= long(src->pub.bytes_in_buffer);
        fillInputBuffer(cinfo);
    }
    if (count > 0) {
        src->pub.next_input_byte += count;
        src->pub.bytes_in_buffer -= size_t(count);
    }
}

// Everything that must survive a longjmp lives here, outside the frame that
// calls setjmp, so that no C++ object's destructor is skipped by the jump.
struct Decoding {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    DeviceSource source{};
    QSize shownWithin;
    QSize natural;
    std::optional<ReducedPicture> out;
    std::vector<QRgb> row;
    bool tooLargeForLibjpeg = false;
};

void convertCmykRow(QRgb* row, JDIMENSION width, bool inverted)
{
    const JSAMPLE* cmyk = reinterpret_cast<const JSAMPLE*>(row);
    for (JDIMENSION x = 0; x < width; ++x) {
        int c = cmyk[4 * x], m = cmyk[4 * x + 1], y = cmyk[4 * x + 2], k = cmyk[4 * x + 3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        row[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// The smallest scale n/8 whose output still covers `target`.
void chooseScale(jpeg_decompress_struct& cinfo, QSize target)
{
    cinfo.scale_denom = 8;
    for (unsigned int n = 1; n <= 8; ++n) {
        cinfo.scale_num = n;
        jpeg_calc_output_dimensions(&cinfo);
        if (int(cinfo.output_width) >= target.width() && int(cinfo.output_height) >= target.height())
            return;
    }
}

// What libjpeg's whole-picture coefficient buffers of a progressive file take.
qint64 coefficientBytes(const jpeg_decompress_struct& cinfo)
{
    qint64 bytes = 0;
    for (int i = 0; i < cinfo.num_components; ++i) {
        const jpeg_component_info& c = cinfo.comp_info[i];
        const qint64 w = (qint64(c.width_in_blocks) + c.h_samp_factor - 1) / c.h_samp_factor * c.h_samp_factor;
        const qint64 h = (qint64(c.height_in_blocks) + c.v_samp_factor - 1) / c.v_samp_factor * c.v_samp_factor;
        bytes += w * h * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

// Pixels of the picture the scan whose header was just read holds.
qint64 scanPixels(const jpeg_decompress_struct& cinfo)
{
    qint64 pixels = 0;
    for (int i = 0; i < cinfo.comps_in_scan; ++i)
        pixels += qint64(cinfo.cur_comp_info[i]->width_in_blocks) * cinfo.cur_comp_info[i]->height_in_blocks * DCTSIZE2;
    return pixels;
}

// Reads the scans of a progressive file up to the bounds; the number of the
// last scan read whole.
int consumeScans(jpeg_decompress_struct& cinfo)
{
    qint64 covered = scanPixels(cinfo); // the first scan's header is read
    for (;;) {
        const int status = jpeg_consume_input(&cinfo);
        if (status == JPEG_REACHED_EOI)
            return cinfo.input_scan_number;
        if (status == JPEG_REACHED_SOS) {
            covered += scanPixels(cinfo);
            if (cinfo.input_scan_number > MaxJpegScans || covered > MaxJpegScanPixels)
                return cinfo.input_scan_number - 1;
        }
    }
}

// No local object with a destructor may live in this function: a longjmp
// from libjpeg lands on the setjmp below.
bool decode(Decoding& d)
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
    d.source.pub.init_source = initSource;
    d.source.pub.fill_input_buffer = fillInputBuffer;
    d.source.pub.skip_input_data = skipInputData;
    d.source.pub.resync_to_restart = jpeg_resync_to_restart;
    d.source.pub.term_source = termSource;
    d.cinfo.src = &d.source.pub;
    jpeg_read_header(&d.cinfo, TRUE);

    if (!PictureSizeAcceptable(d.cinfo.image_width, d.cinfo.image_height)) {
        jpeg_destroy_decompress(&d.cinfo);
        return false;
    }
    d.natural = QSize(int(d.cinfo.image_width), int(d.cinfo.image_height));
    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    // Rows of four bytes B, G, R, A: the memory layout of a QRgb here.
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    const QSize target = DecodedSize(d.natural, d.shownWithin);
    if (target != d.natural)
        chooseScale(d.cinfo, target);
    const bool progressive = d.cinfo.progressive_mode;
    if (progressive) {
        // Three quarters of the bound for the coefficients, the rest for the
        // rows and tables.
        if (coefficientBytes(d.cinfo) > qint64(MaxPictureMegabytes) * 1024 * 1024 * 3 / 4) {
            d.tooLargeForLibjpeg = true;
            jpeg_destroy_decompress(&d.cinfo);
            return false;
        }
        d.cinfo.buffered_image = TRUE;
    }
    jpeg_start_decompress(&d.cinfo);
    if (progressive)
        jpeg_start_output(&d.cinfo, consumeScans(d.cinfo));

    const JDIMENSION width = d.cinfo.output_width;
    d.out.emplace(QSize(int(width), int(d.cinfo.output_height)), target, false);
    d.row.resize(width);
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        const int y = int(d.cinfo.output_scanline);
        JSAMPROW row = reinterpret_cast<JSAMPROW>(d.row.data());
        jpeg_read_scanlines(&d.cinfo, &row, 1);
        if (!d.out->wantsRow(y))
            continue;
        if (cmyk)
            convertCmykRow(d.row.data(), width, d.cinfo.saw_Adobe_marker);
        d.out->addRow(y, d.row.data());
    }
    if (progressive)
        jpeg_abort_decompress(&d.cinfo); // the scans past the bounds are not read
    else
        jpeg_finish_decompress(&d.cinfo);
    jpeg_destroy_decompress(&d.cinfo);
    return true;
}

} // namespace

Picture DecodeJpeg(QIODevice& device, QSize shownWithin)
{
    if (!device.seek(0))
        return {};
    auto d = std::make_unique<Decoding>();
    d->source.device = &device;
    d->shownWithin = shownWithin;
    if (decode(*d))
        return {d->out->image(), d->natural};
    if (d->tooLargeForLibjpeg)
        return DecodeLargeProgressiveJpeg(device, shownWithin);
    return {};
}

QImage DecodeJpeg(const QByteArray& data, QSize shownWithin, QSize* naturalSize)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    const Picture picture = DecodeJpeg(buffer, shownWithin);
    if (naturalSize && !picture.Image.isNull())
        *naturalSize = picture.NaturalSize;
    return picture.Image;
}
