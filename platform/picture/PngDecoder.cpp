#include "platform/picture/PngDecoder.h"

#include "platform/picture/BytePipe.h"
#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/PngFilters.h"
#include "platform/picture/ReducedPicture.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

// The file: an 8-byte signature, then chunks, each its length (4 bytes, big
// endian), its kind (4 letters), its data and a CRC-32 of kind and data. The
// header (IHDR) comes first: width, height, bits a sample, colour type,
// compression, filtering and interlacing. The palette (PLTE) and the
// transparency (tRNS) come before the picture's data, a zlib stream cut
// into consecutive IDAT chunks; IEND ends the file. The stream inflates to
// the rows, each a filter byte then the row's samples (the seven passes of
// an interlaced picture one after another, each a picture of its own).
//
// libpng reads all of this, but inflates with zlib, at half the speed of
// ISA-L's inflating, and a picture of 100 Mpixels then takes more than a
// second; so the few chunks a picture needs are read here.

namespace {

constexpr std::array<uchar, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

constexpr quint32 kind(const char (&letters)[5])
{
    return quint32(uchar(letters[0])) << 24 | quint32(uchar(letters[1])) << 16 | quint32(uchar(letters[2])) << 8
        | quint32(uchar(letters[3]));
}

enum ColourType { Grey = 0, Rgb = 2, Indexed = 3, GreyAlpha = 4, RgbAlpha = 6 };

// The chunks of the file, one after another, each checked against its CRC
// as its data is read. The chunks skipped unread (text, colour profiles...)
// are not checked: none of them changes the picture shown.
class Chunks {
public:
    explicit Chunks(QIODevice& device)
        : m_in(device)
    {
    }

    bool signature()
    {
        std::array<uchar, 8> head{};
        return m_in.read(head.data(), 8) && head == Signature;
    }

    // The next chunk's length and kind; false at the end of the file or a
    // length no chunk may have.
    bool next()
    {
        if (m_left > 0 && !m_in.skip(m_left))
            return false;
        if (m_inChunk && !m_in.skip(4))
            return false;
        std::array<uchar, 8> head{};
        if (!m_in.read(head.data(), 8))
            return false;
        m_length = qFromBigEndian<quint32>(head.data());
        m_kind = qFromBigEndian<quint32>(head.data() + 4);
        if (m_length > 0x7fffffffu || m_in.remaining() < qint64(m_length) + 4)
            return false;
        m_left = m_length;
        m_crc = crc32_gzip_refl(0, head.data() + 4, 4);
        m_inChunk = true;
        return true;
    }

    quint32 kind() const { return m_kind; }
    quint32 length() const { return m_length; }
    quint32 left() const { return m_left; }
    // Critical chunks: a reader that does not know one cannot show the picture.
    bool critical() const { return !(m_kind & 0x20000000u); }

    // Up to `count` bytes of the chunk's data.
    quint32 read(uchar* out, quint32 count)
    {
        const quint32 n = std::min(count, m_left);
        if (n == 0 || !m_in.read(out, n))
            return 0;
        m_crc = crc32_gzip_refl(m_crc, out, n);
        m_left -= n;
        return n;
    }

    // The rest of the chunk's data read, whether its CRC is the one stored.
    bool checked()
    {
        std::array<uchar, 256> rest{};
        while (m_left > 0) {
            if (read(rest.data(), quint32(rest.size())) == 0)
                return false;
        }
        std::array<uchar, 4> stored{};
        m_inChunk = false;
        return m_in.read(stored.data(), 4) && qFromBigEndian<quint32>(stored.data()) == m_crc;
    }

    // The whole data of a small chunk, checked.
    bool whole(uchar* out, quint32 size) { return m_length == size && read(out, size) == size && checked(); }

private:
    PictureInput m_in;
    quint32 m_length = 0, m_kind = 0, m_left = 0, m_crc = 0;
    bool m_inChunk = false;
};

struct Header {
    quint32 width = 0, height = 0;
    int depth = 0, colourType = 0;
    bool interlaced = false;

