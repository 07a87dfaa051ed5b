#pragma once

#include <QByteArray>
#include <QIODevice>

#include <array>

// The bytes of a picture file, read through a buffer of its own from a file
// or a buffer in memory, for the decoders that walk a file's structure. A
// read past the end gives zeros and marks the input failed; a decoder checks
// `ok()` once it has read what it needed, rather than after every number.
class PictureInput {
public:
    explicit PictureInput(QIODevice& device);

    qint64 size() const { return m_size; }
    qint64 pos() const { return m_bufferAt + m_next; }
    qint64 remaining() const { return m_size - pos(); }
    bool ok() const { return !m_failed; }
    void fail() { m_failed = true; }

    // Moves to `at`; false (and failed) outside the file.
    bool seek(qint64 at);
    bool skip(qint64 count) { return seek(pos() + count); }
    // `count` bytes into `out`; false (and failed) when fewer remain.
    bool read(void* out, qint64 count);
    // Up to `count` bytes, fewer at the end of the file (not a failure).
    qint64 readSome(void* out, qint64 count);
    // `count` bytes, or an empty array (and failed) when fewer remain.
    QByteArray bytes(qint64 count);

    quint8 u8()
    {
        if (m_next < m_end)
            return quint8(m_buffer[size_t(m_next++)]);
        return slowU8();
    }
    quint16 le16();
    quint32 le32();
    quint16 be16();
    quint32 be32();
    qint16 le16s() { return qint16(le16()); }
    qint32 le32s() { return qint32(le32()); }
    qint16 be16s() { return qint16(be16()); }
    qint32 be32s() { return qint32(be32()); }

private:
    bool refill();
    quint8 slowU8();

    QIODevice& m_device;
    qint64 m_size = 0;
    qint64 m_bufferAt = 0; // file offset of m_buffer[0]
    int m_next = 0;
    int m_end = 0;
    bool m_failed = false;
    std::array<char, 64 * 1024> m_buffer{};
};
