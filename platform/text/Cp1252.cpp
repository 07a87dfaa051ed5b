/*
 * Converts between Windows-1252 bytes and UTF-16. Bytes 0x80..0x9F go through a 32-entry table in
 * both directions, and every other byte is the character of the same number.
 */
#include "platform/text/Cp1252.h"

#include <array>

namespace {

// Characters of the bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeOne(char16_t c)
{
    // 0x00..0x7F and 0xA0..0xFF are identical in the code page and Unicode.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // A linear search over the 32 entries: the index k of a match gives the byte 0x80 + k.
    for (size_t k = 0; k < HighControlRange.size(); ++k)
        if (HighControlRange[k] == c)
            return char(0x80 + k);
    return '?';
}

} // namespace

bool Cp1252CanEncode(char32_t c)
{
    // '?' itself can be encoded, so a '?' from encodeOne counts as failure only for other
    // characters. Anything above 0xFFFF never can.
    return c <= 0xFFFF && (c == u'?' || encodeOne(char16_t(c)) != '?');
}

QString DecodeCp1252(const char* bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype k = 0; k < size; ++k) {
        const auto b = static_cast<unsigned char>(bytes[k]);
        // Every byte maps to exactly one character, so the output has the same length as the
        // input.
        out[k] = (b >= 0x80 && b < 0xA0) ? QChar(HighControlRange[b - 0x80]) : QChar(b);
    }
    return text;
}

QByteArray EncodeCp1252(QStringView text)
{
    // One byte per UTF-16 unit, so a character outside the BMP becomes two '?', one per surrogate.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype k = 0; k < text.size(); ++k)
        out[k] = encodeOne(text[k].unicode());
    return bytes;
}
