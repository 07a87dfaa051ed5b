#include "editor/Usage.h"

QString TessaronUsage(const QString& command, const QString& dataFolders)
{
    return QStringLiteral("Utilisation : ") + command + QStringLiteral(" [--help | --version]\n"
        "\n"
        "Tessaron modifie dans une grille les fichiers de données que lit Quelmar :\n"
        "le catalogue Donnees.ini, puis les fichiers d'échelle et d'événements\n"
        "de chaque jeu de données. Chaque ligne est écrite dès qu'on la quitte.\n"
        "\n"
        "  --help       affiche cette aide et quitte\n"
        "  --version    affiche la version et quitte\n"
        "\n")
        + dataFolders;
}
