/*
 * Builds the help text: the translated usage with the command name put in %1, followed by the
 * data-folder text, which is appended after translation and so is not looked up in the catalogue.
 */
#include "editor/Usage.h"

#include <QCoreApplication>

QString TessaronUsage(const QString& command, const QString& dataFolders)
{
    return QCoreApplication::translate("TessaronUsage", "Utilisation : %1 [--lang fr|en] [--help | --version]\n"
        "\n"
        "Tessaron modifie dans une grille les fichiers de données que lit Quelmar :\n"
        "le catalogue Donnees.ini, puis les fichiers d'échelle et d'événements\n"
        "de chaque jeu de données. Chaque ligne est écrite dès qu'on la quitte.\n"
        "\n"
        "  --lang fr|en choisit la langue : fr (français) ou en (anglais) ; sans\n"
        "               elle, c'est celle choisie dans le menu Langue, sinon celle\n"
        "               du système\n"
        "  --help       affiche cette aide et quitte\n"
        "  --version    affiche la version et quitte\n"
        "\n").arg(command)
        + dataFolders;
}
