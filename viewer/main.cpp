/*
 * Starts the viewer. The language option is read first, then two kinds of request are answered on
 * the terminal before any window exists: the password hash, and the information options, which
 * exit with their own code. Otherwise the application is made and RunQuelmar gets the chosen data
 * folder, the arguments after the program name and the start options.
 */
#include "common/DataFolder.h"
#include "common/Language.h"
#include "common/ProgramFolder.h"
#include "common/ProgramInfo.h"
#include "common/Translations.h"
#include "viewer/interface/HashPasswordCommand.h"
#include "viewer/mainwindow/CommandLine.h"
#include "viewer/startup/Startup.h"

#include <QApplication>
#include <cstring>

int main(int argc, char* argv[])
{
    const LanguageOption language = TakeLanguageOption(argc, argv);
    // Answered on the terminal, without a display.
    if (argc == 2 && std::strcmp(argv[1], HashPasswordOption) == 0)
        return RunHashPasswordCommand();
    if (const std::optional<int> code = AnswerInfoOption(argc, argv, QStringLiteral("Quelmar"), QuelmarCatalogue,
                                                         language, QuelmarUsage))
        return *code;
    QApplication app(argc, argv);
    // The data may be the user's copy; the password stays the installation's.
    StartupOptions options;
    options.installationFolder = ProgramFolder();
    options.language = ChooseLanguage(CurrentLanguageInputs(language.language));
    // mid(1) drops the program name, so ParseCommandLine sees the user's first argument at index
    // 0.
    return RunQuelmar(app, ChooseDataFolders(ProgramFolder(), UserDataFolder()).data, app.arguments().mid(1), options);
}
