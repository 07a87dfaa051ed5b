/*
 * Keeps the language in use and the translators installed for it in file-local state. UseLanguage
 * loads the new catalogue first, then removes and deletes the old translators, sets the default
 * locale and the current language, installs what it loaded and delivers the language-change events
 * before it returns. TranslationsFolder falls back on "translations/" in the program folder until
 * SetTranslationsFolder sets another. CurrentLanguage and LocaleInUse read the same state that
 * UseLanguage writes.
 */
#include "common/Translations.h"

#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// French until the first UseLanguage call, which sets it even when its catalogue could not be
// loaded.
Language current = Language::French;
// Empty means no folder was set, so setting an empty text goes back to the program folder's one.
QString folderSet;

// The installed catalogues, owned by the application object.
QList<QPointer<QTranslator>>& installed()
{
    // QPointer turns null if the application object deletes a translator first, which the removal
    // loop checks for.
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

// Tries the toolkit's own translations path, then a fixed system folder; when neither reads, the
// translator is deleted and nullptr is returned.
QTranslator* loadToolkitFrench()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString name = QStringLiteral("qtbase_fr");
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || translator->load(name, QStringLiteral("/usr/share/qt6/translations")))
        return translator;
    delete translator;
    return nullptr;
}

// Looks up "<catalogue>_<code>" in TranslationsFolder(); a failed load deletes the translator and
// gives nullptr.
QTranslator* loadOwn(const QString& catalogue, Language language)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(catalogue + u'_' + LanguageCode(language), TranslationsFolder()))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QString TranslationsFolder()
{
    return folderSet.isEmpty() ? ProgramFolder() + QStringLiteral("translations/") : folderSet;
}

void SetTranslationsFolder(const QString& folder)
{
    folderSet = folder;
}

QLocale LanguageLocale(Language language)
{
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                         : QLocale(QLocale::French, QLocale::France);
}

Language CurrentLanguage()
{
    return current;
}

QLocale LocaleInUse()
{
    return LanguageLocale(current);
}

bool UseLanguage(Language language, const QString& catalogue)
{
    QList<QTranslator*> wanted;
    bool complete = true;
    // Loading comes before anything is removed. A failed load still removes the old catalogues
    // below and still switches language and locale, but returns false.
    QTranslator* loaded = language == Language::French ? loadToolkitFrench() : loadOwn(catalogue, language);
    if (loaded)
        wanted.append(loaded);
    else
        complete = false;

    for (const QPointer<QTranslator>& old : installed()) {
        if (old) {
            QCoreApplication::removeTranslator(old);
            // Deleting here, rather than leaving it to the application parent, keeps only the
            // current set of translators alive across switches.
            delete old.data();
        }
    }
    installed().clear();
    QLocale::setDefault(LanguageLocale(language));
    current = language;
    for (QTranslator* translator : wanted) {
        QCoreApplication::installTranslator(translator);
        installed().append(translator);
    }
    // The windows are told now, not at the next turn of the event loop, so
    // that they all speak the new language when this returns (the
    // application passes the change on to every widget as posted events).
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // With no translator installed, installTranslator is never called to post the event, so
        // one is posted by hand and the windows still rewrite their texts.
        if (wanted.isEmpty())
            QCoreApplication::postEvent(app, new QEvent(QEvent::LanguageChange));
        // Each pass delivers the LanguageChange events that the one before it posted, as the
        // change spreads from the application to the widgets.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    return complete;
}
