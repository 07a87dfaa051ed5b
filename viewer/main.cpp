#include "common/ProgramFolder.h"
#include "viewer/interface/HashPasswordCommand.h"
#include "viewer/startup/Startup.h"

#include <QApplication>
#include <cstring>

int main(int argc, char* argv[])
{
    // Answered on the terminal, without a display.
    if (argc == 2 && std::strcmp(argv[1], HashPasswordOption) == 0)
        return RunHashPasswordCommand();
    QApplication app(argc, argv);
    return RunQuelmar(app, ProgramFolder(), app.arguments().mid(1));
}
