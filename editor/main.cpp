#include "common/DataFolder.h"
#include "common/ProgramFolder.h"
#include "common/ProgramInfo.h"
#include "editor/EditU1.h"
#include "editor/Usage.h"
#include "platform/dialogs/FrenchTranslation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Answered without a display.
    if (AnswerInfoOption(argc, argv, QStringLiteral("Tessaron"), TessaronUsage))
        return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaron"));
    InstallFrenchTranslation(app);

    const DataFolders folders = ChooseDataFolders(ProgramFolder(), UserDataFolder());
    TForm1 window(folders.data);
    window.setDataCopyFolder(folders.copyTarget);
    window.show();
    return app.exec();
}
