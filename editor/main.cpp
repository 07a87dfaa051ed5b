#include "common/ProgramFolder.h"
#include "editor/EditU1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaron"));

    // The toolkit's own texts (dialog buttons, file dialogs) in French.
    QTranslator qtFrench;
    if (qtFrench.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || qtFrench.load(QStringLiteral("qtbase_fr"), QStringLiteral("/usr/share/qt6/translations")))
        QApplication::installTranslator(&qtFrench);

    TForm1 window(ProgramFolder());
    window.show();
    return app.exec();
}
