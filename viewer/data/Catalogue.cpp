/*
 * Reads the data-set catalogue through IniFile, opened afresh at each call: its section names are
 * the data sets, and each section's scale and event keys give that set's stored file names.
 * DataSetItemName and DataSetNumber turn a data-set index into a menu item name and back.
 */
#include "viewer/data/Catalogue.h"

#include "common/DataKeys.h"
#include "platform/ini/IniFile.h"

QStringList CatalogueNames(const QString& catalogueFileName, QString* refusal)
{
    const IniFile ini(catalogueFileName);
    if (refusal)
        *refusal = ini.refusal();
    return ini.sectionNames();
}

DataSetFiles ReadDataSetFiles(const QString& catalogueFileName, const QString& section)
{
    // Read afresh at each call: a key changed while the viewer runs counts.
    const IniFile ini(catalogueFileName);
    return {ini.readString(section, QLatin1String(CatalogueScaleKey)),
            ini.readString(section, QLatin1String(CatalogueEventKey))};
}

QString DataSetItemName(int index)
{
    return u'D' + QString::number(index);
}

std::optional<int> DataSetNumber(const QString& itemName)
{
    // "D12" gives 12, while "D", "X3", "D-1" and "D1a" give none; digits too many for an int make
    // toInt fail, which also gives none.
    if (itemName.size() < 2 || itemName.front() != u'D')
        return std::nullopt;
    const QStringView digits = QStringView(itemName).mid(1);
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}
