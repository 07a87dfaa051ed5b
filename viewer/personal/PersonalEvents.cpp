#include "viewer/personal/PersonalEvents.h"

#include "common/DataKeys.h"
#include "common/DateText.h"
#include "platform/ini/IniFile.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

constexpr int SignificantDigits = 7;
constexpr int Decimals = 3;

// A section name as the file compares it (a new file is Windows-1252).
QString nameKey(const QString& name)
{
    static const IniDocument newFile;
    return newFile.nameKey(name);
}

} // namespace

QString EventDateText(double date)
{
    // The decimal digits of the date, "d.dddddddddddddddde+x", rounded once
    // at whichever comes first: the third decimal or the seventh
    // significant digit; half away from zero, on those digits.
    const QString scientific = QString::number(std::abs(date), 'e', 16);
    const qsizetype e = scientific.indexOf(u'e');
    const QString digits = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt(); // of the first digit
    const int kept = std::min(exponent + 1 + Decimals, SignificantDigits);

    // The value in thousandths: the kept digits, rounded, then zeros down to
    // the third decimal.
    QString thousandths = QStringLiteral("0");
    if (date != 0 && kept >= 0) {
        const qint64 rounded = digits.left(kept).toLongLong() + (digits.at(kept) >= u'5' ? 1 : 0);
        thousandths = QString::number(rounded) + QString(exponent + 1 + Decimals - kept, u'0');
    }
    if (thousandths.size() <= Decimals)
        thousandths.prepend(QString(Decimals + 1 - thousandths.size(), u'0'));

    const bool zero = thousandths.count(u'0') == thousandths.size();
    QString text = thousandths.insert(thousandths.size() - Decimals, u',');
    if (date < 0 && !zero)
        text.prepend(u'-');
    return text;
}

QString LongerDateText(const QString& dateText)
{
    QString text = dateText.trimmed();
    if (!ReadDateText(text))
        text = QStringLiteral("-1");
    // The mantissa ends at the exponent, if there is one. A zero after its
    // decimal separator, or a first decimal zero, leaves the value as it is.
    qsizetype end = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (end < 0)
        end = text.size();
    const QStringView mantissa = QStringView(text).left(end);
    const bool hasSeparator = mantissa.contains(u',') || mantissa.contains(u'.');
    return text.insert(end, hasSeparator ? QStringLiteral("0") : QStringLiteral(",0"));
}

QStringList CalSectionNames(const QStringList& dateTexts)
{
    QSet<QString> taken;
    for (const QString& text : dateTexts)
        taken.insert(nameKey(text));

    QSet<QString> written;
    QStringList names;
    names.reserve(dateTexts.size());
    for (const QString& text : dateTexts) {
        QString name = text;
        if (written.contains(nameKey(name))) {
            do
                name = LongerDateText(name);
            while (taken.contains(nameKey(name)));
            taken.insert(nameKey(name));
        }
        written.insert(nameKey(name));
        names.append(name);
    }
    return names;
}

QString LoadCalFile(const QString& fileName, EventTable& events)
{
    const IniFile file(fileName, IniFileKind::Document);
    const QString refusal = file.refusal();
    if (refusal.isEmpty())
        ReadEvents(file.document(), events);
    return refusal;
}

bool WriteCalFile(const QString& fileName, const EventTable& events)
{
    const QStringList names = CalSectionNames(events.ListBox2);
    IniDocument doc;
    for (qsizetype i = 0; i < names.size(); ++i) {
        doc.writeString(names[i], QLatin1String(EventKey), events.ListBox3.value(i));
        // A place as the data files give one: decimal degrees with a dot.
        if (const std::optional<GeoPlace> place = events.place(int(i))) {
            doc.writeString(names[i], QLatin1String(PlaceLatitudeKey), QString::number(place->latitude, 'g', 10));
            doc.writeString(names[i], QLatin1String(PlaceLongitudeKey), QString::number(place->longitude, 'g', 10));
        }
    }
    try {
        IniFile(fileName, IniFileKind::Document).replace(std::move(doc));
    } catch (const IniWriteError&) {
        return false;
    }
    return true;
}
