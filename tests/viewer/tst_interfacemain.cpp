// Interface configurations, the setup window and the lock, on the main
// window with the other windows made as at start-up.
#include "platform/controls/HintSwitch.h"
#include "platform/controls/TJvTransparentButton2.h"
#include "platform/controls/TLMDLEDLabel.h"
#include "platform/controls/TLMDStaticText.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxSlider.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/ini/IniFile.h"
#include "viewer/interface/Configuration.h"
#include "viewer/interface/QuelmarU8.h"
#include "viewer/interface/QuelmarU9.h"
#include "viewer/interface/SetupZones.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/startup/Startup.h"
#include "tests/TestFiles.h"
#include "tests/viewer/MainWindowControls.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cmath>
#include <memory>
#include <optional>

// Tests the viewer's main window, built by CreateWindows over a temporary program folder:
// applying, naming, saving and opening interface configurations, the setup window's zones that
// show or hide each part, and the password lock. Each test slot gets a fresh Folder and
// message-box hook from init, and cleanup drops them and clears the file dialog's test answer.
// Viewer holds the windows and a MainWindowControls view of the main window's widgets.
// checkInvariant and checkLocked are the shared assertions run after each step. The metatype
// declaration lets InterfaceSwitches be a QTest data column.
Q_DECLARE_METATYPE(InterfaceSwitches)

namespace {

// Caption the main window keeps until a configuration is applied; tests that expect nothing to be
// applied compare against it.
const QString InitialCaption = QStringLiteral("Quelmar v beta 0.3.2.1");
// Caption after a zone click or a cancelled save; an applied configuration's caption adds " -
// Interface : " and the file's base name to this text, as the expected titles show.
const QString ResetCaption = QStringLiteral("Quelmar v beta 0.3.2.0");

// A program folder with two periods: the older one with pictures and links,
// the recent one (the present) without links.
struct Folder {
    QTemporaryDir dir;
    // Declared after dir so that dir is constructed first; the trailing slash lets file() and the
    // callers append names directly.
    QString path = dir.path() + u'/';
    Folder()
    {
        // The Images subfolder holds the one picture that both the biosphere and paleosphere
        // entries of Echelle.ini point to.
        QDir(path).mkpath(QStringLiteral("Images"));
        QImage picture(QSize(64, 36), QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // qFatal ends the whole run, since the picture and link checks need this file.
        if (!picture.save(path + QStringLiteral("Images/p.png")))
            qFatal("cannot write a picture");
        // Two sections keyed by date: -4569 has labels, pictures and links, and -100 has labels
        // only, so at the present the link buttons stay disabled, which pictureZoneHidesItsGroup
        // relies on.
        writeFile(path + QStringLiteral("Echelle.ini"),
                  "[-4569]\r\neon=Ancien\r\ncouleur=255\r\nlabelbio=Bio\r\nimagebio=Images/p.png\r\nlienbio=a.html\r\n"
                  "labelpaleo=Paleo\r\nimagepaleo=Images/p.png\r\nlienpaleo=b.html\r\n"
                  "[-100]\r\neon=Recent\r\nlabelbio=Bio recent\r\nlabelpaleo=Paleo recent\r\n");
        writeFile(path + QStringLiteral("Evenement.ini"), "[-2000]\r\nEvenement=Un jalon\r\n");
        // The copy's result is not checked; the file is only placed in the program folder beside
        // the other data files.
        QFile::copy(QStringLiteral(QUELMAR_SOURCE_DIR "/data/Credits.rtf"), path + QStringLiteral("Credits.rtf"));
    }
    // The name may include a subfolder, as "sub/sixieme.cfg" does in applyingAConfiguration.
    QString file(const QString& name) const { return path + name; }
};

// The windows of the viewer, made as at start-up over a folder.
struct Viewer {
    QuelmarWindows windows;
    // Raw pointer into windows.QuelmarF1, which owns the main window for the Viewer's whole life.
    TQuelmarF1* main = nullptr;
    // Built only after CreateWindows, because it reads the widgets of the already built main
    // window.
    std::unique_ptr<MainWindowControls> c;
    Viewer(const QString& folder, const QStringList& arguments = {}, const QString& installationFolder = {})
    {
        CreateWindows(windows, folder, arguments, installationFolder);
        main = windows.QuelmarF1.get();
        c = std::make_unique<MainWindowControls>(*main);
    }
    // The setup window and the password dialog, made at their first opening
    // (or here, when a test looks at them first).
    TParamInterface* setupWindow() const { return main->Windows().ParamInterface.get(); }
    // Like setupWindow, reads the pointer the main window's windows hold; unlockWith uses it from
    // inside the dialog's own event loop.
    TPasswordDlg* passwordDialog() const { return main->Windows().PasswordDlg.get(); }
    // Returns whether the window was exposed, so each caller can wrap it in QVERIFY and stop
    // early.
    bool show()
    {
        main->show();
        return QTest::qWaitForWindowExposed(main);
    }
    // Types into the password dialog that "Débloquer" opens, presses OK, and
    // cancels if the dialog is still there.
    void unlockWith(const QString& typed)
    {
        // The timer is armed before the trigger below, so it fires from the event loop the
        // password dialog runs; without it the test would wait on the dialog forever. typed is
        // captured by value.
        QTimer::singleShot(0, main, [this, typed] {
            TPasswordDlg* password = passwordDialog();
            password->Password->setText(typed);
            password->OKBtn->click();
            // A refused password leaves the dialog open; cancelling it lets the trigger return, so
            // the test can go on.
            if (password->isVisible())
                password->CancelBtn->click();
        });
        c->Motdepasse1->trigger();
    }
};

// The configurations the invariant is tried with.
const QHash<QString, QByteArray>& configurations()
{
    // Static so it is built once and the references handed out by keys() and cbegin() stay valid.
    // As applyingAConfiguration expects, a key left out shows its part, so "mixte" hides four
    // parts and "vide" shows all eight.
    static const QHash<QString, QByteArray> c = {
        {"tout", "[Interface]\r\nFrise=1\r\nBouton Strati=1\r\nEre=1\r\nCouleur Ere=1\r\nDate 1 an=1\r\nEvenement=1\r\n"
                 "Affichage Bio=1\r\nAffichage Paleo=1\r\n"},
        {"rien", "[Interface]\r\nFrise=0\r\nBouton Strati=0\r\nEre=0\r\nCouleur Ere=0\r\nDate 1 an=0\r\nEvenement=0\r\n"
                 "Affichage Bio=0\r\nAffichage Paleo=0\r\n"},
        {"mixte", "[Interface]\r\nFrise=0\r\nEre=0\r\nDate 1 an=0\r\nAffichage Bio=0\r\n"},
        {"vide", ""},
    };
    return c;
}

} // namespace

// Test class run by QTEST_MAIN; QTest calls init before each private slot and cleanup after it,
// and calls each _data slot to fill the rows of the slot of the same name.
class TstInterfaceMain : public QObject {
    Q_OBJECT
    std::unique_ptr<Folder> folder;
    // Records the message boxes raised during a test, which Shown and texts() then expose, and is
    // reset in cleanup.
    std::unique_ptr<TMessageBoxHook> boxes;

