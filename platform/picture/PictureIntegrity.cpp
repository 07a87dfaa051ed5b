#include "platform/picture/PictureIntegrity.h"

#include <QtEndian>

// The layouts walked here come from the formats' public descriptions:
// Microsoft's BITMAPFILEHEADER / BITMAPINFOHEADER and run-length encoding
// documentation, the GIF89a format document (CompuServe), "The SGI Image File Format"
// (Paul Haeberli, Silicon Graphics) and Adobe's "Photoshop File Formats
// Specification".

namespace {

// A cursor over the bytes that never reads past their end.
class Reader {
public:
    explicit Reader(const QByteArray& data, qint64 at = 0) : m_data(data), m_at(at) {}
    bool has(qint64 count) const { return count >= 0 && m_at + count <= m_data.size(); }
    bool skip(qint64 count)
    {
        if (!has(count))
            return false;
        m_at += count;
        return true;
    }
    bool byte(uint& value)
    {
        if (!has(1))
            return false;
        value = uchar(m_data[m_at++]);
        return true;
    }
    template <typename T> bool bigEndian(T& value)
    {
        if (!has(sizeof(T)))
            return false;
        value = qFromBigEndian<T>(m_data.constData() + m_at);
        m_at += sizeof(T);
        return true;
    }
    qint64 at() const { return m_at; }
    qint64 left() const { return m_data.size() - m_at; }

private:
    const QByteArray& m_data;
    qint64 m_at;
};

// True when `count` blocks of `each` bytes fit in `room` bytes. Header sizes
// are read from the file, so their product is never formed: it can overflow.
bool fits(qint64 count, qint64 each, qint64 room)
{
    return count <= 0 || each <= 0 || count <= room / each;
}

template <typename T> T little(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<T>(data.constData() + at);
}

// The run-length codes of an RLE8 (`nibbles` false) or RLE4 bitmap, up to
// the end-of-picture code or the last row's end.
bool runLengthComplete(Reader in, qint64 rows, bool nibbles)
{
    qint64 rowsEnded = 0;
    for (;;) {
        uint count = 0, value = 0;
        if (!in.byte(count) || !in.byte(value))
            return rowsEnded >= rows;
        if (count > 0)
            continue; // a run of one colour
        if (value == 0) {
            ++rowsEnded;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (!in.skip(2))
                return false;
        } else {
            const qint64 bytes = nibbles ? (value + 1) / 2 : value;
            if (!in.skip(bytes + (bytes & 1)))
                return false;
        }
    }
}

} // namespace

bool BmpComplete(const QByteArray& data)
{
    if (data.size() < 18 || !data.startsWith("BM"))
        return true;
    const quint32 offset = little<quint32>(data, 10), headerSize = little<quint32>(data, 14);
    qint64 width = 0, height = 0;
    quint32 bits = 0, compression = 0;
    if (headerSize == 12 && data.size() >= 26) {
        width = little<quint16>(data, 18);
        height = little<quint16>(data, 20);
        bits = little<quint16>(data, 24);
    } else if (headerSize >= 40 && data.size() >= 34) {
        width = little<qint32>(data, 18);
        height = std::abs(qint64(little<qint32>(data, 22)));
        bits = little<quint16>(data, 28);
        compression = little<quint32>(data, 30);
    } else {
        return false;
    }
    if (offset > quint32(data.size()))
        return false;
    switch (compression) {
    case 0: // rows of pixels, each padded to four bytes
    case 3: // the same, with colour masks
    case 6: {
        const qint64 stride = (width * bits + 31) / 32 * 4;
        return fits(height, stride, data.size() - offset);
    }
    case 1:
        return runLengthComplete(Reader(data, offset), height, false);
    case 2:
        return runLengthComplete(Reader(data, offset), height, true);
    default:
        return true;
    }
}

