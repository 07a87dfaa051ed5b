/*
 * Reads a picture file through a 64 KB buffer whose first byte lies at file offset m_bufferAt,
 * with m_next and m_end marking the read and filled ends within it. A seek only moves these
 * offsets, and the device is read in whole buffers on the next read. A short read zeroes its
 * output and marks the input failed, so the number readers return 0 past the end.
 */
#include "platform/picture/PictureInput.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

PictureInput::PictureInput(QIODevice& device)
    : m_device(device)
    , m_size(device.size())
{
    if (!m_device.seek(0))
        m_failed = true;
}

bool PictureInput::refill()
{
    // Every buffered byte is used, so the next bytes begin m_end on; after an outside seek m_end
    // is 0 and the refill starts at that offset.
    m_bufferAt += m_end;
    m_next = m_end = 0;
    if (m_device.pos() != m_bufferAt && !m_device.seek(m_bufferAt))
        return false;
    const qint64 got = m_device.read(m_buffer.data(), qint64(m_buffer.size()));
    m_end = int(std::max<qint64>(got, 0));
    return m_end > 0;
}

bool PictureInput::seek(qint64 at)
{
    if (at < 0 || at > m_size) {
        m_failed = true;
        return false;
    }
    // A target within the buffer, its end included, keeps the buffered bytes.
    if (at >= m_bufferAt && at <= m_bufferAt + m_end) {
        m_next = int(at - m_bufferAt);
        return true;
    }
    m_bufferAt = at;
    m_next = m_end = 0;
    return true;
}

qint64 PictureInput::readSome(void* out, qint64 count)
{
    char* to = static_cast<char*>(out);
    qint64 done = 0;
    while (done < count) {
        if (m_next == m_end && !refill())
            break;
        const qint64 n = std::min<qint64>(count - done, m_end - m_next);
        std::memcpy(to + done, m_buffer.data() + m_next, size_t(n));
        m_next += int(n);
        done += n;
    }
    return done;
}

bool PictureInput::read(void* out, qint64 count)
{
    if (count < 0 || count > remaining() || readSome(out, count) != count) {
        // Zeroed output makes the le16, be32 and other number readers give 0 once the file is
        // short.
        std::memset(out, 0, size_t(std::max<qint64>(count, 0)));
        m_failed = true;
        return false;
    }
    return true;
}

QByteArray PictureInput::bytes(qint64 count)
{
    if (count < 0 || count > remaining()) {
        m_failed = true;
        return {};
    }
    QByteArray out(count, Qt::Uninitialized);
    if (!read(out.data(), count))
        return {};
    return out;
}

quint8 PictureInput::slowU8()
{
    quint8 v = 0;
    read(&v, 1);
    return v;
}

quint16 PictureInput::le16()
{
    char b[2];
    read(b, 2);
    return qFromLittleEndian<quint16>(b);
}

quint32 PictureInput::le32()
{
    char b[4];
    read(b, 4);
    return qFromLittleEndian<quint32>(b);
}

quint16 PictureInput::be16()
{
    char b[2];
    read(b, 2);
    return qFromBigEndian<quint16>(b);
}

quint32 PictureInput::be32()
{
    char b[4];
    read(b, 4);
    return qFromBigEndian<quint32>(b);
}
