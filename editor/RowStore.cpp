#include "editor/RowStore.h"

#include "platform/ini/IniFile.h"

RowNameTaken::RowNameTaken(const QString& name, const QString& fileName)
    : std::runtime_error(QStringLiteral("« %1 » est déjà le nom d'une autre ligne de %2.\n"
                                        "Cette ligne n'est pas enregistrée : changez le texte de sa première colonne.")
                             .arg(name, fileName)
                             .toStdString())
{
}

QStringList ReadRow(const IniFile& ini, TFileKind kind, const QString& name)
{
    QStringList cells{name};
    for (const QString& key : KindKeys(kind))
        cells.append(ini.readString(name, key));
    return cells;
}

void WriteRow(IniFile& ini, TFileKind kind, const QString& oldName, const QStringList& cells)
{
    const QString newName = cells.value(0);
    const bool renamed = newName.compare(oldName, Qt::CaseInsensitive) != 0;
    const QStringList keys = KindKeys(kind);
    ini.update([&](IniDocument& doc) {
        // Checked against the file as it is now, before anything changes.
        if (renamed && doc.sectionExists(newName))
            throw RowNameTaken(newName, ini.fileName());
        if (!oldName.isEmpty())
            doc.eraseSection(oldName);
        for (qsizetype k = 0; k < keys.size(); ++k)
            doc.writeString(newName, keys[k], cells.value(k + 1));
    });
}