    int channels() const
    {
        switch (colourType) {
        case Rgb:
            return 3;
        case GreyAlpha:
            return 2;
        case RgbAlpha:
            return 4;
        default:
            return 1;
        }
    }
    int pixelBytes() const { return std::max(1, channels() * depth / 8); }
    size_t rowBytes(quint32 columns) const { return (size_t(columns) * size_t(channels() * depth) + 7) / 8; }
};

bool readHeader(Chunks& chunks, Header& h)
{
    std::array<uchar, 13> b{};
    if (!chunks.next() || chunks.kind() != kind("IHDR") || !chunks.whole(b.data(), 13))
        return false;
    h.width = qFromBigEndian<quint32>(b.data());
    h.height = qFromBigEndian<quint32>(b.data() + 4);
    h.depth = b[8];
    h.colourType = b[9];
    h.interlaced = b[12] == 1;
    const auto depths = [&]() -> std::vector<int> {
        switch (h.colourType) {
        case Grey:
            return {1, 2, 4, 8, 16};
        case Indexed:
            return {1, 2, 4, 8};
        case Rgb:
        case GreyAlpha:
        case RgbAlpha:
            return {8, 16};
        default:
            return {};
        }
    }();
    return std::find(depths.begin(), depths.end(), h.depth) != depths.end() && b[10] == 0 && b[11] == 0 && b[12] <= 1
        && PictureSizeAcceptable(h.width, h.height);
}

// How the file's own samples become colours.
struct Layout {
    int colourType = 0, depth = 8;
    std::array<QRgb, 256> palette{}; // with the transparency of each entry
    int transparentGrey = -1;         // the grey, or the colour, that is transparent
    int transparentRgb[3] = {-1, -1, -1};
};

// A row of the file's own samples as premultiplied pixels.
void convertRow(const Layout& l, const uchar* raw, quint32 count, QRgb* out)
{
    const int d = l.depth;
    const auto sample = [&](quint32 index) -> int { // the index-th sample, at its own depth
        if (d == 8)
            return raw[index];
        if (d == 16)
            return raw[2 * index] << 8 | raw[2 * index + 1];
        const int perByte = 8 / d;
        return (raw[index / perByte] >> (8 - d * int(index % perByte + 1))) & ((1 << d) - 1);
    };
    const auto eight = [&](int v) { return d == 16 ? v >> 8 : d == 8 ? v : v * 255 / ((1 << d) - 1); };
    for (quint32 x = 0; x < count; ++x) {
        QRgb p = 0;
        switch (l.colourType) {
        case Grey: {
            const int v = sample(x);
            p = v == l.transparentGrey ? 0 : qRgb(eight(v), eight(v), eight(v));
            break;
        }
        case Indexed:
            p = l.palette[size_t(sample(x))];
            break;
        case Rgb: {
            const int r = sample(3 * x), g = sample(3 * x + 1), b = sample(3 * x + 2);
            p = r == l.transparentRgb[0] && g == l.transparentRgb[1] && b == l.transparentRgb[2]
                ? 0 : qRgb(eight(r), eight(g), eight(b));
            break;
        }
        case GreyAlpha: {
            const int v = eight(sample(2 * x));
            p = qPremultiply(qRgba(v, v, v, eight(sample(2 * x + 1))));
            break;
        }
        case RgbAlpha:
            p = qPremultiply(qRgba(eight(sample(4 * x)), eight(sample(4 * x + 1)), eight(sample(4 * x + 2)),
                                   eight(sample(4 * x + 3))));
            break;
        default:
            break;
        }
        out[x] = p;
    }
}

// The chunks before the picture's data: the palette and the transparency
// read into the layout, the others skipped. Stops at the first IDAT.
bool readUpToData(Chunks& chunks, const Header& h, Layout& l, bool& alpha)
{
    l.colourType = h.colourType;
    l.depth = h.depth;
    alpha = h.colourType == GreyAlpha || h.colourType == RgbAlpha;
    int paletteSize = 0;
    while (chunks.next()) {
        const quint32 k = chunks.kind();
        if (k == kind("IDAT"))
            return h.colourType != Indexed || paletteSize > 0;
        if (k == kind("PLTE")) {
            const quint32 n = chunks.length();
            std::array<uchar, 768> colours{};
            if (n == 0 || n % 3 != 0 || n > 768 || !chunks.whole(colours.data(), n))
                return false;
            paletteSize = int(n / 3);
            for (int i = 0; i < paletteSize; ++i)
                l.palette[size_t(i)] = qRgb(colours[size_t(3 * i)], colours[size_t(3 * i + 1)], colours[size_t(3 * i + 2)]);
        } else if (k == kind("tRNS")) {
            const quint32 n = chunks.length();
            std::array<uchar, 256> t{};
            if (n > 256 || !chunks.whole(t.data(), n))
                return false;
            if (h.colourType == Indexed) {
                // One alpha for each of the palette's first entries.
                for (quint32 i = 0; i < n && int(i) < paletteSize; ++i)
                    l.palette[i] = qPremultiply(qRgba(qRed(l.palette[i]), qGreen(l.palette[i]), qBlue(l.palette[i]), t[i]));
                alpha = true;
            } else if (h.colourType == Grey && n == 2) {
                l.transparentGrey = qFromBigEndian<quint16>(t.data());
                alpha = true;
            } else if (h.colourType == Rgb && n == 6) {
                for (int c = 0; c < 3; ++c)
                    l.transparentRgb[c] = qFromBigEndian<quint16>(t.data() + 2 * c);
                alpha = true;
            }
        } else if (chunks.critical()) {
            return false; // the end with no picture, or a chunk that may not be ignored
        }
    }
    return false;
}

// The picture's zlib stream, inflated by ISA-L across the IDAT chunks, its
// own checksum checked at its end.
class ImageData {
public:
    explicit ImageData(Chunks& chunks)
        : m_chunks(chunks)
        , m_z(std::make_unique<inflate_state>())
    {
        isal_inflate_init(m_z.get());
        m_z->crc_flag = ISAL_ZLIB;
    }

