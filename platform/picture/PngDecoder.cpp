#include "platform/picture/PngDecoder.h"

#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <algorithm>
#include <array>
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

// How the file's own samples become colours.
struct Layout {
    int colourType = 0, depth = 8;
    std::array<QRgb, 256> palette{}; // with the transparency of each entry
    int transparentGrey = -1;         // the grey, or the colour, that is transparent
    int transparentRgb[3] = {-1, -1, -1};
};

// A row of the file's own samples (unfiltered, untouched by libpng's
// transformations, which would cost every row its time: only the rows shown
// are turned into colours) as premultiplied pixels.
void convertRow(const Layout& l, const png_byte* raw, png_uint_32 count, QRgb* out)
{
    const int d = l.depth;
    const auto sample = [&](png_uint_32 index) -> int { // the index-th sample, at its own depth
        if (d == 8)
            return raw[index];
        if (d == 16)
            return raw[2 * index] << 8 | raw[2 * index + 1];
        const int perByte = 8 / d;
        return (raw[index / perByte] >> (8 - d * int(index % perByte + 1))) & ((1 << d) - 1);
    };
    const auto eight = [&](int v) { return d == 16 ? v >> 8 : d == 8 ? v : v * 255 / ((1 << d) - 1); };
    for (png_uint_32 x = 0; x < count; ++x) {
        QRgb p = 0;
        switch (l.colourType) {
        case PNG_COLOR_TYPE_GRAY: {
            const int v = sample(x);
            p = v == l.transparentGrey ? 0 : qRgb(eight(v), eight(v), eight(v));
            break;
        }
        case PNG_COLOR_TYPE_PALETTE:
            p = l.palette[size_t(sample(x))];
            break;
        case PNG_COLOR_TYPE_RGB: {
            const int r = sample(3 * x), g = sample(3 * x + 1), b = sample(3 * x + 2);
            p = r == l.transparentRgb[0] && g == l.transparentRgb[1] && b == l.transparentRgb[2]
                ? 0 : qRgb(eight(r), eight(g), eight(b));
            break;
        }
        case PNG_COLOR_TYPE_GRAY_ALPHA: {
            const int v = eight(sample(2 * x));
            p = qPremultiply(qRgba(v, v, v, eight(sample(2 * x + 1))));
            break;
        }
        case PNG_COLOR_TYPE_RGB_ALPHA:
            p = qPremultiply(qRgba(eight(sample(4 * x)), eight(sample(4 * x + 1)), eight(sample(4 * x + 2)),
                                   eight(sample(4 * x + 3))));
            break;
        default:
            break;
        }
        out[x] = p;
    }
}

// What must survive libpng's longjmp lives outside the frame of setjmp.
struct Decoding {
    QIODevice* device = nullptr;
    QSize shownWithin;
    QSize natural;
    std::optional<ReducedPicture> out;
    std::vector<QRgb> row;
    std::vector<png_byte> raw;
    Layout layout;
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
    // Every chunk's checksum is checked: a wrong one is a corrupt file. The
    // second checksum of the picture's data, over its inflated bytes, would
    // cost a pass over the whole picture for what the first already holds.
    png_set_option(d.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(d.png, d.info);
    const png_uint_32 width = png_get_image_width(d.png, d.info), height = png_get_image_height(d.png, d.info);
    if (!PictureSizeAcceptable(width, height))
        return false;
    d.natural = QSize(int(width), int(height));
    Layout& l = d.layout;
    l.colourType = png_get_color_type(d.png, d.info);
    l.depth = png_get_bit_depth(d.png, d.info);
    const bool transparency = png_get_valid(d.png, d.info, PNG_INFO_tRNS);
    const bool alpha = (l.colourType & PNG_COLOR_MASK_ALPHA) || transparency;
    if (l.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_colorp colours = nullptr;
        int count = 0;
        png_get_PLTE(d.png, d.info, &colours, &count);
        png_bytep alphas = nullptr;
        int alphaCount = 0;
        if (transparency)
            png_get_tRNS(d.png, d.info, &alphas, &alphaCount, nullptr);
        for (int i = 0; i < std::min(count, 256); ++i)
            l.palette[size_t(i)] = qPremultiply(qRgba(colours[i].red, colours[i].green, colours[i].blue,
                                                      i < alphaCount ? alphas[i] : 255));
    } else if (transparency) {
        png_color_16p colour = nullptr;
        png_get_tRNS(d.png, d.info, nullptr, nullptr, &colour);
        if (colour) {
            l.transparentGrey = colour->gray;
            l.transparentRgb[0] = colour->red;
            l.transparentRgb[1] = colour->green;
            l.transparentRgb[2] = colour->blue;
        }
    }
    const bool interlaced = png_get_interlace_type(d.png, d.info) == PNG_INTERLACE_ADAM7;
    png_read_update_info(d.png, d.info);
    d.raw.resize(png_get_rowbytes(d.png, d.info));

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
            png_read_row(d.png, d.raw.data(), nullptr);
            const int y = int(interlaced ? PNG_ROW_FROM_PASS_ROW(r, pass) : r);
            if (!d.out->wantsRow(y))
                continue;
            convertRow(d.layout, d.raw.data(), columns, d.row.data());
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
