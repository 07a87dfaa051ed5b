#include "platform/picture/EpsPreview.h"

#include <QtEndian>

// The binary header (Adobe's Encapsulated PostScript File Format
// Specification 3.0, "Windows Metafile or TIFF" preview section): the bytes
// C5 D0 D3 C6, then little-endian 32-bit start and length of the PostScript,
// of the metafile and of the TIFF picture, then a 16-bit checksum that
// readers may ignore. A start or length of zero means no such section.

namespace {

constexpr qsizetype HeaderBytes = 30;

quint32 word(const QByteArray& header, qsizetype at)
{
    return qFromLittleEndian<quint32>(header.constData() + at);
}

QByteArray section(QIODevice& device, const QByteArray& header, qsizetype startAt, qint64 maxBytes)
{
    const quint32 start = word(header, startAt), length = word(header, startAt + 4);
    if (start < HeaderBytes || length == 0 || length > maxBytes || qint64(start) + length > device.size()
        || !device.seek(start))
        return {};
    const QByteArray bytes = device.read(length);
    return bytes.size() == qsizetype(length) ? bytes : QByteArray();
}

} // namespace

EpsPreview FindEpsPreview(QIODevice& device, qint64 maxBytes)
{
    if (!device.seek(0))
        return {};
    const QByteArray header = device.read(HeaderBytes);
    if (header.size() < HeaderBytes || !header.startsWith("\xC5\xD0\xD3\xC6"))
        return {};
    if (QByteArray tiff = section(device, header, 20, maxBytes); !tiff.isEmpty())
        return {EpsPreview::Kind::Tiff, tiff};
    if (QByteArray wmf = section(device, header, 12, maxBytes); !wmf.isEmpty())
        return {EpsPreview::Kind::Wmf, wmf};
    return {};
}
