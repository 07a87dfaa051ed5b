// The choice of the language and its catalogues.
#include "common/Language.h"
#include "common/ProgramInfo.h"
#include "common/Translations.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

#include <vector>

// Registering std::optional<Language> lets a QTest column hold it, so a row can leave the
// command-line option or the saved choice unset.
Q_DECLARE_METATYPE(std::optional<Language>)

class TstLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void choice_data();
    void choice();
    void option_data();
    void option();
    void savedChoiceIsKept();
    void catalogueSwitchesTextsAndNumbers();
};

// Test mode moves QStandardPaths' writable locations to test folders, so the settings file that
// savedChoiceIsKept writes and removes is not the user's own. The translations folder of the build
// lets UseLanguage load both catalogues.
void TstLanguage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    SetTranslationsFolder(QStringLiteral(QUELMAR_BIN_DIR "/translations/"));
}

// The rows trace the order of precedence: option, then saved choice, then LANGUAGE (its first
// entry), LC_ALL, LC_MESSAGES and LANG. With nothing asked, or with the C locale, the result is
// French. Any language other than French gives English: "de_DE" gives English. A "POSIX" LC_ALL is
// passed over, so the later LANG "en_US" decides. The codeset and "@euro" modifier do not hide
// "fr".
void TstLanguage::choice_data()
{
    QTest::addColumn<std::optional<Language>>("option");
    QTest::addColumn<std::optional<Language>>("saved");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<Language>("expected");
    const std::optional<Language> none, fr = Language::French, en = Language::English;
    const QString empty;
    QTest::newRow("nothing asked: French") << none << none << empty << empty << empty << empty << Language::French;
    QTest::newRow("LANG French") << none << none << empty << empty << empty << "fr_FR.UTF-8" << Language::French;
    QTest::newRow("LANG Canadian French") << none << none << empty << empty << empty << "fr_CA" << Language::French;
    QTest::newRow("LANG English") << none << none << empty << empty << empty << "en_GB.UTF-8" << Language::English;
    QTest::newRow("LANG German: English") << none << none << empty << empty << empty << "de_DE.UTF-8" << Language::English;
    QTest::newRow("C locale asks for none") << none << none << empty << empty << empty << "C.UTF-8" << Language::French;
    QTest::newRow("POSIX asks for none") << none << none << empty << "POSIX" << empty << "en_US" << Language::English;
    QTest::newRow("LC_MESSAGES before LANG") << none << none << empty << empty << "en_US.UTF-8" << "fr_FR" << Language::English;
    QTest::newRow("LC_ALL before LC_MESSAGES") << none << none << empty << "fr_BE.UTF-8" << "en_US" << "en_US" << Language::French;
    QTest::newRow("LANGUAGE first, its first entry") << none << none << "en_GB:fr" << "fr_FR" << empty << "fr_FR" << Language::English;
    QTest::newRow("LANGUAGE French first") << none << none << "fr:en" << "en_US" << empty << empty << Language::French;
    QTest::newRow("modifier and codeset") << none << none << empty << empty << empty << "fr_FR.ISO-8859-15@euro" << Language::French;
    QTest::newRow("saved before the system") << none << en << empty << empty << empty << "fr_FR.UTF-8" << Language::English;
    QTest::newRow("option before the saved") << fr << en << "en" << empty << empty << "en_GB" << Language::French;
    QTest::newRow("option alone") << en << none << empty << empty << empty << empty << Language::English;
}

// ChooseLanguage is given the row's values directly, so the result depends only on the table and
// not on the environment the test runs in.
void TstLanguage::choice()
{
    QFETCH(std::optional<Language>, option);
    QFETCH(std::optional<Language>, saved);
    LanguageInputs inputs;
    inputs.option = option;
    inputs.saved = saved;
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    inputs.language = language;
    inputs.lcAll = lcAll;
    inputs.lcMessages = lcMessages;
    inputs.lang = lang;
    QTEST(ChooseLanguage(inputs), "expected");
}

// The option is taken as two arguments or with "=", in any case ("FR"), before or after the other
// arguments, and is removed with its value. An unknown value is reported as invalid with its text.
// A missing value is reported as an empty but non-null string. "--language" is not the option and
// stays in place.
void TstLanguage::option_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<std::optional<Language>>("language");
    QTest::addColumn<QString>("invalid");
    const std::optional<Language> none;
    QTest::newRow("none") << QStringList{"DEBUG"} << QStringList{"DEBUG"} << none << QString();
    QTest::newRow("before the argument") << QStringList{"--lang", "en", "DEBUG"} << QStringList{"DEBUG"}
                                         << std::optional(Language::English) << QString();
    QTest::newRow("after it, with =") << QStringList{"a.cfg", "--lang=FR"} << QStringList{"a.cfg"}
                                      << std::optional(Language::French) << QString();
    QTest::newRow("before --help") << QStringList{"--lang", "en", "--help"} << QStringList{"--help"}
                                   << std::optional(Language::English) << QString();
    QTest::newRow("unknown value") << QStringList{"--lang", "de"} << QStringList{} << none << QStringLiteral("de");
    QTest::newRow("no value") << QStringList{"--lang"} << QStringList{} << none << QStringLiteral("");
    QTest::newRow("not the option") << QStringList{"--language", "en"} << QStringList{"--language", "en"} << none << QString();
}