    // The next `count` bytes; false when the stream is corrupt or ends first.
    bool read(uchar* out, size_t count)
    {
        m_z->next_out = out;
        m_z->avail_out = uint32_t(count);
        while (m_z->avail_out > 0) {
            if (m_z->block_state == ISAL_BLOCK_FINISH || !step())
                return false;
        }
        return true;
    }

    // The stream read to its end (past whatever it holds beyond the
    // picture) and its checksum checked; then the rest of its last chunk.
    bool finish()
    {
        std::array<uchar, 4096> spare{};
        while (m_z->block_state != ISAL_BLOCK_FINISH) {
            m_z->next_out = spare.data();
            m_z->avail_out = uint32_t(spare.size());
            if (!step())
                return false;
        }
        return m_afterData || m_chunks.checked();
    }

    // Whether the chunk after the IDAT chunks has been begun (its length
    // and kind read) while looking for more of the stream.
    bool afterData() const { return m_afterData; }

private:
    // One call of the inflater, given the next IDAT's bytes once it has used
    // those it had; false when it can neither read nor write.
    bool step()
    {
        if (m_z->avail_in == 0 && !m_afterData) {
            while (m_chunks.left() == 0) {
                if (!m_chunks.checked() || !m_chunks.next())
                    return false;
                if (m_chunks.kind() != kind("IDAT")) {
                    m_afterData = true;
                    break;
                }
            }
            if (!m_afterData) {
                m_z->next_in = m_input.data();
                m_z->avail_in = m_chunks.read(m_input.data(), quint32(m_input.size()));
                if (m_z->avail_in == 0)
                    return false;
            }
        }
        // Output the inflater still holds comes even once the input is all
        // read; a call that neither reads nor writes is the end of the data.
        const uint32_t input = m_z->avail_in, room = m_z->avail_out;
        return isal_inflate(m_z.get()) == ISAL_DECOMP_OK && (m_z->avail_in != input || m_z->avail_out != room);
    }

