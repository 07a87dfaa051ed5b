#include "common/ProgramFolder.h"
#include "viewer/startup/QuelmarU1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelmar"));
    TQuelmarF1 window(ProgramFolder(), app.arguments().mid(1));
    window.show();
    return app.exec();
}
