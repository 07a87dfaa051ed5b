#include "platform/picture/PictureIntegrity.h"

#include <QtEndian>

// The layouts walked here come from the formats' public descriptions:
// "The SGI Image File Format"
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

} // namespace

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
