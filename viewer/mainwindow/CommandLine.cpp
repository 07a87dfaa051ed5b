/*
 * Reads the first command-line argument into a CommandLine: a personal ".cal" file, a ".cfg"
 * configuration, or a mode character with optional configuration and debug flag. It also builds
 * the help text and maps display depth to the plain-rendering decision used when no mode is given.
 */
#include "viewer/mainwindow/CommandLine.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>

QString ConfigurationArgumentFile(const QString& argument, const QString& programFolder, const QString& currentFolder)
{
    // Plain concatenation, so programFolder must end with a separator, e.g. "/opt/q/" + "a.cfg".
    const QString inProgramFolder = programFolder + argument;
    if (QFileInfo(inProgramFolder).isFile())
        return inProgramFolder;
    // A file that the argument names as a path (full, or from the current
    // folder) is that file.
    const QString asPath = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(argument));
    // An empty currentFolder would make QDir use the process's folder, so the path lookup is
    // skipped then.
    if (!currentFolder.isEmpty() && QFileInfo(asPath).isFile())
        return asPath;
    return inProgramFolder;
}

CommandLine ParseCommandLine(const QStringList& arguments, const QString& programFolder, const QString& currentFolder)
{
    CommandLine cl;
    if (arguments.isEmpty())
        return cl;
    const QString& arg = arguments.constFirst();
    // Checked before hasArgument is set, so a ".cal" leaves hasArgument false and the display
    // still picks the mode.
    if (arg.endsWith(QStringLiteral(".cal"), Qt::CaseInsensitive)) {
        cl.personalFileName = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(arg));
        return cl;
    }
    cl.hasArgument = true;
    // A configuration is named relative to the program folder. A name of a
    // ".cfg" file is only that file: its first character chooses no
    // rendering mode ("0_classe.cfg" keeps the 3D view).
    if (arg.endsWith(QStringLiteral(".cfg"), Qt::CaseInsensitive)) {
        cl.configFileName = ConfigurationArgumentFile(arg, programFolder, currentFolder);
        return cl;
    }
    if (!arg.isEmpty())
        cl.viewMode = arg.front();
    // Catches names that contain ".cfg" without ending in it, e.g. "1ma.cfg.old": viewMode '1',
    // file programFolder + "1ma.cfg.old".
    if (arg.contains(QStringLiteral(".CFG"), Qt::CaseInsensitive))
        cl.configFileName = programFolder + arg;
    // "debug" also sets viewMode to 'd', since the first character is always taken.
    cl.debugMode = arg.compare(QStringLiteral("DEBUG"), Qt::CaseInsensitive) == 0;
    return cl;
}

int BitsPerPixel(int depth)
{
    // Example: 24 gives 32, so NeedsPlainRendering is false; 16 stays 16 and gives true.
    return depth == 24 ? 32 : depth;
}

bool NeedsPlainRendering(int bitsPerPixel)
{
    return bitsPerPixel != 32;
}

QString QuelmarUsage(const QString& command, const QString& dataFolders)
{
    // dataFolders is appended after translation, so it stays untranslated; %1 receives the command
    // name.
    return QCoreApplication::translate("QuelmarUsage", "Utilisation : %1 [--lang fr|en] [ARGUMENT]\n"
        "\n"
        "Quelmar montre l'histoire de la Terre, de sa formation il y a 4 569 millions\n"
        "d'années jusqu'à 30 millions d'années dans le futur, sur une spirale du temps.\n"
        "\n"
        "Seul le premier argument est lu :\n"
        "  NOM.cfg      applique la configuration d'interface NOM.cfg du dossier des\n"
        "               données ; son premier caractère choisit aussi le rendu 3D\n"
        "  0            sans la vue 3D\n"
        "  1            vue 3D sans options de rendu\n"
        "  DEBUG        affiche les messages d'erreur du calcul et des boutons\n"
        "  --help       affiche cette aide et quitte\n"
        "  --version    affiche la version et quitte\n"
        "  --hash-password\n"
        "               demande un mot de passe et affiche la valeur chiffrée à écrire\n"
        "               dans MotDePasse.ini (Mdp) ou Installation.ini\n"
        "\n"
        "L'option --lang, placée n'importe où, choisit la langue : fr (français) ou\n"
        "en (anglais) ; sans elle, c'est celle choisie dans le menu Langue, sinon\n"
        "celle du système.\n"
        "\n").arg(command)
        + dataFolders;
}
