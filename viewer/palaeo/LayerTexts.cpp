/*
 * Formats counts, ages and coordinates in the current language. LocaleInUse supplies the digit
 * grouping and the decimal mark, CurrentLanguage the plural rule, and the translations the words
 * and the letter of west.
 */
#include "viewer/palaeo/LayerTexts.h"

#include "common/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {

QString degrees(double value, int decimals, QChar positive, QChar negative)
{
    // The magnitude is rounded first, so the sign goes into the letter: -12.504 with one decimal
    // becomes 12.5, written "12,5° S" in French.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(value) * scale) / scale;
    const QChar mark = LocaleInUse().decimalPoint().front();
    QString text = QString::number(rounded, 'f', decimals).replace(u'.', mark);
    // Trailing zeros and a bare decimal mark are trimmed only when decimals are asked for, so "30"
    // keeps its zero while "12,50" becomes "12,5".
    if (decimals > 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(mark))
            text.chop(1);
    }
    // A value that rounds to zero gets no letter, so -0.001 reads "0°" rather than "0° S".
    if (rounded == 0.0)
        return text + u'°';
    return text + QStringLiteral("° ") + (value > 0 ? positive : negative);
}

} // namespace

QString GroupedNumber(qint64 n)
{
    return LocaleInUse().toString(n);
}

QString FindCountText(qint64 n)
{
    // French says "0 trouvaille", English "0 finds".
    const bool one = CurrentLanguage() == Language::French ? n <= 1 : n == 1;
    return one ? QCoreApplication::translate("LayerTexts", "%1 trouvaille").arg(GroupedNumber(n))
               : QCoreApplication::translate("LayerTexts", "%1 trouvailles").arg(GroupedNumber(n));
}

QString MaText(double age)
{
    // Rounds to thousandths, then trims: 66.04 gives "66.040", then "66.04"; 200 gives "200.000",
    // then "200". A tiny negative age gives "-0", which becomes "0".
    QString text = QString::number(std::round(age * 1000.0) / 1000.0, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == u"-0")
        text = QStringLiteral("0");
    return text.replace(u'.', LocaleInUse().decimalPoint());
}

QString LatitudeText(double latitude, int decimals)
{
    return degrees(latitude, decimals, u'N', u'S');
}

QString LongitudeText(double longitude, int decimals)
{
    // West is "O" (ouest) in French.
    const QString west = QCoreApplication::translate("LayerTexts", "O", "the letter of west after a longitude");
    // Only the first character of the translated letter is used.
    return degrees(longitude, decimals, u'E', west.front());
}

QString PlaceText(double latitude, double longitude)
{
    return LatitudeText(latitude, 2) + QStringLiteral(", ") + LongitudeText(longitude, 2);
}
