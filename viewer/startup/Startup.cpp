#include "viewer/startup/Startup.h"

#include "common/Translations.h"
#include "platform/controls/Fonts.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/gl/OpenGLProbe.h"
#include "platform/system/SpecialFolderPath.h"
#include "viewer/interface/Configuration.h"
#include "viewer/interface/QuelmarU8.h"
#include "viewer/interface/QuelmarU9.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/palaeo/TPaleogeographie.h"
#include "viewer/personal/QuelmarU3.h"
#include "viewer/spiral/QuelmarU5.h"
#include "viewer/spiral/QuelmarU6.h"
#include "viewer/startup/SingleInstance.h"
#include "viewer/windows/QuelmarU2.h"
#include "viewer/windows/QuelmarU4.h"
#include "viewer/windows/AllerA.h"
#include "viewer/windows/QuelmarU7.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

QString InstanceKey(const QString& programName)
{
    // A running window can be brought to the front only on its own display,
    // so each display of the user has its own instance.
    QString display = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    if (display.isEmpty())
        display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    for (QChar& c : display)
        if (!c.isLetterOrNumber())
            c = u'_';
    return display.isEmpty() ? programName : programName + u'-' + display;
}

QuelmarWindows::QuelmarWindows() = default;

namespace {

// Makes a window into its owner's slot and answers it.
template <class T, class... Args>
T* made(std::unique_ptr<T>& slot, Args&&... args)
{
    slot = std::make_unique<T>(std::forward<Args>(args)...);
    return slot.get();
}

} // namespace

QuelmarWindows::~QuelmarWindows()
{
    // The main window last: the others may still look at it while closing.
    AllerA.reset();
    PasswordDlg.reset();
    ParamInterface.reset();
    EchelleStrati.reset();
    Paleogeographie.reset();
    PilotageSpirale.reset();
    QuelmarImageSpirale.reset();
    QuelmarRTF.reset();
    EditionEven.reset();
    AboutBox.reset();
    QuelmarF1.reset();
}

void CreateWindows(QuelmarWindows& w, const QString& programFolder, const QStringList& arguments,
                   const QString& installationFolder)
{
    w.QuelmarF1 = std::make_unique<TQuelmarF1>(programFolder, arguments);
    TQuelmarF1* main = w.QuelmarF1.get();
    TQuelmarF1::OtherWindows& windows = main->Windows();
    windows.AboutBox = w.AboutBox.get();
    // The view control follows the drags of the spiral from the start.
    w.PilotageSpirale = std::make_unique<TPilotageSpirale>(main->Scene(), main);
    windows.PilotageSpirale = w.PilotageSpirale.get();
    QObject::connect(w.PilotageSpirale.get(), &TPilotageSpirale::FormClose, main, &TQuelmarF1::PilotageSpiraleClosed);
    if (!installationFolder.isEmpty())
        main->LoadUnlockPassword(installationFolder);

    // The other windows are made when first opened, each with what it
    // needs as it is then; `w` outlives the main window that asks for them.
    windows.EditionEven.setMaker([&w] { return made(w.EditionEven); });
    windows.QuelmarRTF.setMaker([&w, programFolder] { return made(w.QuelmarRTF, programFolder); });
    windows.QuelmarImageSpirale.setMaker([&w, main] {
        return made(w.QuelmarImageSpirale, main->Scene(), main->SceneViewer(), main->Scene().EventSpheres,
                    SpecialFolderPath(CSIDL_PERSONAL));
    });
    windows.Paleogeographie.setMaker([&w, main, programFolder] {
        TPaleogeographie* continents = made(w.Paleogeographie, programFolder, SpecialFolderPath(CSIDL_PERSONAL), main);
        QObject::connect(continents, &TPaleogeographie::FormClose, main, &TQuelmarF1::PaleogeographieClosed);
        return continents;
    });
    windows.EchelleStrati.setMaker([&w, main] {
        return made(w.EchelleStrati, main->State().Scale, [main](double date) { main->GoToDate(date); });
    });
    windows.ParamInterface.setMaker([&w, main] {
        InterfaceActions interfaceActions{
            [main](InterfaceSwitch s) { return main->ToggleInterfacePart(s); },
            [main] { main->setWindowTitle(QString::fromLatin1(InterfaceCaption)); },
        };
        TParamInterface* setup = made(w.ParamInterface, interfaceActions, main->CurrentInterface(), main);
        QObject::connect(setup, &TParamInterface::FormClose, main, &TQuelmarF1::ParamInterfaceClosed);
        return setup;
    });
    windows.PasswordDlg.setMaker([&w, main] { return made(w.PasswordDlg, main->State().UnlockPassword); });
    windows.AllerA.setMaker([&w, main] {
        return made(w.AllerA, main->State().Scale, main->State().Events, [main](double date) { main->GoToDate(date); });
    });
}

namespace {

// The splash is on screen, painted, before the loading keeps the event loop
// away: shown, then given the time to be mapped and exposed (bounded, for a
// display that never exposes it), then painted at once.
void ShowSplash(QWidget& splash)
{
    splash.show();
    QElapsedTimer waited;
    waited.start();
    while ((!splash.windowHandle() || !splash.windowHandle()->isExposed()) && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    splash.repaint();
    QApplication::processEvents();
}

} // namespace

int RunQuelmar(QApplication& app, const QString& programFolder, const QStringList& arguments,
               const StartupOptions& options)
{
    UseLanguage(options.language.value_or(CurrentLanguage()), QuelmarCatalogue);
    TSingleInstance instance(InstanceKey(options.instanceKey));
    if (!options.instanceKey.isEmpty()) {
        switch (instance.claim()) {
        case TSingleInstance::Claim::First:
            break;
        case TSingleInstance::Claim::HandedOver:
            return 0; // the running one has been brought to the front
        case TSingleInstance::Claim::NotAnswering:
            ShowErrorMessage(TSingleInstance::NotAnsweringText());
            return 1;
        }
    }

    // The OpenGL driver loads on a worker thread while the splash and the
    // windows are made; the main window asks for its answer.
    StartOpenGLProbe();
    InstallFontSubstitutes();

    QuelmarWindows windows;
    windows.AboutBox = std::make_unique<TAboutBox>();
    windows.AboutBox->HoldMs = options.splashHoldMs;
    QApplication::setApplicationName(QStringLiteral("Quelmar"));
    ShowSplash(*windows.AboutBox);
    if (options.loadingStarts)
        options.loadingStarts();

    CreateWindows(windows, programFolder, arguments, options.installationFolder);

    windows.AboutBox->close(); // held until the splash has been seen long enough

    TQuelmarF1& main = *windows.QuelmarF1;
    QObject::connect(&main, &TQuelmarF1::closed, &app, &QApplication::quit, Qt::QueuedConnection);
    QObject::connect(&instance, &TSingleInstance::activateRequested, &main, [&main] { BringToFront(main); });
    app.setQuitOnLastWindowClosed(false);
    main.show();
    if (options.mainShown)
        options.mainShown(main);
    return app.exec();
}

void BringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}
