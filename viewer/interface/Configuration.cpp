/*
 * Maps each interface switch to its key in the "Interface" section of a configuration file, reads
 * and writes the switches there through IniFile, and builds the window caption from the file name.
 * Reading and writing both walk AllInterfaceSwitches, so they use the same keys in the same order.
 */
#include "viewer/interface/Configuration.h"

#include "common/IntText.h"
#include "platform/ini/IniFile.h"

#include <QCoreApplication>

const char* ConfigurationKey(InterfaceSwitch s)
{
    switch (s) {
    case InterfaceSwitch::Frise: return "Frise";
    case InterfaceSwitch::BoutonStrati: return "Bouton Strati";
    case InterfaceSwitch::Ere: return "Ere";
    case InterfaceSwitch::CouleurEre: return "Couleur Ere";
    case InterfaceSwitch::Date1An: return "Date 1 an";
    case InterfaceSwitch::Evenement: return "Evenement";
    case InterfaceSwitch::AffichageBio: return "Affichage Bio";
    // This case breaks to the return below, so each path of the function returns a key.
    case InterfaceSwitch::AffichagePaleo: break;
    }
    return "Affichage Paleo";
}

InterfaceSwitches ReadConfiguration(const QString& fileName, QString* refusal)
{
    const IniFile file(fileName, IniFileKind::Document);
    if (refusal)
        *refusal = file.refusal();
    const QString section = QString::fromLatin1(ConfigurationSection);
    InterfaceSwitches switches;
    for (InterfaceSwitch s : AllInterfaceSwitches) {
        const std::optional<qint32> value = IntFromText(file.readString(section, QString::fromLatin1(ConfigurationKey(s))));
        // Only a value that reads as the integer 0 hides a part. When IntFromText gives no value,
        // the part counts as shown.
        switches[s] = !value || *value != 0;
    }
    return switches;
}

void WriteConfiguration(const QString& fileName, const InterfaceSwitches& switches)
{
    const QString section = QString::fromLatin1(ConfigurationSection);
    IniFile(fileName, IniFileKind::Document).update([&](IniDocument& doc) {
        for (InterfaceSwitch s : AllInterfaceSwitches)
            doc.writeString(section, QString::fromLatin1(ConfigurationKey(s)),
                            switches[s] ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

QString ConfigurationCaption(const QString& fileName)
{
    // With no '/' lastIndexOf gives -1, and mid(0) keeps the whole name. "C:/cfg/Nuit.cfg" gives
    // "Nuit"; a name shorter than four characters is chopped to nothing.
    const QString name = fileName.mid(fileName.lastIndexOf(u'/') + 1);
    return QCoreApplication::translate("Configuration", "%1 - Interface : %2")
        .arg(QString::fromLatin1(InterfaceCaption), name.chopped(qMin<qsizetype>(4, name.size())));
}
