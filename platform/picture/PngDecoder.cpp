#include "platform/picture/PngDecoder.h"

#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <csetjmp>
#include <optional>
#include <vector>

#include <png.h>

namespace {

void readFromDevice(png_structp png, png_bytep out, size_t count)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->read(reinterpret_cast<char*>(out), qint64(count)) != qint64(count))
        png_error(png, "truncated");
}

void silentError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void silentWarning(png_structp, png_const_charp) {}

// What must survive libpng's longjmp lives outside the frame of setjmp.
struct Decoding {
    QIODevice* device = nullptr;
    QSize shownWithin;
    QSize natural;
    std::optional<ReducedPicture> out;
    std::vector<QRgb> row;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// Ancillary chunks (text, profiles) are held in memory by libpng: none of
// ours needs more.
constexpr png_alloc_size_t MaxChunkBytes = 8 * 1024 * 1024;

// No local object with a destructor may live here: libpng's errors land on
// the setjmp below.
bool decode(Decoding& d)
{
    if (setjmp(png_jmpbuf(d.png)))
        return false;
    png_set_read_fn(d.png, d.device, readFromDevice);
    png_set_user_limits(d.png, MaxPictureSide, MaxPictureSide);
    png_set_chunk_malloc_max(d.png, MaxChunkBytes);
    // A picture's checksums are checked; a wrong one is a corrupt file.
    png_read_info(d.png, d.info);
    const png_uint_32 width = png_get_image_width(d.png, d.info), height = png_get_image_height(d.png, d.info);
    if (!PictureSizeAcceptable(width, height))
        return false;
    d.natural = QSize(int(width), int(height));
    const int colourType = png_get_color_type(d.png, d.info);
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(d.png, d.info, PNG_INFO_tRNS);
    // Every picture as 8-bit B, G, R, A: the memory layout of a QRgb here.
    png_set_expand(d.png);
    png_set_strip_16(d.png);
    png_set_gray_to_rgb(d.png);
    png_set_add_alpha(d.png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(d.png);
    const bool interlaced = png_get_interlace_type(d.png, d.info) == PNG_INTERLACE_ADAM7;
    png_read_update_info(d.png, d.info);

    d.out.emplace(d.natural, DecodedSize(d.natural, d.shownWithin), alpha);
    d.row.resize(width);
    for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
        // The passes of an interlaced picture come as pictures of their own,
        // each pixel placed where it stands in the whole.
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        if (rows == 0 || columns == 0)
            continue;
        for (png_uint_32 r = 0; r < rows; ++r) {
            png_read_row(d.png, reinterpret_cast<png_bytep>(d.row.data()), nullptr);
            const int y = int(interlaced ? PNG_ROW_FROM_PASS_ROW(r, pass) : r);
            if (!d.out->wantsRow(y))
                continue;
            if (alpha) {
                for (png_uint_32 x = 0; x < columns; ++x)
                    d.row[x] = qPremultiply(d.row[x]);
            }
            if (interlaced)
                d.out->addPixels(y, int(PNG_COL_FROM_PASS_COL(0, pass)), d.row.data(), int(columns),
                                 1 << PNG_PASS_COL_SHIFT(pass));
            else
                d.out->addRow(y, d.row.data());
        }
    }
    // The end of the picture's data is read, so that a file cut in its last
    // rows is refused.
    png_read_end(d.png, nullptr);
    return true;
}

} // namespace

Picture DecodePng(QIODevice& device, QSize shownWithin)
{
    if (!device.seek(0))
        return {};
    Decoding d;
    d.device = &device;
    d.shownWithin = shownWithin;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, silentError, silentWarning);
    if (!d.png)
        return {};
    d.info = png_create_info_struct(d.png);
    const bool ok = d.info && decode(d);
    png_destroy_read_struct(&d.png, d.info ? &d.info : nullptr, nullptr);
    if (!ok || !d.out || d.out->isNull())
        return {};
    return {d.out->image(), d.natural};
}
