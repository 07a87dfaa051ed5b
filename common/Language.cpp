/*
 * Decides the language of a run and keeps the user's choice. TakeLanguageOption pulls --lang out
 * of argv, and CurrentLanguageInputs gathers it with the saved setting and the locale variables.
 * ChooseLanguage then takes the first one present: the option, then the saved choice, then the
 * system's. The choice is stored in an INI file under the generic configuration location, read and
 * written through QSettings.
 */
#include "common/Language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <cstring>

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

std::optional<Language> LanguageFromCode(const QString& code)
{
    if (code.compare(QLatin1String("fr"), Qt::CaseInsensitive) == 0)
        return Language::French;
    if (code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
        return Language::English;
    return std::nullopt;
}

namespace {

// The language part of a locale name: "fr" of "fr_CA.UTF-8@euro"; empty for
// the locales that name no language.
QString languageOfLocale(const QString& locale)
{
    QString name = locale.trimmed();
    // Each cut keeps the text before one kind of mark, so "fr_CA.UTF-8@euro" loses "@euro", then
    // ".UTF-8", then "_CA"; the result is the text before the earliest mark of any kind.
    for (const QChar end : {u'@', u'.', u'_', u'-'}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name.truncate(at);
    }
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {};
    return name.toLower();
}

} // namespace

Language SystemLanguage(const LanguageInputs& inputs)
{
    // Only the first entry of LANGUAGE counts: "de:fr" gives English, and an empty LANGUAGE passes
    // on to LC_ALL.
    const QString list = inputs.language.section(u':', 0, 0);
    for (const QString& variable : {list, inputs.lcAll, inputs.lcMessages, inputs.lang}) {
        const QString language = languageOfLocale(variable);
        if (!language.isEmpty())
            return language == QLatin1String("fr") ? Language::French : Language::English;
    }
    return Language::French;
}

Language ChooseLanguage(const LanguageInputs& inputs)
{
    if (inputs.option)
        return *inputs.option;
    if (inputs.saved)
        return *inputs.saved;
    return SystemLanguage(inputs);
}

LanguageInputs CurrentLanguageInputs(std::optional<Language> option)
{
    LanguageInputs inputs;
    inputs.option = option;
    inputs.saved = SavedLanguage();
    inputs.language = qEnvironmentVariable("LANGUAGE");
    inputs.lcAll = qEnvironmentVariable("LC_ALL");
    inputs.lcMessages = qEnvironmentVariable("LC_MESSAGES");
    inputs.lang = qEnvironmentVariable("LANG");
    return inputs;
}

QString LanguageSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Quelmar/Quelmar.ini");
}

std::optional<Language> SavedLanguage()
{
    const QSettings settings(LanguageSettingsFile(), QSettings::IniFormat);
    return LanguageFromCode(settings.value(QStringLiteral("Langue")).toString());
}

void SaveLanguage(Language language)
{
    QSettings settings(LanguageSettingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Langue"), LanguageCode(language));
}

LanguageOption TakeLanguageOption(int& argc, char** argv)
{
    LanguageOption result;
    static const char option[] = "--lang";
    const size_t length = std::strlen(option);
    // out is where the next kept argument goes; kept arguments move down over the taken ones in
    // their order.
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        QString value;
        bool taken = false;
        if (std::strcmp(argument, option) == 0) {
            taken = true;
            // A final "--lang" with no value leaves value empty, which matches no code, so it is
            // reported as invalid with an empty value.
            if (i + 1 < argc)
                value = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strncmp(argument, option, length) == 0 && argument[length] == '=') {
            taken = true;
            value = QString::fromLocal8Bit(argument + length + 1);
        }
        if (!taken) {
            argv[out++] = argv[i];
            continue;
        }
        // Each occurrence of the option overwrites language, so the last one decides it.
        result.language = LanguageFromCode(value);
        if (!result.language)
            result.invalid = value;
    }
    argc = out;
    // argv keeps a null entry after its last argument; the slot exists because the old argv[argc]
    // was at or after it.
    argv[argc] = nullptr;
    return result;
}

QString LanguageOptionError(const QString& value)
{
    return QCoreApplication::translate("Language", "--lang attend fr ou en, et non « %1 ».").arg(value);
}
