/*
 * Parses a whole text as a signed 32-bit integer by hand. Digits are accumulated in 64 bits, and
 * the first character that is not a digit of the chosen base gives up.
 */
#include "common/IntText.h"

std::optional<qint32> IntFromText(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // An empty text, or a sign or prefix with nothing after it, is no integer.
    if (i >= n)
        return std::nullopt;

    // Hexadecimal texts may spell the full 32-bit pattern ("$FFFFFFFF" is -1),
    // decimal ones must stay within the signed range.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        // The check runs after every digit, so the 64-bit sum stays at most limit*16+15 and cannot
        // overflow.
        if (value > limit)
            return std::nullopt;
    }
    // Hexadecimal bits are reinterpreted as signed, so "$FFFFFFFF" gives -1 and "-$FFFFFFFF"
    // negates that to 1; decimal "-2147483648" reaches 2147483648 here and fits once negated.
    qint64 signedValue = base == 16 ? qint64(qint32(quint32(value))) : qint64(value);
    if (negative)
        signedValue = -signedValue;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return std::nullopt;
    return qint32(signedValue);
}
