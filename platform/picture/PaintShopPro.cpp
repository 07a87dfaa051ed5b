#include "platform/picture/PaintShopPro.h"

#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <QList>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include <isa-l/igzip_lib.h>

// The layout, all numbers little-endian: a 32-byte signature ("Paint Shop Pro
// Image File\n\x1a", zeros after), the major and minor file versions, then
// blocks. A block begins "~BK\0", its 16-bit kind and its length (file
// version 3 first gives the length of its first chunk, then the whole
// length). The blocks read here:
//   0  general attributes: (version 4 on: the chunk's length) width, height,
//      resolution (8 bytes), its unit (1), compression (2: 0 none, 1 run
//      length, 2 LZ77), bits a pixel (2), planes (2), colours (4), grey (1),
//      image bytes (4), active layer (4), layer count (2)...
//   2  palette: (version 4 on: the chunk's length) the number of entries,
//      then each as blue, green, red and a spare byte;
//   3  the layers, each a block of kind 4: its information (version 4 on:
//      the chunk's length, the name's length and the name; version 3: a
//      256-byte name), its kind (1), its rectangle (left, top, right, bottom),
//      the saved rectangle, opacity (1), blending (1), visibility (1) and the
//      mask's fields; then (version 4 on, after the chunk: an extension with
//      its length) the counts of bitmaps and of channels; then the channels,
//      each a block of kind 5: (version 4 on: the chunk's length) compressed
//      and uncompressed lengths, the bitmap's kind (2: 0 the layer's picture,
//      1 its transparency) and the channel's kind (2: 0 the only channel, 1
//      red, 2 green, 3 blue), then the data: rows of one byte a sample (two
//      for 48-bit colour), pictures of 1 or 4 bits a pixel packed and padded
//      to four bytes. Run-length data: a byte n above 128 repeats the next
//      byte n - 128 times, else n bytes follow as they are. LZ77 data: a
//      zlib stream.

namespace {

constexpr char Signature[] = "Paint Shop Pro Image File\n\x1a";
enum Block { ImageBlock = 0, ColourBlock = 2, LayerStartBlock = 3, LayerBlock = 4, ChannelBlock = 5 };
enum Compression { None = 0, RunLength = 1, Lz77 = 2 };

struct BlockHeader {
    int kind = -1;
    qint64 dataAt = 0;
    qint64 firstChunk = 0; // file version 3
    qint64 end = 0;
};

bool readBlockHeader(PictureInput& in, int version, qint64 limit, BlockHeader& block)
{
    char marker[4];
    in.read(marker, 4);
    block.kind = in.le16();
    if (version < 4)
        block.firstChunk = in.le32();
    const quint32 length = in.le32();
    block.dataAt = in.pos();
    block.end = block.dataAt + length;
    return in.ok() && std::memcmp(marker, "~BK\0", 4) == 0 && block.end <= limit;
}

struct Attributes {
    qint64 width = 0, height = 0;
    int compression = None;
    int depth = 0;
    bool grey = false;
    std::array<QRgb, 256> palette{};
};

// The bytes of one channel, row after row, whatever its compression.
class ChannelStream {
public:
    ChannelStream(PictureInput& in, qint64 at, qint64 end, int compression)
        : m_in(in)
        , m_end(end)
        , m_compression(compression)
    {
        m_in.seek(at);
        if (compression == Lz77)
            m_ready = zlibHeader();
    }
    ChannelStream(const ChannelStream&) = delete;
    ChannelStream& operator=(const ChannelStream&) = delete;

    bool next(uchar* out, int count)
    {
        switch (m_compression) {
        case None:
            return m_in.pos() + count <= m_end && m_in.read(out, count);
        case RunLength:
            return runLength(out, count);
        case Lz77:
            return inflated(out, count);
        }
        return false;
    }

private:
    bool runLength(uchar* out, int count)
    {
        for (int i = 0; i < count;) {
            if (m_left == 0) {
                if (m_in.pos() >= m_end)
                    return false;
                const int n = m_in.u8();
                m_repeat = n > 128;
                m_left = m_repeat ? n - 128 : n;
                if (m_repeat) {
                    if (m_in.pos() >= m_end)
                        return false;
                    m_value = m_in.u8();
                }
                continue;
            }
            const int n = std::min(m_left, count - i);
            if (m_repeat) {
                std::memset(out + i, m_value, size_t(n));
            } else if (m_in.pos() + n > m_end || !m_in.read(out + i, n)) {
                return false;
            }
            m_left -= n;
            i += n;
        }
        return m_in.ok();
    }

    // The two bytes before the deflate data: deflate itself, no preset
    // dictionary. The inflating is ISA-L's, twice as fast as zlib's on the
    // hundreds of megabytes of a large picture. A channel's rows end before
    // the stream's checksum, which is left unread (each block's own
    // structure is checked).
    bool zlibHeader()
    {
        const int method = m_in.u8(), flags = m_in.u8();
        if (!m_in.ok() || m_in.pos() > m_end || (method & 15) != 8 || (method >> 4) > 7 || (flags & 0x20)
            || (method * 256 + flags) % 31 != 0)
            return false;
        m_z = std::make_unique<inflate_state>();
        isal_inflate_init(m_z.get());
        m_z->crc_flag = ISAL_DEFLATE;
        return true;
    }

