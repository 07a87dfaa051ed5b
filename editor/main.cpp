#include "common/ProgramFolder.h"
#include "editor/EditU1.h"
#include "platform/dialogs/FrenchTranslation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaron"));
    InstallFrenchTranslation(app);

    TForm1 window(ProgramFolder());
    window.show();
    return app.exec();
}