    // Every zone transparent exactly when its part is shown (the date:
    // enabled), and every companion with its part.
    static void checkInvariant(const Viewer& v)
    {
        const TQuelmarF1& m = *v.main;
        const MainWindowControls& c = *v.c;
        // isVisibleTo(&m) below measures visibility against the main window, so the checks hold
        // whether or not the main window itself is on screen.
        const InterfaceSwitches parts = m.CurrentInterface();
        // The setup window's switches must mirror the main window's parts after every step.
        QCOMPARE(v.setupWindow()->Switches(), parts);
        // The date part is not hidden: its help button hides and the label loses its hint, while
        // the label itself is only disabled, as dateZoneRecomputes checks.
        QCOMPARE(c.BtnHlpDate->isVisibleTo(&m), parts.Date1An);
        QCOMPARE(ShowHint(c.DateLabel1), parts.Date1An);
        // The biosphere and paleosphere titles and link buttons follow their parts; whether a link
        // button is enabled depends on the period, not on the part.
        QCOMPARE(c.LMDStaticTextBio->isVisibleTo(&m), parts.AffichageBio);
        QCOMPARE(c.BtnNavBio->isVisibleTo(&m), parts.AffichageBio);
        QCOMPARE(c.LMDStaticTextPaleo->isVisibleTo(&m), parts.AffichagePaleo);
        QCOMPARE(c.BtnNavPaleo->isVisibleTo(&m), parts.AffichagePaleo);
    }

    static void checkLocked(const Viewer& v, bool locked)
    {
        const TQuelmarF1& m = *v.main;
        const MainWindowControls& c = *v.c;
        // QIcon has no equality operator, so the icons are compared by cacheKey: the menu must
        // carry the very icon data of ImagesMenu entry 1 when locked or 0 when unlocked.
        QCOMPARE(c.Paramtrer1->menuAction()->icon().cacheKey(), m.ImagesMenu().value(locked ? 1 : 0).cacheKey());
        // Exactly one of the unlock entry and the lock entry is visible at a time, and the
        // separator N3 stays in both states.
        QCOMPARE(c.Motdepasse1->isVisible(), locked);
        QCOMPARE(c.Blocage1->isVisible(), !locked);
        QVERIFY(c.N3->isVisible());
        QCOMPARE(c.Paramtrerlinterface1->isEnabled(), !locked);
        // The setup entry's check mark follows the setup window's visibility whether locked or
        // not.
        QCOMPARE(c.Paramtrerlinterface1->isChecked(), v.setupWindow()->isVisible());
        // Opening a configuration is allowed in both states, while saving one needs the lock open.
        QVERIFY(c.Ouvrirconfiguration1->isEnabled());
        QCOMPARE(c.Sauvegarderconfiguration1->isEnabled(), !locked);
        // Locking must also hide the setup window, whichever way it was opened.
        if (locked)
            QVERIFY(!v.setupWindow()->isVisible());
    }

private Q_SLOTS:
    // A fresh folder for each test, so that files written by one test never reach the next.
    void init()
    {
        folder = std::make_unique<Folder>();
        boxes = std::make_unique<TMessageBoxHook>();
    }
    void cleanup()
    {
        // testAnswer is static and outlives the test, so it is cleared before the next test opens
        // any dialog.
        TFileDialog::testAnswer = nullptr;
        boxes.reset();
        folder.reset();
    }

