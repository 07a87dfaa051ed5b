#include "common/DateText.h"

#include <QString>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

PlainReal ReadPlainReal(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    // errorPos is 1-based, so a failure at index 3 reports 4.
    auto fail = [&](qsizetype at) { return PlainReal{false, 0.0, int(at) + 1}; };

    while (i < n && text[i] == u' ')
        ++i;
    const qsizetype signStart = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i >= n)
        return fail(i); // nothing after the optional sign (or an empty text)

    const qsizetype start = i;
    while (i < n && isDigit(text[i]))
        ++i;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i;
    }
    const qsizetype mantissaEnd = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" fail at their end.
        if (i >= n || !isDigit(text[i]))
            return fail(i);
        while (i < n && isDigit(text[i]))
            ++i;
    }
    // Any character left over, a trailing space included, makes the text fail at the first such
    // character.
    if (i < n)
        return fail(i);

    // The characters read so far are ASCII; a lone "." or a bare exponent has
    // no digits and is worth 0.
    bool hasDigit = false;
    for (qsizetype k = start; k < mantissaEnd; ++k)
        hasDigit = hasDigit || isDigit(text[k]);
    if (!hasDigit)
        return PlainReal{true, 0.0, 0};
    bool ok = false;
    const double v = text.mid(signStart).toLatin1().toDouble(&ok); // "C" locale, plain decimal only: checked above
    return ok ? PlainReal{true, v, 0} : fail(start);
}

std::optional<double> ReadDateText(QStringView text)
{
    const PlainReal first = ReadPlainReal(text);
    if (first.ok)
        return first.value;

    QString changed = text.toString();
    // For "12,5" the first reading fails at index 2 (errorPos 3), the comma there becomes a dot,
    // and "12.5" reads as 12.5. Only that one character is swapped, so "1,234,5" fails again at
    // its second comma.
    const qsizetype at = first.errorPos - 1;
    if (at >= 0 && at < changed.size()) {
        if (changed[at] == u',')
            changed[at] = u'.';
        else if (changed[at] == u'.')
            changed[at] = u',';
    }
    const PlainReal second = ReadPlainReal(changed);
    if (second.ok)
        return second.value;
    return std::nullopt;
}

double DateFromText(QStringView text)
{
    return ReadDateText(text).value_or(-1.0);
}