    Chunks& m_chunks;
    std::unique_ptr<inflate_state> m_z; // some 40 KB: not on the stack
    std::array<uchar, 64 * 1024> m_input{};
    bool m_afterData = false;
};

// The seven passes of an interlaced picture: where each starts and its steps.
struct Pass {
    quint32 x, y, dx, dy;
};
constexpr std::array<Pass, 7> Adam7{{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
constexpr Pass Whole{0, 0, 1, 1};

constexpr size_t PipeBlockBytes = 512 * 1024;
constexpr int PipeBlocks = 4;

quint32 along(quint32 size, quint32 start, quint32 step)
{
    return size > start ? (size - start + step - 1) / step : 0;
}

// The chunks after the picture's data, from the one already begun or the
// next, up to IEND: a file cut short is refused.
bool readToEnd(Chunks& chunks, bool begun)
{
    for (bool more = begun || chunks.next(); more; more = chunks.next()) {
        if (chunks.kind() == kind("IEND"))
            return chunks.checked();
        if (chunks.critical() && chunks.kind() != kind("IDAT") && chunks.kind() != kind("PLTE"))
            return false;
    }
    return false;
}

std::vector<Pass> passesOf(const Header& h)
{
    return h.interlaced ? std::vector<Pass>(Adam7.begin(), Adam7.end()) : std::vector<Pass>{Whole};
}

// The bytes the picture's stream inflates to: each row with its filter byte.
qint64 imageBytes(const Header& h)
{
    qint64 total = 0;
    for (const Pass& pass : passesOf(h)) {
        const quint32 columns = along(h.width, pass.x, pass.dx), rows = along(h.height, pass.y, pass.dy);
        if (columns > 0)
            total += qint64(rows) * qint64(h.rowBytes(columns) + 1);
    }
    return total;
}

// The stream's bytes into the pipe, then its end and the chunks after it
// checked.
bool makeRows(Chunks& chunks, BytePipe& pipe, qint64 total)
{
    ImageData data(chunks);
    while (total > 0) {
        uchar* block = pipe.emptyBlock();
        const size_t n = size_t(std::min<qint64>(total, qint64(pipe.blockBytes())));
        if (!block || !data.read(block, n))
            return false;
        pipe.filled(n);
        total -= qint64(n);
    }
    return data.finish() && readToEnd(chunks, data.afterData());
}

bool readRows(BytePipe& data, const Header& h, const Layout& l, ReducedPicture& out)
{
    const size_t widest = h.rowBytes(h.width) + 1;
    std::vector<uchar> row(widest), above(widest);
    std::vector<QRgb> pixels(h.width);
    const int pixelBytes = h.pixelBytes();
    for (const Pass& pass : passesOf(h)) {
        const quint32 columns = along(h.width, pass.x, pass.dx), rows = along(h.height, pass.y, pass.dy);
        if (columns == 0 || rows == 0)
            continue;
        const size_t bytes = h.rowBytes(columns);
        std::fill_n(above.begin(), bytes + 1, uchar(0));
        for (quint32 r = 0; r < rows; ++r) {
            // Every row is undone, shown or not: the next may be filtered
            // against it.
            if (!data.read(row.data(), bytes + 1) || !UnfilterPngRow(row[0], row.data() + 1, above.data() + 1, bytes, pixelBytes))
                return false;
            const int y = int(pass.y + r * pass.dy);
            if (out.wantsRow(y)) {
                convertRow(l, row.data() + 1, columns, pixels.data());
                if (h.interlaced)
                    out.addPixels(y, int(pass.x), pixels.data(), int(columns), int(pass.dx));
                else
                    out.addRow(y, pixels.data());
            }
            std::swap(row, above);
        }
    }
    return true;
}

} // namespace

Picture DecodePng(QIODevice& device, QSize shownWithin)
{
    Chunks chunks(device);
    Header header;
    Layout layout;
    bool alpha = false;
    if (!chunks.signature() || !readHeader(chunks, header) || !readUpToData(chunks, header, layout, alpha))
        return {};
    const QSize natural(int(header.width), int(header.height));
    ReducedPicture out(natural, DecodedSize(natural, shownWithin), alpha);
    if (out.isNull())
        return {};

    // A large picture is inflated on a thread of its own while its rows are
    // undone here (each takes about half the time); a small one first,
    // whole, into the pipe's one block.
    const qint64 total = imageBytes(header);
    const bool aside = total > PipeBlocks * qint64(PipeBlockBytes);
    BytePipe pipe(aside ? PipeBlockBytes : size_t(total), aside ? PipeBlocks : 1);
    const auto make = [&] { pipe.close(makeRows(chunks, pipe, total)); };
    std::thread maker;
    if (aside)
        maker = std::thread(make);
    else
        make();
    const bool read = readRows(pipe, header, layout, out);
    const bool made = pipe.finish();
    if (maker.joinable())
        maker.join();
    if (!read || !made)
        return {};
    return {out.image(), natural};
}
