#pragma once

#include <QString>

#include <optional>

// The language the programs speak to their user: French, their own, or
// English. French texts are the source texts; English comes from the
// programs' translation catalogues.
enum class Language { French, English };

// "fr" or "en": the code of the option --lang, of the saved choice and of
// the catalogues' file names.
QString LanguageCode(Language language);
// The language of a code ("fr", "en", in any letter case); none for any other.
std::optional<Language> LanguageFromCode(const QString& code);

// What the language is chosen from, strongest first: the option --lang of
// this run, the choice the user made in the menu "Langue" (kept between
// runs), then the system's locale variables.
struct LanguageInputs {
    std::optional<Language> option;
    std::optional<Language> saved;
    QString language, lcAll, lcMessages, lang; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
};

// The language of the first variable that asks for one, in the order of
// gettext (LANGUAGE, a list separated by colons whose first entry counts,
// then LC_ALL, LC_MESSAGES, LANG): French when that one is French ("fr",
// "fr_CA.UTF-8"...), English for any other. "C" and "POSIX" ask for no
// language; when no variable asks for one, the programs keep their own
// language, French.
Language SystemLanguage(const LanguageInputs& inputs);
Language ChooseLanguage(const LanguageInputs& inputs);

// The inputs of this run: the variables of the process environment, the
// saved choice, and `option`.
LanguageInputs CurrentLanguageInputs(std::optional<Language> option);

// The choice of the menu, kept in the settings both programs share
// (Quelmar/Quelmar.ini in the user's configuration folder, key Langue).
std::optional<Language> SavedLanguage();
void SaveLanguage(Language language);
QString LanguageSettingsFile();

// The option "--lang fr|en" (or "--lang=fr"), anywhere on the command line,
// taken out of argv so that the programs see their other arguments as
// before. `invalid` is set when the option has no value or an unknown one,
// with the value given.
struct LanguageOption {
    std::optional<Language> language;
    std::optional<QString> invalid;
};
LanguageOption TakeLanguageOption(int& argc, char** argv);

// The message of an invalid value of --lang, in the language in use.
QString LanguageOptionError(const QString& value);
