// Takes the picture of the main window that the interface setup window shows
// under its click zones: runs Quelmar over a program folder, and once the main
// window is on screen grabs it with its frame, title bar and menu bar, reduces
// it to the picture's size and writes it as JPEG. Beside it goes the place of
// the frame around the client area at the time of the capture, which tells
// how the window was reduced (tst_interfacemain checks the zones with it).
//
// Needs a window manager for the frame: scripts/main-window-picture runs it.
//
//   MainWindowPicture PROGRAM_FOLDER OUTPUT.jpg OUTPUT.ini
#include "platform/picture/PictureWriter.h"
#include "viewer/interface/SetupZones.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/startup/Startup.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <cstdio>

namespace {

// A date whose period has both pictures and whose marker touches an event.
constexpr double PictureDate = -66.0;
// Time for the 3D view and the window manager to settle.
constexpr int SettleMs = 3000;

bool capture(TQuelmarF1& main, const QString& jpeg, const QString& ini)
{
    const QRect frame = main.frameGeometry();
    const QPoint client = main.centralWidget()->mapToGlobal(QPoint(0, 0));
    if (frame.size() == main.size()) {
        std::fputs("The main window has no frame: run this under a window manager.\n", stderr);
        return false;
    }
    const QImage shot = main.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    const QImage picture = shot.scaled(PictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!WriteJpeg(picture, jpeg, 90)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(jpeg));
        return false;
    }
    QSettings place(ini, QSettings::IniFormat);
    place.clear();
    place.setValue("Frame/Left", frame.x() - client.x());
    place.setValue("Frame/Top", frame.y() - client.y());
    place.setValue("Frame/Width", frame.width());
    place.setValue("Frame/Height", frame.height());
    place.sync();
    std::printf("%s: %d x %d window frame reduced to %d x %d; client area at (%d, %d) in the frame\n", qPrintable(jpeg),
                frame.width(), frame.height(), picture.width(), picture.height(), client.x() - frame.x(),
                client.y() - frame.y());
    return place.status() == QSettings::NoError;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fputs("MainWindowPicture PROGRAM_FOLDER OUTPUT.jpg OUTPUT.ini\n", stderr);
        return 2;
    }
    QString folder = args[1];
    if (!folder.endsWith(u'/'))
        folder += u'/';
    int result = 1;
    StartupOptions options;
    options.splashHoldMs = 0;
    options.instanceKey.clear();
    options.mainShown = [&](TQuelmarF1& main) {
        main.GoToDate(PictureDate);
        QTimer::singleShot(SettleMs, &main, [&] {
            result = capture(main, args[2], args[3]) ? 0 : 1;
            main.close();
        });
    };
    const int code = RunQuelmar(app, folder, {}, options);
    return code != 0 ? code : result;
}
