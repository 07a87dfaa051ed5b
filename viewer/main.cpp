#include "common/ProgramFolder.h"
#include "viewer/startup/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return RunQuelmar(app, ProgramFolder(), app.arguments().mid(1));
}
