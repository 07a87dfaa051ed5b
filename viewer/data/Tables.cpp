/*
 * Fills the scale and event tables from INI files and words the warning about event dates that do
 * not read. Each loader opens its file through IniFile and returns that file's refusal text. It
 * reads every wanted key of every section in one readSections call, whose flat result holds one
 * run of values per section, in key order. LoadEvents passes the parsed document to ReadEvents,
 * and UnreadableEventsText builds its message on UnreadableEventDates.
 */
#include "viewer/data/Tables.h"

#include "common/DateSort.h"
#include "common/DateText.h"
#include "platform/ini/IniFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

QString LoadScale(const QString& scaleFileName, ScaleTable& table)
{
    const IniFile ini(scaleFileName);
    const IniDocument& doc = ini.document();
    const QStringList names = doc.sectionNames();
    QStringList keys;
    for (const char* key : ScaleKeys)
        keys.append(QLatin1String(key));
    // Every value read in one pass, then placed in date order.
    const QStringList values = doc.readSections(keys);
    // order[r] is the file index of the section placed in row r: with order {1, 0}, row 0 takes
    // section 1's name and the values from index ScaleKeys.size() onward.
    const QList<qsizetype> order = ExchangeSortOrder(names);

    const qsizetype n = names.size();
    table.ListBox1.clear();
    table.ListBox1.reserve(n);
    // With no sections the grid still gets one row, which the loop leaves empty, so row 0 can
    // always be read.
    table.StringGrid1 = QList<ScaleRow>(qMax<qsizetype>(n, 1));
    for (qsizetype r = 0; r < n; ++r) {
        const qsizetype listed = order[r];
        table.ListBox1.append(names[listed]);
        ScaleRow& row = table.StringGrid1[r];
        row[ColDate] = names[listed];
        // Key k goes to column k + 1, because column 0 holds the date text.
        for (size_t k = 0; k < ScaleKeys.size(); ++k)
            row[k + 1] = values[listed * qsizetype(ScaleKeys.size()) + qsizetype(k)];
    }
    return ini.refusal();
}

QString LoadEvents(const QString& eventFileName, EventTable& table)
{
    const IniFile ini(eventFileName);
    ReadEvents(ini.document(), table);
    return ini.refusal();
}

void ReadEvents(const IniDocument& doc, EventTable& table)
{
    table.ListBox2 = doc.sectionNames();
    // Three values per section, in this key order: event i's text is at 3*i, and its latitude and
    // longitude at 3*i+1 and 3*i+2.
    const QStringList values = doc.readSections(
        {QLatin1String(EventKey), QLatin1String(PlaceLatitudeKey), QLatin1String(PlaceLongitudeKey)});
    const qsizetype n = table.ListBox2.size();
    table.ListBox3.clear();
    table.ListBox3.reserve(n);
    // Places gets one entry per section, so it stays index-aligned with ListBox2 and ListBox3.
    table.Places.clear();
    table.Places.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        table.ListBox3.append(values[3 * i]);
        table.Places.append(PlaceFromTexts(values[3 * i + 1], values[3 * i + 2]));
    }
}

QStringList UnreadableEventDates(const EventTable& table)
{
    QStringList dates;
    for (const QString& date : table.ListBox2)
        if (!ReadDateText(date))
            dates << date;
    return dates;
}

QString UnreadableEventsText(const QString& fileName, const EventTable& table)
{
    const QStringList dates = UnreadableEventDates(table);
    if (dates.isEmpty())
        return {};
    // A few dates are enough to find them in the file; a long list would
    // hide the message.
    constexpr int Named = 5;
    QStringList named;
    // With seven unreadable dates, only the first five are named and ", …" is added.
    for (const QString& date : dates.first(std::min<qsizetype>(dates.size(), Named)))
        named << QCoreApplication::translate("EventTable", "« %1 »").arg(date);
    QString list = named.join(QStringLiteral(", "));
    if (dates.size() > Named)
        list += QStringLiteral(", …");
    const QString file = QFileInfo(fileName).fileName();
    // One date takes the singular sentence; otherwise %2 is the count and %3 the list.
    if (dates.size() == 1)
        return QCoreApplication::translate("EventTable", "Dans le fichier %1, la date %2 d'un événement ne se lit "
                                                         "pas : cet événement n'est pas dessiné.")
            .arg(file, list);
    return QCoreApplication::translate("EventTable", "Dans le fichier %1, les dates de %2 événements ne se lisent pas : "
                                                     "ces événements ne sont pas dessinés (%3).")
        .arg(file, QString::number(dates.size()), list);
}
