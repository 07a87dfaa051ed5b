#pragma once

#include "common/Language.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QApplication;
class QWidget;
class TQuelmarF1;
class TAboutBox;
class TEditionEven;
class TQuelmarRTF;
class TQuelmarImageSpirale;
class TPilotageSpirale;
class TPaleogeographie;
class TEchelleStrati;
class TAllerA;
class TParamInterface;
class TPasswordDlg;

// The windows of the viewer and their owner until the program ends, when they
// are freed together. The about box (the splash), the main window and the
// view control are made at start-up; every other window is made the first
// time it is opened, and stays empty here until then.
struct QuelmarWindows {
    QuelmarWindows();
    ~QuelmarWindows();
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TQuelmarF1> QuelmarF1;
    std::unique_ptr<TEditionEven> EditionEven;
    std::unique_ptr<TQuelmarRTF> QuelmarRTF;
    std::unique_ptr<TQuelmarImageSpirale> QuelmarImageSpirale;
    std::unique_ptr<TPilotageSpirale> PilotageSpirale;
    std::unique_ptr<TPaleogeographie> Paleogeographie;
    std::unique_ptr<TEchelleStrati> EchelleStrati;
    std::unique_ptr<TParamInterface> ParamInterface;
    std::unique_ptr<TPasswordDlg> PasswordDlg;
    std::unique_ptr<TAllerA> AllerA; // "Aller à..."
};

struct StartupOptions {
    // The splash stays this long after it appeared.
    int splashHoldMs = 4000;
    // Called once the splash is on screen and painted, before the data load.
    std::function<void()> loadingStarts;
    // Called once the main window has been shown, before the event loop runs.
    std::function<void(TQuelmarF1&)> mainShown;
    // Names the single-instance lock; empty runs without the guard.
    QString instanceKey = QStringLiteral("Quelmar");
    // The folder of the installation's own files (the password file and the
    // installation's settings), with its separator; empty: the data folder.
    QString installationFolder;
    // The language to speak; none keeps the one in use (French at first).
    std::optional<Language> language;
};

// The name of the single-instance guard for this user's display.
QString InstanceKey(const QString& programName);

// A later start asked for the running window: restored if minimised, raised
// and activated otherwise.
void BringToFront(QWidget& window);

// Creates the main window and the view control after the splash, and tells
// the main window how to make each of the others at its first opening.
// The unlock password is read from `installationFolder` when one is given.
void CreateWindows(QuelmarWindows& windows, const QString& programFolder, const QStringList& arguments,
                   const QString& installationFolder = {});

// The whole start of the viewer: one instance per user, the language, the
// splash, the windows, the splash's hold, then the main window and the
// event loop. Returns the program's exit code.
int RunQuelmar(QApplication& app, const QString& programFolder, const QStringList& arguments,
               const StartupOptions& options = {});
