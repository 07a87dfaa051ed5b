/*
 * Converts text between UTF-16 bytes in either byte order and an 8-bit form that is UTF-8, except
 * that an unpaired surrogate keeps its three-byte encoding. Utf16ToEightBit reads two-byte units
 * with unitAt, joins a high surrogate with a following low one into one code point, and writes
 * each code point through appendCodePoint. EightBitToUtf16 walks the bytes with decodeAt, which
 * gives a code point and the number of bytes it used, and writes one unit or a surrogate pair
 * through appendUnit. No state is kept between calls.
 */
#include "platform/ini/Utf16Text.h"

namespace {

char16_t unitAt(const char* p, bool bigEndian)
{
    const auto b0 = uchar(p[0]), b1 = uchar(p[1]);
    // With bigEndian the first byte is the high one: bytes 0x12 0x34 give 0x1234 big-endian and
    // 0x3412 little-endian.
    return bigEndian ? char16_t(b0 << 8 | b1) : char16_t(b1 << 8 | b0);
}

void appendUnit(QByteArray& out, char16_t unit, bool bigEndian)
{
    const char high = char(unit >> 8), low = char(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

void appendCodePoint(QByteArray& out, char32_t c)
{
    // The length follows the number's range. A lone surrogate such as 0xD800 takes the three-byte
    // branch and becomes ED A0 80.
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c < 0xE000; }
bool isContinuation(uchar b) { return (b & 0xC0) == 0x80; }

// The code point of the sequence at `p`, and its length in `size`; 0xFFFD
// and a length of 1 for a byte that starts no sequence. Surrogates are
// accepted in three bytes; overlong forms are not.
char32_t decodeAt(const uchar* p, const uchar* end, int* size)
{
    const uchar b = p[0];
    *size = 1;
    if (b < 0x80)
        return b;
    int length = 0;
    char32_t c = 0, least = 0;
    if ((b & 0xE0) == 0xC0) {
        length = 2, c = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, c = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4, c = b & 0x07, least = 0x10000;
    } else {
        return 0xFFFD;
    }
    // A sequence cut off by `end` gives one U+FFFD of length 1, so the bytes after the lead are
    // decoded again on their own.
    if (end - p < length)
        return 0xFFFD;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(p[i]))
            return 0xFFFD;
        c = (c << 6) | (p[i] & 0x3F);
    }
    // `least` turns overlong forms away: C0 80 builds 0, which is below 0x80, so it gives U+FFFD
    // and uses one byte. Leads F5 to F7 build numbers above 0x10FFFF and end here too.
    if (c < least || c > 0x10FFFF)
        return 0xFFFD;
    *size = length;
    return c;
}

} // namespace

QByteArray Utf16ToEightBit(QByteArrayView utf16, bool bigEndian)
{
    QByteArray out;
    // Reserves about 1.5 bytes a unit plus slack; a longer result still grows the array.
    out.reserve(utf16.size() / 2 * 3 / 2 + 16);
    // An odd last byte is not part of any unit and is dropped.
    const qsizetype units = utf16.size() / 2;
    for (qsizetype i = 0; i < units; ++i) {
        const char32_t unit = unitAt(utf16.data() + 2 * i, bigEndian);
        // A pair is joined only when a low surrogate follows: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600. Otherwise the high unit is written alone and the next unit gets its own
        // pass.
        if (isHighSurrogate(unit) && i + 1 < units) {
            const char32_t next = unitAt(utf16.data() + 2 * (i + 1), bigEndian);
            if (isLowSurrogate(next)) {
                appendCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                ++i;
                continue;
            }
        }
        appendCodePoint(out, unit);
    }
    return out;
}

QByteArray EightBitToUtf16(QByteArrayView text, bool bigEndian)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    const auto* p = reinterpret_cast<const uchar*>(text.data());
    const uchar* const end = p + text.size();
    while (p < end) {
        int size = 1;
        const char32_t c = decodeAt(p, end, &size);
        p += size;
        // 0x1F600 - 0x10000 = 0xF600, which splits into 0xD800 + 0x3D = D83D and 0xDC00 + 0x200 =
        // DE00.
        if (c >= 0x10000) {
            appendUnit(out, char16_t(0xD800 + ((c - 0x10000) >> 10)), bigEndian);
            appendUnit(out, char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)), bigEndian);
        } else {
            // A three-byte surrogate form decodes to its own number and becomes that unit again,
            // so lone surrogates survive a round trip unchanged.
            appendUnit(out, char16_t(c), bigEndian);
        }
    }
    return out;
}