    void applyingAConfiguration_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<InterfaceSwitches>("expected");
        // Each of the four copies is default-constructed and gets one part turned off; rows using
        // InterfaceSwitches{} expect every part at its default.
        InterfaceSwitches onlyEre, pictures, date, frieze;
        onlyEre.Ere = false;
        pictures.AffichagePaleo = false;
        date.Date1An = false;
        frieze.Frise = false;
        QTest::newRow("only Ere at 0") << QByteArray("[Interface]\r\nEre=0\r\n") << onlyEre;
        // An explicit 1 leaves the biosphere shown; only the paleosphere part is turned off.
        QTest::newRow("Paleo 0, Bio 1") << QByteArray("[Interface]\r\nAffichage Paleo=0\r\nAffichage Bio=1\r\n") << pictures;
        QTest::newRow("Date 1 an 0") << QByteArray("[Interface]\r\nDate 1 an=0\r\n") << date;
        // A lower-case key still hides the frieze, so keys are matched without regard to case.
        QTest::newRow("frise 0, key in lower case") << QByteArray("[Interface]\r\nfrise=0\r\n") << frieze;
        // The value 0x10 is not read as 0, so the frieze keeps its default.
        QTest::newRow("Frise 0x10") << QByteArray("[Interface]\r\nFrise=0x10\r\n") << InterfaceSwitches{};
    }
    // Applying sets all eight parts with their companions and zones, whatever
    // was hidden before, and names the file in the caption.
    void applyingAConfiguration()
    {
        QFETCH(QByteArray, content);
        QFETCH(InterfaceSwitches, expected);
        Viewer v(folder->path);
        QVERIFY(v.show());
        // Two parts are hidden by their zones first (zone 28 hides the paleosphere, as
        // savingAConfiguration shows), so each row also checks that applying restores what a click
        // hid.
        v.setupWindow()->JvTransparentButton26Click(nullptr);
        v.setupWindow()->JvTransparentButton28Click(nullptr);
        // In a subfolder, to show that the caption keeps only the base name "sixieme", with no
        // folder and no extension.
        const QString file = folder->file(QStringLiteral("sub/sixieme.cfg"));
        QDir(folder->path).mkpath(QStringLiteral("sub"));
        writeFile(file, content);
        // Taken before applying, to prove below that applying leaves the date label's caption
        // untouched.
        const QString dateText = v.c->DateLabel1->Caption();

        v.main->ApplyConfiguration(file);
        QCOMPARE(v.main->CurrentInterface(), expected);
        checkInvariant(v);
        QCOMPARE(v.main->windowTitle(), QStringLiteral("Quelmar v beta 0.3.2.0 - Interface : sixieme"));
        // Applying neither clears nor recomputes the date label.
        QCOMPARE(v.c->DateLabel1->Caption(), dateText);
        // Hidden parts leave their panels in place.
        QVERIFY(v.c->Panel4->isVisible() && v.c->Panel2->isVisible() && v.c->Panel3->isVisible());

        v.main->ApplyConfiguration(QString()); // an empty name changes nothing
        QCOMPARE(v.main->CurrentInterface(), expected);
    }

