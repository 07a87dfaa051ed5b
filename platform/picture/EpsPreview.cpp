#include "platform/picture/EpsPreview.h"

#include <QtEndian>

// The binary header (Adobe's Encapsulated PostScript File Format
// Specification 3.0, "Windows Metafile or TIFF" preview section): the bytes
// C5 D0 D3 C6, then little-endian 32-bit start and length of the PostScript,
// of the metafile and of the TIFF picture, then a 16-bit checksum that
// readers may ignore. A start or length of zero means no such section.

namespace {

constexpr qsizetype HeaderBytes = 30;

quint32 word(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

QByteArray section(const QByteArray& data, qsizetype startAt)
{
    const quint32 start = word(data, startAt), length = word(data, startAt + 4);
    if (start < HeaderBytes || length == 0 || qint64(start) + length > data.size())
        return {};
    return data.mid(start, length);
}

} // namespace

EpsPreview FindEpsPreview(const QByteArray& data)
{
    if (data.size() < HeaderBytes || !data.startsWith("\xC5\xD0\xD3\xC6"))
        return {};
    if (QByteArray tiff = section(data, 20); !tiff.isEmpty())
        return {EpsPreview::Kind::Tiff, tiff};
    if (QByteArray wmf = section(data, 12); !wmf.isEmpty())
        return {EpsPreview::Kind::Wmf, wmf};
    return {};
}