    bool inflated(uchar* out, int count)
    {
        if (!m_ready)
            return false;
        m_z->next_out = out;
        m_z->avail_out = uint32_t(count);
        while (m_z->avail_out > 0) {
            if (m_z->block_state == ISAL_BLOCK_FINISH)
                return false; // the stream ended first
            if (m_z->avail_in == 0) {
                const qint64 n = m_in.readSome(m_input.data(), std::min<qint64>(qint64(m_input.size()), m_end - m_in.pos()));
                m_z->next_in = m_input.data();
                m_z->avail_in = uint32_t(std::max<qint64>(n, 0));
            }
            // Output it still holds comes even once the input is all read;
            // a call that neither reads nor writes is the end of the data.
            const uint32_t input = m_z->avail_in, room = m_z->avail_out;
            if (isal_inflate(m_z.get()) != ISAL_DECOMP_OK || (m_z->avail_in == input && m_z->avail_out == room))
                return false;
        }
        return true;
    }

    PictureInput& m_in;
    qint64 m_end;
    int m_compression;
    int m_left = 0;
    bool m_repeat = false;
    uchar m_value = 0;
    bool m_ready = false;
    std::unique_ptr<inflate_state> m_z; // some 40 KB: not on the stack
    std::array<uchar, 16 * 1024> m_input{};
};

struct Channel {
    qint64 dataAt = 0, end = 0;
    int bitmap = 0, kind = 0;
};

// One layer's channels, read into its picture at the size shown.
QImage layerPicture(PictureInput& in, const Attributes& a, QSize size, QSize shown, const QList<Channel>& channels)
{
    const Channel* alpha = nullptr;
    for (const Channel& c : channels) {
        if (c.bitmap == 1)
            alpha = &c;
    }
    ReducedPicture out(size, shown, alpha != nullptr);
    if (out.isNull())
        return {};
    const int width = size.width(), height = size.height();
    const int sampleBytes = a.depth == 48 ? 2 : 1;
    const qint64 rowBytes = a.depth < 8 ? ((qint64(width) * a.depth + 7) / 8 + 3) / 4 * 4 : qint64(width) * sampleBytes;
    std::vector<uchar> bytes(static_cast<size_t>(rowBytes)), values(static_cast<size_t>(width));
    std::vector<QRgb> row(static_cast<size_t>(width));
    const bool colour = a.depth == 24 || a.depth == 48;
    bool first = true;
    for (const Channel& c : channels) {
        if (c.bitmap != 0 && c.bitmap != 1)
            continue;
        // The byte of a QRgb the channel fills: red, green, blue or alpha.
        const int target = c.bitmap == 1 ? 3 : c.kind == 1 ? 2 : c.kind == 2 ? 1 : 0;
        if (c.bitmap == 0 && colour != (c.kind != 0))
            continue;
        ChannelStream stream(in, c.dataAt, c.end, a.compression);
        for (int y = 0; y < height; ++y) {
            if (!stream.next(bytes.data(), int(rowBytes)))
                return {};
            if (!out.wantsRow(y))
                continue;
            for (int x = 0; x < width; ++x) {
                if (a.depth < 8) {
                    const int bit = x * a.depth;
                    values[size_t(x)] = uchar((bytes[size_t(bit / 8)] >> (8 - a.depth - bit % 8)) & ((1 << a.depth) - 1));
                } else {
                    values[size_t(x)] = bytes[size_t(x * sampleBytes + sampleBytes - 1)];
                }
            }
            if (c.bitmap == 0 && !colour) {
                // Palette or grey: the three colours from the one channel.
                for (int x = 0; x < width; ++x)
                    row[size_t(x)] = a.grey ? qRgb(values[size_t(x)], values[size_t(x)], values[size_t(x)])
                                            : a.palette[values[size_t(x)]];
                for (int channel = 0; channel < 3; ++channel) {
                    for (int x = 0; x < width; ++x)
                        values[size_t(x)] = reinterpret_cast<const uchar*>(row.data())[4 * x + channel];
                    out.addChannel(y, channel, values.data(), first && channel == 0);
                }
            } else {
                out.addChannel(y, target, values.data(), first && c.bitmap == 0);
            }
        }
        if (c.bitmap == 0)
            first = false;
    }
    return out.image(false);
}

} // namespace

