/*
 * Reduces a QImage to at most 256 colours with libimagequant, remapping it with full dithering
 * into an IndexedPicture. Also gives the GIF colour-map size its palette needs.
 */
#include "platform/picture/GifPalette.h"

extern "C" {
#include <libimagequant.h>
}

bool QuantizeToPalette(const QImage& picture, IndexedPicture& out, int speed)
{
    if (picture.isNull())
        return false;
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    // On any failure the palette stays empty, and the return value checks this as well.
    out = IndexedPicture();
    out.width = rgba.width();
    out.height = rgba.height();
    liq_attr* attr = liq_attr_create();
    if (!attr)
        return false;
    liq_set_max_colors(attr, 256);
    liq_set_speed(attr, speed);
    // Lines of four-byte pixels carry no padding.
    liq_image* img = liq_image_create_rgba(attr, rgba.constBits(), out.width, out.height, 0);
    liq_result* result = nullptr;
    bool ok = img && liq_image_quantize(img, attr, &result) == LIQ_OK;
    if (ok) {
        liq_set_dithering_level(result, 1.0f);
        out.pixels.resize(size_t(out.width) * size_t(out.height));
        ok = liq_write_remapped_image(result, img, out.pixels.data(), out.pixels.size()) == LIQ_OK;
        const liq_palette* pal = liq_get_palette(result);
        // Palette entries are copied only when the remapping succeeded.
        for (unsigned i = 0; ok && i < pal->count; ++i)
            out.palette.push_back(qRgb(pal->entries[i].r, pal->entries[i].g, pal->entries[i].b));
    }
    // Each libimagequant object is freed only if it was created, the result before the image it
    // came from.
    if (result)
        liq_result_destroy(result);
    if (img)
        liq_image_destroy(img);
    liq_attr_destroy(attr);
    return ok && !out.palette.empty();
}

int GifColourMapSize(const IndexedPicture& picture)
{
    // Starts at 2, the smallest map. A palette of 5 colours gives 2, 4, then 8, and a single
    // colour gives 2.
    int size = 2;
    while (size < int(picture.palette.size()))
        size *= 2;
    return size;
}
