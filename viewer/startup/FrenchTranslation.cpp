/*
 * Installs Qt's French base translation from Qt's own translations folder.
 */
#include "viewer/startup/FrenchTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallFrenchTranslation(QCoreApplication& app)
{
    // Parented to the application, an installed translator lives as long as the application does;
    // one that fails to load is deleted at once.
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_fr"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
