#include "editor/RowStore.h"

#include "common/DateSort.h"
#include "platform/ini/IniFile.h"

#include <QCoreApplication>

RowNameTaken::RowNameTaken(const QString& name, const QString& fileName)
    : std::runtime_error(QCoreApplication::translate("RowStore", "« %1 » est déjà le nom d'une autre ligne de %2.\n"
                                        "Cette ligne n'est pas enregistrée : changez le texte de sa première colonne.")
                             .arg(name, fileName)
                             .toStdString())
{
}

QStringList ReadRow(const IniFile& ini, TFileKind kind, const QString& name)
{
    const QStringList keys = KindKeys(kind);
    QStringList cells;
    cells.reserve(keys.size() + 1);
    cells.append(name);
    for (const QString& key : keys)
        cells.append(ini.readString(name, key));
    return cells;
}

QList<QStringList> ReadRowsByDate(const IniFile& ini, TFileKind kind)
{
    const IniDocument& doc = ini.document();
    // Taken out of these lists, not copied: each text is used once.
    QStringList names = doc.sectionNames();
    const QStringList keys = KindKeys(kind);
    QStringList values = doc.readSections(keys);
    QList<QStringList> rows;
    rows.reserve(names.size());
    for (const qsizetype listed : ExchangeSortOrder(names)) {
        QStringList row;
        row.reserve(keys.size() + 1);
        row.append(std::move(names[listed]));
        for (qsizetype k = 0; k < keys.size(); ++k)
            row.append(std::move(values[listed * keys.size() + k]));
        rows.append(std::move(row));
    }
    return rows;
}

void WriteRow(IniFile& ini, TFileKind kind, const QString& oldName, const QStringList& cells)
{
    const QString newName = cells.value(0);
    const QStringList keys = KindKeys(kind);
    ini.update([&](IniDocument& doc) {
        // The name as the file will hold it: a name of blanks only would be
        // a section no list shows.
        if (doc.storedName(newName).isEmpty())
            return;
        // Compared as the file compares names, so that blanks added or
        // removed around a row's own name are no rename.
        const bool renamed = doc.nameKey(newName) != doc.nameKey(oldName);
        // Checked against the file as it is now, before anything changes.
        if (renamed && doc.sectionExists(newName))
            throw RowNameTaken(doc.storedName(newName), ini.fileName());
        if (!oldName.isEmpty())
            doc.eraseSection(oldName);
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const QString value = cells.value(k + 1);
            if (!value.isEmpty() || KeyWrittenWhenEmpty(kind, int(k + 1)))
                doc.writeString(newName, keys[k], value);
        }
    });
}

QString UnstorableCharacterHint(const IniFile& ini, const QString& text)
{
    const char32_t c = ini.document().firstUnstorable(text);
    if (c == 0)
        return {};
    if (c == U'\r' || c == U'\n')
        return QCoreApplication::translate("RowStore", "Un saut de ligne ne peut pas être enregistré dans une cellule.");
    const bool windows1252 = ini.document().encoding() == IniEncoding::Windows1252;
    return QCoreApplication::translate("RowStore", "Le caractère « %1 » (U+%2) ne peut pas être enregistré dans ce fichier%3.")
        .arg(QString::fromUcs4(&c, 1), QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'),
             windows1252 ? QStringLiteral(" (Windows-1252)") : QString());
}

QString StorableCellText(const IniFile& ini, const QString& text, QString* hint)
{
    const IniDocument& doc = ini.document();
    QString kept;
    kept.reserve(text.size());
    QString firstHint;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (doc.firstUnstorable(one) == 0) {
            kept += one;
            continue;
        }
        const QString replacement = PlainReplacement(c);
        if (firstHint.isEmpty()) {
            firstHint = UnstorableCharacterHint(ini, one);
            firstHint += replacement.isEmpty()       ? QCoreApplication::translate("RowStore", " Il est refusé.")
                : replacement == u" "_qs ? QCoreApplication::translate("RowStore", " Il est remplacé par une espace.")
                                         : QCoreApplication::translate("RowStore", " Il est remplacé par « %1 ».").arg(replacement);
        }
        kept += replacement;
    }
    if (hint)
        *hint = firstHint;
    return kept;
}

QString PlainReplacement(char32_t c)
{
    switch (c) {
    case U'\r':
    case U'\n':
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return QStringLiteral(" ");
    case 0x2212: // minus sign
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x2012: // figure dash
    case 0x2043: // hyphen bullet
    case 0xFE63: // small hyphen-minus
    case 0xFF0D: // fullwidth hyphen-minus
        return QStringLiteral("-");
    case 0x2009: // thin space
    case 0x200A: // hair space
    case 0x2002: // en space
    case 0x2003: // em space
    case 0x2007: // figure space
    case 0x2008: // punctuation space
        return QStringLiteral(" ");
    case 0x202F: // narrow no-break space, as typed before ":" in French
        return QString(QChar(0x00A0));
    case 0x2044: // fraction slash
    case 0x2215: // division slash
        return QStringLiteral("/");
    case 0x2032: // prime
        return QStringLiteral("'");
    case 0x2033: // double prime
        return QStringLiteral("\"");
    default:
        return {};
    }
}
