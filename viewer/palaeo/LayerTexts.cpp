#include "viewer/palaeo/LayerTexts.h"

#include <QLocale>
#include <cmath>

namespace {

QString degrees(double value, int decimals, QChar positive, QChar negative)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(value) * scale) / scale;
    QString text = QString::number(rounded, 'f', decimals).replace(u'.', u',');
    if (decimals > 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    if (rounded == 0.0)
        return text + u'°';
    return text + QStringLiteral("° ") + (value > 0 ? positive : negative);
}

} // namespace

QString GroupedNumber(qint64 n)
{
    return QLocale(QLocale::French).toString(n);
}

QString FindCountText(qint64 n)
{
    return GroupedNumber(n) + (n > 1 ? QStringLiteral(" trouvailles") : QStringLiteral(" trouvaille"));
}

QString MaText(double age)
{
    QString text = QString::number(std::round(age * 1000.0) / 1000.0, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == u"-0")
        text = QStringLiteral("0");
    return text.replace(u'.', u',');
}

QString LatitudeText(double latitude, int decimals)
{
    return degrees(latitude, decimals, u'N', u'S');
}

QString LongitudeText(double longitude, int decimals)
{
    return degrees(longitude, decimals, u'E', u'O');
}

QString PlaceText(double latitude, double longitude)
{
    return LatitudeText(latitude, 2) + QStringLiteral(", ") + LongitudeText(longitude, 2);
}
