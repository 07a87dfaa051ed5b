/*
 * Loads the toolkit's French catalogue, first from Qt's own translations folder and then from a
 * fixed system folder, and installs it on the application, which owns the translator.
 */
#include "platform/dialogs/FrenchTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallFrenchTranslation(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    const QString name = QStringLiteral("qtbase_fr");
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && !translator->load(name, QStringLiteral("/usr/share/qt6/translations"))) {
        // Neither folder had the catalogue, so nothing is installed and the translator is freed
        // here.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
