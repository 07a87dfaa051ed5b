#include "common/DataFolder.h"
#include "common/ProgramFolder.h"
#include "common/ProgramInfo.h"
#include "viewer/interface/HashPasswordCommand.h"
#include "viewer/mainwindow/CommandLine.h"
#include "viewer/startup/Startup.h"

#include <QApplication>
#include <QFileInfo>
#include <cstring>

int main(int argc, char* argv[])
{
    // Answered on the terminal, without a display.
    if (argc == 2 && std::strcmp(argv[1], HashPasswordOption) == 0)
        return RunHashPasswordCommand();
    if (const InfoOption option = InfoOptionOf(argc, argv); option != InfoOption::None) {
        QCoreApplication app(argc, argv);
        const QString program = ProgramFolder();
        const DataFolders folders = ChooseDataFolders(program, UserDataFolder());
        PrintInfo(option == InfoOption::Version
                      ? VersionText(QStringLiteral("Quelmar"))
                      : QuelmarUsage(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(), DataFolderText(program, folders)));
        return 0;
    }
    QApplication app(argc, argv);
    // The data may be the user's copy; the password stays the installation's.
    StartupOptions options;
    options.installationFolder = ProgramFolder();
    return RunQuelmar(app, ChooseDataFolders(ProgramFolder(), UserDataFolder()).data, app.arguments().mid(1), options);
}