Picture DecodePaintShopPro(QIODevice& device, QSize shownWithin)
{
    PictureInput in(device);
    char signature[32];
    in.read(signature, 32);
    const int version = in.le16();
    in.skip(2);
    if (!in.ok() || std::memcmp(signature, Signature, sizeof Signature - 1) != 0 || version < 3)
        return {};

    Attributes a;
    QImage canvas;
    QSize natural;
    BlockHeader block;
    bool drawn = false;
    while (in.pos() < in.size()) {
        if (!readBlockHeader(in, version, in.size(), block))
            return {};
        if (block.kind == ImageBlock) {
            // One picture a file: a second one is corrupt (and would make
            // a canvas again).
            if (!canvas.isNull())
                return {};
            if (version >= 4)
                in.skip(4);
            a.width = in.le32s();
            a.height = in.le32s();
            in.skip(9);
            a.compression = in.le16();
            a.depth = in.le16();
            in.skip(6);
            a.grey = in.u8() != 0;
            const QList<int> depths{1, 4, 8, 24, 48};
            if (!in.ok() || !PictureSizeAcceptable(a.width, a.height) || a.compression > Lz77 || !depths.contains(a.depth))
                return {};
            natural = QSize(int(a.width), int(a.height));
            canvas = QImage(DecodedSize(natural, shownWithin), QImage::Format_ARGB32_Premultiplied);
            if (canvas.isNull())
                return {};
            canvas.fill(Qt::transparent);
        } else if (block.kind == ColourBlock) {
            const qint64 start = in.pos();
            const quint32 chunk = version >= 4 ? in.le32() : 0;
            const quint32 entries = in.le32();
            if (version >= 4)
                in.seek(start + chunk);
            for (quint32 i = 0; i < std::min<quint32>(entries, 256); ++i) {
                uchar bgra[4];
                in.read(bgra, 4);
                a.palette[i] = qRgb(bgra[2], bgra[1], bgra[0]);
            }
        } else if (block.kind == LayerStartBlock) {
            if (canvas.isNull())
                return {};
            BlockHeader layer;
            while (in.pos() < block.end) {
                if (!readBlockHeader(in, version, block.end, layer) || layer.kind != LayerBlock)
                    return {};
                int kind = 1;
                qint32 rect[4];
                int opacity = 255, visible = 1, channelCount = 0;
                qint64 channelsAt = 0;
                if (version >= 4) {
                    const quint32 chunk = in.le32();
                    in.skip(in.le16());
                    kind = in.u8();
                    for (qint32& r : rect)
                        r = in.le32s();
                    in.skip(16);
                    opacity = in.u8();
                    in.skip(1);
                    visible = in.u8();
                    // The extension: (in later versions, after a block of its
                    // own) its length, then the counts.
                    in.seek(layer.dataAt + chunk);
                    qint64 extensionAt = in.pos();
                    char marker[4];
                    in.read(marker, 4);
                    if (std::memcmp(marker, "~BK\0", 4) == 0) {
                        in.skip(2);
                        const quint32 length = in.le32();
                        extensionAt = in.pos() + length;
                        in.seek(extensionAt);
                    } else {
                        in.seek(extensionAt);
                    }
                    const quint32 extension = in.le32();
                    in.skip(2);
                    channelCount = in.le16();
                    channelsAt = extensionAt + extension;
                } else {
                    in.skip(256);
                    kind = in.u8() == 0 ? 1 : 2;
                    for (qint32& r : rect)
                        r = in.le32s();
                    in.skip(16);
                    opacity = in.u8();
                    in.skip(1);
                    visible = in.u8();
                    channelsAt = layer.dataAt + layer.firstChunk;
                }
                const qint64 width = qint64(rect[2]) - rect[0], height = qint64(rect[3]) - rect[1];
                if (!in.ok() || !in.seek(channelsAt))
                    return {};
                QList<Channel> channels;
                for (int i = 0; i < channelCount; ++i) {
                    BlockHeader channel;
                    if (!readBlockHeader(in, version, layer.end, channel) || channel.kind != ChannelBlock)
                        return {};
                    const quint32 chunk = version >= 4 ? in.le32() : 0;
                    const quint32 compressed = in.le32();
                    in.skip(4);
                    Channel c;
                    c.bitmap = in.le16();
                    c.kind = in.le16();
                    c.dataAt = version >= 4 ? channel.dataAt + chunk : channel.dataAt + channel.firstChunk;
                    c.end = std::min<qint64>(c.dataAt + compressed, channel.end);
                    if (!in.ok() || c.dataAt > channel.end)
                        return {};
                    channels.append(c);
                    in.seek(channel.end);
                }
                in.seek(layer.end);
                // Raster layers and floating selections; vector, adjustment
                // and group layers are not drawn.
                if ((kind != 1 && kind != 2) || !(visible & 1) || width <= 0 || height <= 0)
                    continue;
                if (!PictureSizeAcceptable(width, height))
                    return {};
                const double sx = double(canvas.width()) / a.width, sy = double(canvas.height()) / a.height;
                const QRectF place(rect[0] * sx, rect[1] * sy, width * sx, height * sy);
                const QSize shown(std::max(1, int(std::ceil(place.width()))), std::max(1, int(std::ceil(place.height()))));
                const QImage picture = layerPicture(in, a, QSize(int(width), int(height)), shown, channels);
                if (picture.isNull())
                    return {};
                QPainter painter(&canvas);
                painter.setOpacity(opacity / 255.0);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(place, picture);
                drawn = true;
            }
        }
        if (!in.seek(block.end))
            return {};
    }
    // A file without a raster layer has nothing we can show.
    if (canvas.isNull() || !drawn || !in.ok())
        return {};
    return {canvas, natural};
}
