#include "viewer/personal/PersonalEvents.h"

#include "common/DataKeys.h"
#include "common/DateText.h"
#include "platform/ini/IniFile.h"
#include "viewer/time/DateDigits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace {

constexpr int SignificantDigits = 7;
constexpr int Decimals = 3;

// A section name as the file compares it (a new file is Windows-1252).
QString nameKey(const QString& name)
{
    static const IniDocument newFile;
    return newFile.nameKey(name);
}

// Whether a file holds nothing but blanks; its first bytes tell. A file that
// cannot be opened holds nothing either.
bool isBlankFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return file.read(4096).trimmed().isEmpty() && file.atEnd();
}

} // namespace

QString EventDateText(double date)
{
    // The thousandths the displays show, cut further at the seventh
    // significant digit, which only dates beyond 9999 Ma have.
    QString digits = QString::number(ThousandthsOfDate(date));
    if (digits.size() > SignificantDigits)
        digits = digits.left(SignificantDigits) + QString(digits.size() - SignificantDigits, u'0');
    const bool zero = digits == u"0";
    if (digits.size() <= Decimals)
        digits.prepend(QString(Decimals + 1 - digits.size(), u'0'));
    QString text = digits.insert(digits.size() - Decimals, u',');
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
    if (!refusal.isEmpty())
        return refusal;
    EventTable read;
    ReadEvents(file.document(), read);
    // A file with nothing in it is an empty spiral, as one is saved; one with
    // something in it but no event text anywhere (a text, a picture, any
    // other file) is no event file.
    const bool anyText = std::any_of(read.ListBox3.cbegin(), read.ListBox3.cend(),
                                     [](const QString& text) { return !text.trimmed().isEmpty(); });
    if (!anyText && !isBlankFile(fileName))
        return QCoreApplication::translate("PersonalEvents", "Le fichier « %1 » n'est pas un fichier d'événements : aucune de ses sections ne "
                              "porte le texte d'un événement (clé %2).")
            .arg(QDir::toNativeSeparators(fileName), QLatin1String(EventKey));
    events = std::move(read);
    return {};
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
