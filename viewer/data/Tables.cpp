#include "viewer/data/Tables.h"

#include "common/DateSort.h"
#include "platform/ini/IniFile.h"

void LoadScale(const QString& scaleFileName, ScaleTable& table)
{
    const IniFile ini(scaleFileName);
    const IniDocument& doc = ini.document();
    table.ListBox1 = doc.sectionNames();
    ExchangeSortByDate(table.ListBox1);

    const qsizetype n = table.ListBox1.size();
    table.StringGrid1 = QList<ScaleRow>(qMax<qsizetype>(n, 1));
    for (qsizetype r = 0; r < n; ++r) {
        ScaleRow& row = table.StringGrid1[r];
        const QString& section = table.ListBox1[r];
        row[ColDate] = section;
        for (size_t k = 0; k < ScaleKeys.size(); ++k)
            row[k + 1] = doc.readString(section, QLatin1String(ScaleKeys[k]));
    }
}

void LoadEvents(const QString& eventFileName, EventTable& table)
{
    const IniFile ini(eventFileName);
    const IniDocument& doc = ini.document();
    table.ListBox3.clear();
    table.ListBox2 = doc.sectionNames();
    table.ListBox3.reserve(table.ListBox2.size());
    for (const QString& section : std::as_const(table.ListBox2))
        table.ListBox3.append(doc.readString(section, QLatin1String(EventKey)));
}