// This builds an argv the way main receives it: the program name first, the arguments, then a null
// pointer. TakeLanguageOption may shorten argc; whatever is left after index 0 is compared with
// the row.
void TstLanguage::option()
{
    QFETCH(QStringList, arguments);
    // The QByteArrays own the bytes that argv points into, so they must stay alive and in place
    // while argv is used. All of them are pushed before any pointer is taken.
    std::vector<QByteArray> bytes{QByteArray("Quelmar")};
    for (const QString& argument : std::as_const(arguments))
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    // argc leaves out the trailing null. For "--lang en DEBUG" the four pointers plus null give
    // argc 4; taking the option should leave argc 2.
    int argc = int(argv.size()) - 1;
    const LanguageOption taken = TakeLanguageOption(argc, argv.data());
    QStringList remaining;
    for (int i = 1; i < argc; ++i)
        remaining.append(QString::fromLocal8Bit(argv[size_t(i)]));
    QTEST(remaining, "remaining");
    // After removal, argv must still end with a null at the new argc.
    QCOMPARE(argv[size_t(argc)], nullptr);
    QTEST(taken.language, "language");
    QFETCH(QString, invalid);
    // The "no value" row expects an empty non-null string, so isNull rather than isEmpty separates
    // it from rows with no invalid value.
    QCOMPARE(taken.invalid.has_value(), !invalid.isNull());
    if (taken.invalid)
        QCOMPARE(*taken.invalid, invalid);
}

// Removing the file first makes the starting state "nothing saved". The second save must replace
// the first. The final removal keeps later tests free of a saved choice.
void TstLanguage::savedChoiceIsKept()
{
    QFile::remove(LanguageSettingsFile());
    QCOMPARE(SavedLanguage(), std::nullopt);
    SaveLanguage(Language::English);
    QCOMPARE(SavedLanguage(), std::optional(Language::English));
    SaveLanguage(Language::French);
    QCOMPARE(SavedLanguage(), std::optional(Language::French));
    QFile::remove(LanguageSettingsFile());
}

// The catalogue turns the French source texts into English and back; the
// locale, and so the decimal mark of numbers written as text, follows.
void TstLanguage::catalogueSwitchesTextsAndNumbers()
{
    // This is the French source text of the version notice, checked again once French is back.
    const QString french = QStringLiteral("Ce programme est un logiciel libre");
    QVERIFY(UseLanguage(Language::English, QuelmarCatalogue));
    QCOMPARE(CurrentLanguage(), Language::English);
    QVERIFY2(VersionText(QStringLiteral("Quelmar")).contains(QStringLiteral("This program is free software")),
             qPrintable(VersionText(QStringLiteral("Quelmar"))));
    // The locale follows the catalogue: English writes 2.5 with a point, and French writes "2,5"
    // with a comma.
    QCOMPARE(QLocale().toString(2.5), QStringLiteral("2.5"));
    // The option's error message is translated as well, with the rejected value quoted.
    QCOMPARE(LanguageOptionError(QStringLiteral("de")), QStringLiteral("--lang expects fr or en, not \"de\"."));

    QVERIFY(UseLanguage(Language::French, QuelmarCatalogue));
    QCOMPARE(CurrentLanguage(), Language::French);
    QVERIFY(VersionText(QStringLiteral("Quelmar")).contains(french));
    QCOMPARE(QLocale().toString(2.5), QStringLiteral("2,5"));

    // Tessaron has its own catalogue.
    QVERIFY(UseLanguage(Language::English, TessaronCatalogue));
    // Under the Tessaron catalogue, the TForm1 context translates to English. In French, the
    // source text comes back unchanged.
    QCOMPARE(QCoreApplication::translate("TForm1", "Editeur Quelmar"), QStringLiteral("Quelmar Editor"));
    QVERIFY(UseLanguage(Language::French, TessaronCatalogue));
    QCOMPARE(QCoreApplication::translate("TForm1", "Editeur Quelmar"), QStringLiteral("Editeur Quelmar"));
}

// No GUI application is created: these checks need only QCoreApplication.
QTEST_GUILESS_MAIN(TstLanguage)
#include "tst_language.moc"
