#include "common/DataFolder.h"
#include "common/ProgramFolder.h"
#include "common/ProgramInfo.h"
#include "editor/EditU1.h"
#include "editor/Usage.h"
#include "platform/dialogs/FrenchTranslation.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    // Answered without a display.
    if (const InfoOption option = InfoOptionOf(argc, argv); option != InfoOption::None) {
        QCoreApplication app(argc, argv);
        const QString program = ProgramFolder();
        const DataFolders folders = ChooseDataFolders(program, UserDataFolder());
        PrintInfo(option == InfoOption::Version
                      ? VersionText(QStringLiteral("Tessaron"))
                      : TessaronUsage(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(), DataFolderText(program, folders)));
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaron"));
    InstallFrenchTranslation(app);

    const DataFolders folders = ChooseDataFolders(ProgramFolder(), UserDataFolder());
    TForm1 window(folders.data);
    window.setDataCopyFolder(folders.copyTarget);
    window.show();
    return app.exec();
}