    void configurationNamedOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<QString>("name");
        // The upper-case ".CFG" extension is still dropped from the caption name.
        QTest::newRow("Revision.CFG") << "Revision.CFG" << QByteArray("[Interface]\r\nFrise=0\r\n") << "Revision";
        // Only the last suffix is dropped, so the name keeps ".cfg".
        QTest::newRow("revision.cfg.bak") << "revision.cfg.bak" << QByteArray("[Interface]\r\nFrise=0\r\n") << "revision.cfg";
        // No file is written for this row, which exercises the missing-file message.
        QTest::newRow("missing file") << "absente.cfg" << QByteArray() << "absente";
    }
    // Applied when the window is first shown, from the program folder. A
    // name of no file is said, naming it, and the caption stays.
    void configurationNamedOnTheCommandLine()
    {
        QFETCH(QString, argument);
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        // An empty content means the row wants no file at all.
        if (!content.isEmpty())
            writeFile(folder->file(argument), content);
        Viewer v(folder->path, {argument});
        // The relative argument is resolved against the program folder when the windows are built,
        // but nothing is applied yet: the slider and the caption are still as at start-up.
        QCOMPARE(v.main->State().ConfigFileName, folder->file(argument));
        QVERIFY(v.c->RxSlider1->isVisibleTo(v.main));
        QCOMPARE(v.main->windowTitle(), InitialCaption);

        QVERIFY(v.show());
        // Both files set Frise=0, which hides the slider once the window is shown; with no file
        // the slider stays.
        QCOMPARE(v.c->RxSlider1->isVisibleTo(v.main), content.isEmpty());
        checkInvariant(v);
        if (content.isEmpty()) {
            QCOMPARE(v.main->windowTitle(), InitialCaption);
            // The error names the full resolved path, and the caption stays as at start-up.
            QCOMPARE(boxes->texts(TMessageKind::Error),
                     QStringList{QStringLiteral("Fichier de configuration ") + folder->file(argument) + " introuvable !"});
        } else {
            QCOMPARE(v.main->windowTitle(), QStringLiteral("Quelmar v beta 0.3.2.0 - Interface : ") + name);
            QVERIFY(boxes->Shown.isEmpty());
        }
    }

    void invariantOverClicksAndConfigurations_data()
    {
        QTest::addColumn<QStringList>("steps"); // a zone number, or "cfg:" and a configuration
        // Clicking each zone twice returns every part to its start, with the invariant checked
        // after each click.
        QTest::newRow("each zone twice") << QStringList{"21", "21", "22", "22", "23", "23", "24", "24",
                                                        "25", "25", "26", "26", "27", "27", "28", "28"};
        QTest::newRow("each zone once, then all shown")
            << QStringList{"21", "22", "23", "24", "25", "26", "27", "28", "cfg:tout"};
        QTest::newRow("clicks after a configuration")
            << QStringList{"cfg:mixte", "26", "24", "27", "21", "25", "cfg:vide", "28"};
        QTest::newRow("configurations over clicks")
            << QStringList{"27", "28", "cfg:rien", "27", "cfg:mixte", "cfg:mixte", "24", "cfg:tout", "23"};
        QStringList random;
        // A fixed seed gives the same sixty steps on every run, so a failure can be repeated.
        QRandomGenerator gen(7);
        const QStringList names = configurations().keys();
        for (int i = 0; i < 60; ++i) {
            // k ranges from 0 to 10: values 0 to 7 become zones 21 to 28 (k = 3 gives "24"), and 8
            // to 10 pick one of the four configurations by name.
            const int k = int(gen.bounded(11));
            random << (k < 8 ? QString::number(21 + k) : QStringLiteral("cfg:") + names[int(gen.bounded(int(names.size())))]);
        }
        QTest::newRow("sixty random steps") << random;
    }
    void invariantOverClicksAndConfigurations()
    {
        QFETCH(QStringList, steps);
        // Each configuration is written as its name plus ".cfg", which is the name the "cfg:"
        // steps rebuild.
        for (auto it = configurations().cbegin(); it != configurations().cend(); ++it)
            writeFile(folder->file(it.key() + QStringLiteral(".cfg")), it.value());
        Viewer v(folder->path);
        QVERIFY(v.show());
        // A non-default date, so the loop can check that no step moves it.
        v.main->GoToDate(-1000);
        const double date = v.main->State().CurrentDate;
        // The setup window must be shown and exposed for the mouse clicks below to reach its
        // zones.
        v.setupWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.setupWindow()));
        checkInvariant(v);
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("cfg:"))) {
                const QString file = folder->file(step.mid(4) + QStringLiteral(".cfg"));
                v.main->ApplyConfiguration(file);
                QCOMPARE(v.main->windowTitle(), ConfigurationCaption(file));
            } else {
                auto* zone = v.setupWindow()->findChild<TJvTransparentButton2*>(QStringLiteral("JvTransparentButton") + step);
                QVERIFY(zone);
                // A transparent zone means its part is shown, so a click must flip it.
                const bool wasShown = zone->Transparent();
                QTest::mouseClick(zone, Qt::LeftButton);
                QCOMPARE(zone->Transparent(), !wasShown);
                // Any click replaces a configuration's caption with the reset caption.
                QCOMPARE(v.main->windowTitle(), ResetCaption);
            }
            checkInvariant(v);
            QCOMPARE(v.main->State().CurrentDate, date);
        }
    }

    // The date zone writes every display anew without changing the date.
    void dateZoneRecomputes()
    {
        Viewer v(folder->path);
        QVERIFY(v.show());
        // A fractional date, to check that the date zone writes every display anew without moving
        // the date.
        v.main->GoToDate(-1234.5);
        const double date = v.main->State().CurrentDate;
        const QString text = v.c->DateLabel1->Caption();
        // The label's caption is overwritten, so the comparison below shows that the zone rewrote
        // it.
        v.c->DateLabel1->setCaption(QStringLiteral("effacé"));
        // The button itself is passed as the sender, as a real click would pass it.
        v.setupWindow()->JvTransparentButton24Click(v.setupWindow()->JvTransparentButton24);
        // Hiding the date disables the label rather than hiding it, yet its caption is still
        // rewritten.
        QVERIFY(!v.c->DateLabel1->isEnabled());
        QCOMPARE(v.c->DateLabel1->Caption(), text);
        QVERIFY(!v.c->BtnHlpDate->isVisibleTo(v.main));
        QVERIFY(!ShowHint(v.c->DateLabel1));
        QVERIFY(!v.setupWindow()->JvTransparentButton24->Transparent());
        v.setupWindow()->JvTransparentButton24Click(v.setupWindow()->JvTransparentButton24);
        QVERIFY(v.c->DateLabel1->isEnabled());
        QCOMPARE(v.c->DateLabel1->Caption(), text);
        QVERIFY(v.c->BtnHlpDate->isVisibleTo(v.main) && ShowHint(v.c->DateLabel1));
        QCOMPARE(v.main->State().CurrentDate, date);
    }

    // The biosphere zone hides the picture, its title and its link button; the
    // button stays hidden when the next period has a link.
    void pictureZoneHidesItsGroup()
    {
        Viewer v(folder->path);
        QVERIFY(v.show());
        // The present falls in the -100 period, which has no links, so the button starts disabled.
        QVERIFY(!v.c->BtnNavBio->isEnabled()); // the present has no link
        v.setupWindow()->JvTransparentButton27Click(nullptr);
        for (QWidget* w : {static_cast<QWidget*>(v.c->Image1), static_cast<QWidget*>(v.c->LMDStaticTextBio),
                           static_cast<QWidget*>(v.c->BtnNavBio)})
            QVERIFY(!w->isVisibleTo(v.main));
        // Only the biosphere group goes; the paleosphere picture stays.
        QVERIFY(v.c->Image2->isVisibleTo(v.main));
        v.main->GoToDate(-1000);
        // At -1000 the link of the older period enables the button, but it stays hidden while its
        // part is hidden.
        QVERIFY(v.c->BtnNavBio->isEnabled());
        QVERIFY(!v.c->BtnNavBio->isVisibleTo(v.main));
        QVERIFY(v.c->BtnNavPaleo->isVisibleTo(v.main));
    }

    // Saving reads the parts as they are in the window, on screen or not.
    void savingAConfiguration()
    {
        // Never shown, so saving must read the parts from widgets that are not on screen.
        Viewer v(folder->path); // never shown
        // Zones 22, 24 and 28 hide Bouton Strati, Date 1 an and Affichage Paleo: the three zeros
        // in the expected file.
        v.setupWindow()->JvTransparentButton22Click(nullptr);
        v.setupWindow()->JvTransparentButton24Click(nullptr);
        v.setupWindow()->JvTransparentButton28Click(nullptr);
        const QString file = folder->file(QStringLiteral("sauvee.cfg"));
        int asked = 0;
        // Returning true accepts the dialog with FileName set; any dialog other than SaveDialog2
        // is refused and still counted, so asked also catches an unexpected dialog.
        TFileDialog::testAnswer = [&](TFileDialog& d) {
            ++asked;
            if (d.objectName() != QLatin1String("SaveDialog2"))
                return false;
            d.FileName = file;
            return true;
        };
        v.main->Sauvegarderconfiguration1Click(v.c->Sauvegarderconfiguration1);
        QCOMPARE(asked, 1);
        // All eight keys are written in a fixed order with CRLF line ends, including the parts
        // that are shown.
        QCOMPARE(readFile(file), QByteArray("[Interface]\r\nFrise=1\r\nBouton Strati=0\r\nEre=1\r\nCouleur Ere=1\r\n"
                                            "Date 1 an=0\r\nEvenement=1\r\nAffichage Bio=1\r\nAffichage Paleo=0\r\n"));
        QCOMPARE(v.main->windowTitle(), QStringLiteral("Quelmar v beta 0.3.2.0 - Interface : sauvee"));

        // Opened elsewhere, it brings the same window back.
        Viewer other(folder->path);
        other.main->ApplyConfiguration(file);
        QCOMPARE(other.main->CurrentInterface(), v.main->CurrentInterface());

        // Cancelled: nothing written, the caption kept.
        TFileDialog::testAnswer = [](TFileDialog&) { return false; };
        // A click first resets the caption; the cancelled save then keeps that reset caption and
        // leaves the file as it was.
        v.setupWindow()->JvTransparentButton21Click(nullptr);
        v.main->Sauvegarderconfiguration1Click(nullptr);
        QCOMPARE(v.main->windowTitle(), ResetCaption);
        QVERIFY(readFile(file).contains("Ere=1"));
    }

    // The setup window stays on top: the save dialog it leads to opens above
    // it, not under it with its name field hidden. With the setup window
    // hidden the dialog is an ordinary window.
    void saveDialogOpensAboveTheSetupWindow()
    {
        Viewer v(folder->path);
        QVERIFY(v.show());
        // No test answer, so the dialog really opens and the timer below has to close it.
        TFileDialog::testAnswer = nullptr;
        const auto dialogStaysOnTop = [&] {
            std::optional<bool> onTop;
            // The 50 ms delay lets the modal dialog open before it is inspected; closing it lets
            // the save call return. With no modal widget, onTop stays empty and the comparison
            // fails.
            QTimer::singleShot(50, v.main, [&] {
                if (QWidget* dialog = QApplication::activeModalWidget()) {
                    // The flag is read from the native window handle, so a dialog with no handle
                    // counts as not on top.
                    onTop = dialog->windowHandle() && (dialog->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
                    dialog->close();
                }
            });
            v.main->Sauvegarderconfiguration1Click(nullptr);
            return onTop;
        };
        v.setupWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.setupWindow()));
        QCOMPARE(dialogStaysOnTop(), std::optional<bool>(true));
        v.setupWindow()->hide();
        QCOMPARE(dialogStaysOnTop(), std::optional<bool>(false));
    }

    void failedSaveIsReported()
    {
        Viewer v(folder->path);
        const QString file = folder->file(QStringLiteral("protegee.cfg"));
        const QByteArray old("[Interface]\r\nEre=0\r\n");
        writeFile(file, old);
        // Read-only for the owner, so the save below fails to write.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
        v.main->ApplyConfiguration(file);
        TFileDialog::testAnswer = [&](TFileDialog& d) {
            d.FileName = file;
            return true;
        };
        v.setupWindow()->JvTransparentButton21Click(nullptr);
        // A known caption, to show that a failed save leaves the caption alone.
        v.main->setWindowTitle(QStringLiteral("avant"));
        v.main->Sauvegarderconfiguration1Click(nullptr);
        // The failure is reported as an exception box naming the file, and the file keeps its old
        // contents.
        QCOMPARE(boxes->texts(TMessageKind::Exception), QStringList{QStringLiteral("Impossible d'écrire dans ") + file});
        QCOMPARE(readFile(file), old);
        QCOMPARE(v.main->windowTitle(), QStringLiteral("avant"));
    }

    // The two dialogs of configurations, and opening one while locked.
    void openingAConfiguration()
    {
        Viewer v(folder->path);
        const TFileDialog& open = *v.main->FindFileDialog(u"OpenDialog2");
        const TFileDialog& save = *v.main->FindFileDialog(u"SaveDialog2");
        QCOMPARE(open.Filter, QStringLiteral("Configurations personnalisées (*.cfg)|*.cfg"));
        QCOMPARE(save.Filter, QStringLiteral("Configurations personnalisés (*.cfg)|*.cfg"));
        QCOMPARE(open.defaultSuffix(), QStringLiteral("cfg"));
        QCOMPARE(save.defaultSuffix(), QStringLiteral("cfg"));
        // Opening needs an existing file and never asks about overwriting; saving asks before
        // overwriting.
        QVERIFY(open.PathMustExist && open.FileMustExist && !open.OverwritePrompt);
        QVERIFY(save.PathMustExist && save.OverwritePrompt);
        QCOMPARE(open.InitialDir, folder->path);
        QCOMPARE(save.InitialDir, folder->path);

        const QString file = folder->file(QStringLiteral("ouverte.cfg"));
        writeFile(file, "[Interface]\r\nCouleur Ere=0\r\n");
        // A cancelled open applies nothing: the color panel and the start-up caption stay.
        TFileDialog::testAnswer = [](TFileDialog&) { return false; };
        v.c->Ouvrirconfiguration1->trigger();
        QVERIFY(v.c->PanelColor->isVisibleTo(v.main));
        QCOMPARE(v.main->windowTitle(), InitialCaption);

        TFileDialog::testAnswer = [&](TFileDialog& d) {
            if (d.objectName() != QLatin1String("OpenDialog2"))
                return false;
            d.FileName = file;
            return true;
        };
        QVERIFY(v.c->Ouvrirconfiguration1->isEnabled()); // locked, still open to all
        v.c->Ouvrirconfiguration1->trigger();
        // Couleur Ere=0 hides the color panel and makes zone 23 opaque.
        QVERIFY(!v.c->PanelColor->isVisibleTo(v.main));
        QVERIFY(!v.setupWindow()->JvTransparentButton23->Transparent());
        QCOMPARE(v.main->windowTitle(), QStringLiteral("Quelmar v beta 0.3.2.0 - Interface : ouverte"));
    }

    // Unlocking opens the setup window; it closes and reopens from the menu;
    // locking hides it however it was opened, and keeps the parts as they are.
    void lockAndUnlock()
    {
        // The password file in the program folder holds the lower-case word "ouvre".
        writeFile(folder->file(QStringLiteral("MotDePasse.ini")), "[Mot de passe]\r\nMdp=ouvre\r\n");
        Viewer v(folder->path);
        QVERIFY(v.show());
        // The viewer starts locked, with the setup window closed.
        checkLocked(v, true);
        QVERIFY(!v.c->Paramtrerlinterface1->isChecked());

        // Typed in capitals but accepted, so the comparison ignores case; unlocking also opens the
        // setup window with no message box.
        v.unlockWith(QStringLiteral("OUVRE"));
        checkLocked(v, false);
        QVERIFY(v.setupWindow()->isVisible());
        QVERIFY(v.c->Paramtrerlinterface1->isChecked());
        QVERIFY(boxes->Shown.isEmpty());

        // A part is hidden before closing, to show that reopening keeps the zones as they were.
        v.setupWindow()->JvTransparentButton26Click(nullptr);
        QVERIFY(v.setupWindow()->close());
        // Closing the window unchecks the menu entry, and each trigger then toggles it.
        QVERIFY(!v.c->Paramtrerlinterface1->isChecked());
        checkLocked(v, false);
        v.c->Paramtrerlinterface1->trigger();
        QVERIFY(v.setupWindow()->isVisible() && v.c->Paramtrerlinterface1->isChecked());
        QVERIFY(!v.setupWindow()->JvTransparentButton26->Transparent()); // zones unchanged
        v.c->Paramtrerlinterface1->trigger();
        QVERIFY(!v.setupWindow()->isVisible() && !v.c->Paramtrerlinterface1->isChecked());
        v.c->Paramtrerlinterface1->trigger();
        QVERIFY(v.setupWindow()->isVisible());

        // A custom caption, to show that locking leaves the caption alone.
        v.main->setWindowTitle(QStringLiteral("avec nom"));
        v.c->Blocage1->trigger();
        checkLocked(v, true);
        QVERIFY(!v.c->Paramtrerlinterface1->isChecked());
        // Locking keeps the parts: the slider hidden along with zone 26's part stays hidden.
        QVERIFY(!v.c->RxSlider1->isVisibleTo(v.main));
        QCOMPARE(v.main->windowTitle(), QStringLiteral("avec nom"));

        v.unlockWith(QStringLiteral("ouvre"));
        checkLocked(v, false);
        QVERIFY(v.setupWindow()->isVisible());
    }

    void unlocking_data()
    {
        // Content of MotDePasse.ini; an empty value means no such file.
        QTest::addColumn<QByteArray>("passwordFile"); // empty: none
        // Value written as DefaultUnlockPassword in Installation.ini, which every row writes,
        // empty or not.
        QTest::addColumn<QByteArray>("settingValue");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unlocks");
        const QByteArray lower("[Mot de passe]\r\nMdp=sesame\r\n");
        QTest::newRow("lower-case password typed in capitals") << lower << QByteArray() << "SESAME" << true;
        QTest::newRow("wrong password") << lower << QByteArray() << "sesam" << false;
        // An empty Mdp in the file accepts an empty box, and the setting "x" is not used.
        QTest::newRow("empty Mdp, empty box") << QByteArray("[Mot de passe]\r\nMdp=\r\n") << QByteArray("x") << "" << true;
        // With the key absent, the setting is the password, again matched without regard to case.
        QTest::newRow("absent key: the setting") << QByteArray("[Mot de passe]\r\n") << QByteArray("Reglage") << "reglage" << true;
        // With no password anywhere, nothing unlocks, not even an empty box.
        QTest::newRow("no password anywhere, empty box") << QByteArray() << QByteArray() << "" << false;
        QTest::newRow("no password anywhere, a word") << QByteArray() << QByteArray() << "Mdp" << false;
        // The setting may hold a hash made by HashUnlockPassword, which case-changed typing still
        // matches.
        const QByteArray hash = HashUnlockPassword(QStringLiteral("haché")).toLatin1();
        QTest::newRow("hashed setting") << QByteArray() << hash << "HACHé" << true;
        // Typing the stored hash text itself does not unlock.
        QTest::newRow("hashed file, its text typed") << "[Mot de passe]\r\nMdp=" + hash + "\r\n" << QByteArray() << QString::fromLatin1(hash) << false;
    }
    void unlocking()
    {
        QFETCH(QByteArray, passwordFile);
        QFETCH(QByteArray, settingValue);
        QFETCH(QString, typed);
        QFETCH(bool, unlocks);
        if (!passwordFile.isEmpty())
            writeFile(folder->file(QStringLiteral("MotDePasse.ini")), passwordFile);
        writeFile(folder->file(QStringLiteral("Installation.ini")),
                  "[Installation]\r\nDefaultUnlockPassword=" + settingValue + "\r\n");
        Viewer v(folder->path);
        QVERIFY(v.show());
        v.unlockWith(typed);
        checkLocked(v, !unlocks);
        // With no password anywhere, the refusal says so and names the file
        // that would set one.
        const bool none = passwordFile.isEmpty() && settingValue.isEmpty();
        // The refusal text differs when no password exists: it is built from the path of the file
        // that would set one.
        const QString refusal = none ? NoUnlockPasswordText(UnlockSecret::Missing(folder->file(QStringLiteral("MotDePasse.ini"))))
                                     : QStringLiteral("Erreur de mot de passe");
        QCOMPARE(boxes->texts(), unlocks ? QStringList() : QStringList{refusal});
        // After each attempt the password box is found empty.
        QVERIFY(v.passwordDialog()->Password->text().isEmpty());
    }

    // Data read from the user's copy: the password is the installation's,
    // whatever the copy holds.
    void passwordOfTheInstallation()
    {
        writeFile(folder->file(QStringLiteral("MotDePasse.ini")), "[Mot de passe]\r\nMdp=copie\r\n");
        QTemporaryDir installation;
        writeFile(installation.filePath(QStringLiteral("MotDePasse.ini")), "[Mot de passe]\r\nMdp=installee\r\n");
        // The third argument names a separate installation folder, whose MotDePasse.ini wins over
        // the user's copy.
        Viewer v(folder->path, {}, installation.path() + u'/');
        QVERIFY(v.show());
        // The password in the user's copy is refused; only the installation's password unlocks.
        v.unlockWith(QStringLiteral("copie"));
        checkLocked(v, true);
        v.unlockWith(QStringLiteral("installee"));
        checkLocked(v, false);
    }

    // Each zone lies over the component it governs in the picture of the
    // main window: the components' rectangles, brought into the picture the
    // way the picture was reduced, hold their zones.
    void zonesLieOverTheirComponents()
    {
        // The frame recorded at capture time, read from the source tree beside the zone table.
        QSettings frame(QStringLiteral(QUELMAR_SOURCE_DIR "/viewer/interface/MainWindow.ini"), QSettings::IniFormat);
        // The window's frame, in the coordinates of its client area, when it
        // was captured.
        const QRectF window(frame.value("Frame/Left").toDouble(), frame.value("Frame/Top").toDouble(),
                            frame.value("Frame/Width").toDouble(), frame.value("Frame/Height").toDouble());
        QVERIFY(window.width() > 912 && window.height() > 654);
        // Scale factors from window pixels to picture pixels: a 1000-wide frame drawn 500 wide
        // gives sx = 0.5, so a component 100 px right of the frame's left edge lands 50 px right
        // of PictureOrigin.
        const double sx = PictureSize.width() / window.width(), sy = PictureSize.height() / window.height();
        const auto toPicture = [&](const QRect& r) {
            return QRectF(PictureOrigin.x() + (r.left() - window.left()) * sx, PictureOrigin.y() + (r.top() - window.top()) * sy,
                          r.width() * sx, r.height() * sy);
        };

        Viewer v(folder->path);
        QWidget* client = v.main->centralWidget();
        // Rectangles in the central widget's coordinates, to match the frame recorded in
        // client-area coordinates.
        const auto rectOf = [client](QWidget* w) { return QRect(w->mapTo(client, QPoint(0, 0)), w->size()); };
        // Picture pixels: one for the whole pixels of the zones' table, one
        // for the reduction (a picture pixel spreads over almost two).
        const double tolerance = 2.0;
        QStringList misses;
        for (const SetupZone& z : SetupZones) {
            QWidget* component = v.main->InterfaceComponent(z.governs);
            QRect governed = rectOf(component);
            if (z.governs == InterfaceSwitch::Date1An) // the date row: the label and its help button
                governed = governed.united(rectOf(v.c->BtnHlpDate));
            const QRectF onPicture = toPicture(governed);
            const QRectF zone(z.rect);
            const QString where = QStringLiteral("%1 (%2, %3, %4 x %5) over %6 (%7, %8, %9 x %10)")
                                      .arg(QLatin1String(z.name)).arg(zone.x()).arg(zone.y()).arg(zone.width())
                                      .arg(zone.height()).arg(component->objectName()).arg(onPicture.x(), 0, 'f', 1)
                                      .arg(onPicture.y(), 0, 'f', 1).arg(onPicture.width(), 0, 'f', 1)
                                      .arg(onPicture.height(), 0, 'f', 1);
            // The component's picture rectangle, grown by the tolerance on every side, must wholly
            // contain the zone.
            if (!onPicture.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(zone))
                misses << where;
        }
        // Every miss is gathered before failing, so one run reports all the zones that are out of
        // place.
        QVERIFY2(misses.isEmpty(), qPrintable(misses.join(QStringLiteral("; "))));
    }
};

// Creates the application object that the windows need, then runs the slots of TstInterfaceMain.
QTEST_MAIN(TstInterfaceMain)
#include "tst_interfacemain.moc"
