/*
 * Starts the editor: the language and info options are handled from the arguments before any
 * QApplication exists, then the application is named, its language chosen, the data folders picked
 * and the main window shown until the event loop ends.
 */
#include "common/DataFolder.h"
#include "common/Language.h"
#include "common/ProgramFolder.h"
#include "common/ProgramInfo.h"
#include "common/Translations.h"
#include "editor/EditU1.h"
#include "editor/Usage.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const LanguageOption language = TakeLanguageOption(argc, argv);
    // Answered without a display.
    if (const std::optional<int> code = AnswerInfoOption(argc, argv, QStringLiteral("Tessaron"), TessaronCatalogue,
                                                         language, TessaronUsage))
        return *code;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaron"));
    UseLanguage(ChooseLanguage(CurrentLanguageInputs(language.language)), TessaronCatalogue);

    const DataFolders folders = ChooseDataFolders(ProgramFolder(), UserDataFolder());
    TForm1 window(folders.data);
    window.setDataCopyFolder(folders.copyTarget);
    window.show();
    return app.exec();
}
