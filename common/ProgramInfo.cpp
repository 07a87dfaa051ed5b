/*
 * Serves the command-line options that are answered before any window opens. AnswerInfoOption asks
 * InfoOptionOf about argv[1]. Only when that is --help or --version, or --lang was invalid, does
 * it build a QCoreApplication, install the chosen language's translations and print the answer.
 * The version comes from a build macro. The help text comes from the caller's usage function,
 * given the command name and DataFolderText.
 */
#include "common/ProgramInfo.h"

#include "common/DataFolder.h"
#include "common/ProgramFolder.h"
#include "common/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

InfoOption InfoOptionOf(int argc, const char* const* argv)
{
    // A null argv[1] counts as no argument; any other first argument, and any later --help,
    // belongs to the program.
    if (argc < 2 || !argv[1])
        return InfoOption::None;
    if (std::strcmp(argv[1], "--help") == 0)
        return InfoOption::Help;
    if (std::strcmp(argv[1], "--version") == 0)
        return InfoOption::Version;
    return InfoOption::None;
}

QString ProgramVersion()
{
    return QStringLiteral(QUELMAR_VERSION);
}

QString VersionText(const QString& programName)
{
    return programName + u' ' + ProgramVersion() + u'\n' + QCoreApplication::translate("ProgramInfo",
        "Copyright © les auteurs de Quelmar et de Tessaron.\n"
        "Licence GPL-3.0 ou ultérieure : GNU General Public License, version 3 ou\n"
        "toute version ultérieure <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
        "Ce programme est un logiciel libre : vous pouvez le redistribuer et le\n"
        "modifier. Il est fourni SANS AUCUNE GARANTIE, dans les limites permises\n"
        "par la loi.");
}

QString DataFolderText(const QString& programFolder, const DataFolders& folders)
{
    QString text = QCoreApplication::translate("ProgramInfo", "Dossier du programme : %1\n"
                                                              "Données lues dans : %2").arg(programFolder, folders.data);
    if (!folders.copyTarget.isEmpty())
        text += u'\n' + QCoreApplication::translate("ProgramInfo",
            "Ce dossier n'est pas modifiable : à la première modification, Tessaron\n"
            "propose de copier le jeu de données dans %1,\n"
            "que les deux programmes liront ensuite.").arg(folders.copyTarget);
    return text;
}

void PrintInfo(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // The line break is added only when missing, so a text that already ends with one is not
    // doubled.
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

std::optional<int> AnswerInfoOption(int& argc, char** argv, const QString& programName, const QString& catalogue,
                                    const LanguageOption& language,
                                    const std::function<QString(const QString& command, const QString& dataFolders)>& usage)
{
    const InfoOption option = InfoOptionOf(argc, argv);
    // Returning before the QCoreApplication is built leaves an ordinary start untouched.
    if (option == InfoOption::None && !language.invalid)
        return std::nullopt;
    const QCoreApplication app(argc, argv);
    UseLanguage(ChooseLanguage(CurrentLanguageInputs(language.language)), catalogue);
    // An invalid --lang is reported before --help or --version are looked at, and ends the program
    // with code 2.
    if (language.invalid) {
        const QByteArray error = (LanguageOptionError(*language.invalid) + u'\n').toLocal8Bit();
        std::fwrite(error.constData(), 1, size_t(error.size()), stderr);
        return 2;
    }
    if (option == InfoOption::Version) {
        PrintInfo(VersionText(programName));
        return 0;
    }
    const QString program = ProgramFolder();
    const DataFolders folders = ChooseDataFolders(program, UserDataFolder());
    // The help names the program by the file name of argv[0], so it shows whatever name the
    // program was started under.
    PrintInfo(usage(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(), DataFolderText(program, folders)));
    return 0;
}