bool GifComplete(const QByteArray& data)
{
    if (data.size() < 13 || !(data.startsWith("GIF87a") || data.startsWith("GIF89a")))
        return true;
    const auto colourTable = [](uint flags) { return (flags & 0x80) ? 3 * (qint64(2) << (flags & 7)) : 0; };
    Reader in(data, 10);
    uint flags = 0;
    if (!in.byte(flags) || !in.skip(2 + colourTable(flags)))
        return false;
    const auto subBlocks = [&in]() {
        for (uint length = 0;;) {
            if (!in.byte(length))
                return false;
            if (length == 0)
                return true;
            if (!in.skip(length))
                return false;
        }
    };
    for (;;) {
        uint introducer = 0;
        if (!in.byte(introducer))
            return false;
        if (introducer == 0x21) { // an extension: its label, then its blocks
            if (!in.skip(1) || !subBlocks())
                return false;
        } else if (introducer == 0x2C) { // the first picture: descriptor, table, data
            uint localFlags = 0;
            return in.skip(8) && in.byte(localFlags) && in.skip(colourTable(localFlags)) && in.skip(1) && subBlocks();
        } else {
            return false; // the trailer or garbage before any picture
        }
    }
}

bool SgiComplete(const QByteArray& data)
{
    Reader in(data);
    quint16 magic = 0, dimension = 0, width = 0, height = 0, channels = 0;
    uint storage = 0, bytesPerChannel = 0;
    if (!in.bigEndian(magic) || magic != 474)
        return true;
    if (!in.byte(storage) || !in.byte(bytesPerChannel) || !in.bigEndian(dimension) || !in.bigEndian(width)
        || !in.bigEndian(height) || !in.bigEndian(channels))
        return false;
    const qint64 rows = qint64(height) * std::max<quint16>(channels, 1);
    if (storage == 0)
        return 512 + rows * width * bytesPerChannel <= data.size();
    // Run-length rows: a table of their starts, then one of their lengths.
    if (512 + 8 * rows > data.size())
        return false;
    for (qint64 row = 0; row < rows; ++row) {
        const quint32 start = qFromBigEndian<quint32>(data.constData() + 512 + 4 * row);
        const quint32 length = qFromBigEndian<quint32>(data.constData() + 512 + 4 * (rows + row));
        if (qint64(start) + length > data.size())
            return false;
    }
    return true;
}

bool PsdComplete(const QByteArray& data)
{
    Reader in(data);
    quint32 signature = 0, height = 0, width = 0;
    quint16 version = 0, channels = 0, depth = 0, mode = 0;
    if (!in.bigEndian(signature) || signature != 0x38425053) // "8BPS"
        return true;
    if (!in.bigEndian(version) || !in.skip(6) || !in.bigEndian(channels) || !in.bigEndian(height)
        || !in.bigEndian(width) || !in.bigEndian(depth) || !in.bigEndian(mode))
        return false;
    const bool large = version == 2; // the large document format, 64-bit layer lengths
    quint32 length = 0;
    // Colour mode data, then image resources.
    for (int section = 0; section < 2; ++section) {
        if (!in.bigEndian(length) || !in.skip(length))
            return false;
    }
    // Layers and masks.
    if (large) {
        quint64 layers = 0;
        if (!in.bigEndian(layers) || layers > quint64(data.size()) || !in.skip(qint64(layers)))
            return false;
    } else if (!in.bigEndian(length) || !in.skip(length)) {
        return false;
    }
    // The merged picture: raw rows, or run-length rows after a table of their
    // byte counts.
    quint16 compression = 0;
    if (!in.bigEndian(compression))
        return false;
    const qint64 rows = qint64(channels) * height;
    const qint64 rowBytes = (qint64(width) * depth + 7) / 8;
    if (compression == 0)
        return fits(rows, rowBytes, in.left());
    if (compression != 1)
        return true;
    qint64 total = 0;
    for (qint64 row = 0; row < rows; ++row) {
        if (large) {
            quint32 count = 0;
            if (!in.bigEndian(count))
                return false;
            total += count;
        } else {
            quint16 count = 0;
            if (!in.bigEndian(count))
                return false;
            total += count;
        }
    }
    return in.has(total);
}
