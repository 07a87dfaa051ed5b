#pragma once

#include "common/Language.h"

#include <QLocale>
#include <QString>

// The translation catalogues in use. French is the programs' own language:
// in French only the toolkit's catalogue (qtbase_fr: its standard buttons,
// its file dialogs) is loaded; in English the program's catalogue
// (`<catalogue>_en.qm`) is, and the toolkit speaks its own English.
//
// Changing the catalogues makes the toolkit send QEvent::LanguageChange to
// every widget: each window then writes its texts again (its `retranslate`).
// The default locale follows, so that numbers written as texts take the
// language's decimal mark.

// The names of the programs' catalogues.
inline const QString QuelmarCatalogue = QStringLiteral("quelmar");
inline const QString TessaronCatalogue = QStringLiteral("tessaron");

// The folder of the catalogues, with its separator: "translations/" in the
// program folder, unless another was set (a test run from its own folder).
QString TranslationsFolder();
void SetTranslationsFolder(const QString& folder);

// Installs the catalogues of `language` for the program whose catalogue is
// `catalogue` ("quelmar", "tessaron"), in place of those of the language in
// use. False when one of them could not be read (the texts then stay as
// they are: French).
bool UseLanguage(Language language, const QString& catalogue);

// The language installed last (French before any).
Language CurrentLanguage();

// The locale of a language, for numbers and dates written as text.
QLocale LanguageLocale(Language language);
// The locale of the language in use (French before any is installed),
// whatever the system's own locale.
QLocale LocaleInUse();
