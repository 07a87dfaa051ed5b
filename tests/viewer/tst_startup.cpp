/*
 * Qt Test suite for the viewer's start-up. It checks the main window TQuelmarF1 right after
 * construction: its caption, fixed client size, control geometry, hints, menu items and initial
 * state. It also covers command-line parsing, the colour-depth rule, the about box's timed hold,
 * the credits window, help-page lookup, lazy creation of the secondary windows, the
 * palaeogeography window following the date, and the single-instance guard. init and cleanup give
 * each test a fresh TMessageBoxHook, which errors() and lastBox() read, and clear ShellOpenHook
 * between tests. Modal showings are driven by QTimer::singleShot callbacks queued before the call
 * that enters the modal loop, so they run inside it. Some tests start the real executable through
 * QProcess or call RunQuelmar in-process.
 */
#include "platform/controls/TLMDLEDLabel.h"
#include "platform/controls/TLMDStaticText.h"
#include "platform/controls/TPanel.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/gl/GLSceneViewer.h"
#include "platform/system/ShellOpen.h"
#include "platform/system/SpecialFolderPath.h"
#include "platform/system/WinUtil.h"
#include "viewer/mainwindow/CommandLine.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/interface/QuelmarU8.h"
#include "viewer/interface/QuelmarU9.h"
#include "viewer/palaeo/TPaleogeographie.h"
#include "viewer/personal/QuelmarU3.h"
#include "viewer/spiral/QuelmarU5.h"
#include "viewer/spiral/QuelmarU6.h"
#include "viewer/startup/SingleInstance.h"
#include "viewer/startup/Startup.h"
#include "viewer/windows/QuelmarU2.h"
#include "viewer/windows/AllerA.h"
#include "viewer/windows/QuelmarU4.h"
#include "viewer/windows/QuelmarU7.h"
#include "tests/viewer/MainWindowControls.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocalSocket>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <QToolButton>
#include <QUuid>
#include <memory>

// Each private slot is one test, and each `_data` slot supplies the rows of the test of the same
// name; QTest runs init before every test and cleanup after it.
class TstStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void mainWindowCaptionAndClientSize();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void hintsAndCaptions_data();
    void hintsAndCaptions();
    void menuItems_data();
    void menuItems();
    void checkItemsLeaveTheMarkToTheirHandler();
    void stateAfterCreation();

    void commandLine_data();
    void commandLine();
    void colourDepth_data();
    void colourDepth();
    void commandLineOnTheWindow();
    void configurationNamedFromZero();
    void closingIsRefusedWithUnsavedPersonalEvents();


    void splashHoldsUntilFourSeconds();
    void slowLoadingClosesTheSplashAtOnce();
    void holdCountsAcrossTheTickWrap();
    void aboutBoxFromTheMenu();
    void creditsLoadAndTheirAbsenceIsReported();
    void helpPagesAreLookedUpInTheProgramFolder();
    void windowsAreCreatedHidden();
    void palaeogeographyFollowsTheKnobs();
    void palaeogeographyOpensInEveryViewMode();
    void toolWindowsOpenBesideTheMainWindow();
    void secondStartHandsOverToTheFirst();
    void startSequencePaintsTheSplashBeforeLoading();
    void instanceFolderIsPrivate();
    void activateMessageInPieces();
    void unansweredInstanceSaysWhy();
    void frozenFirstInstanceSaysWhy();

private:
    // Program folder taken from the compile-time QUELMAR_BIN_DIR, with a trailing slash so that
    // file names can be appended directly, as in binFolder() + "Echelle.ini".
    static QString binFolder() { return QStringLiteral(QUELMAR_BIN_DIR "/"); }
    // The errors raised while a window was made, as their box shows them.
    QStringList errors() const { return m_boxes->texts(TMessageKind::Exception); }
    // The last box shown, as "title|text".
    QString lastBox() const;
    // Created in init and reset in cleanup, so errors() and lastBox() are only meaningful while a
    // test runs, and they see only the boxes raised by that test.
    std::unique_ptr<TMessageBoxHook> m_boxes;
};

namespace {

// Returns the text shown by the widget kinds the tests inspect, tried in order: QLabel, then any
// button, then the three platform controls; any other widget yields an empty string.
QString captionOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* p = qobject_cast<TPanel*>(w))
        return p->Caption();
    if (auto* t = qobject_cast<TLMDStaticText*>(w))
        return t->Caption();
    if (auto* d = qobject_cast<TLMDLEDLabel*>(w))
        return d->Caption();
    return {};
}

} // namespace

void TstStartup::init()
{
    // A new hook for every test, so boxes recorded by one test never appear in the checks of the
    // next.
    m_boxes = std::make_unique<TMessageBoxHook>();
    // No shell opener is installed by default; helpPagesAreLookedUpInTheProgramFolder is the only
    // test that sets one.
    ShellOpenHook = nullptr;
}

void TstStartup::cleanup()
{
    m_boxes.reset();
    // The opener installed by helpPagesAreLookedUpInTheProgramFolder captures that test's locals
    // by reference, so it must not outlive the test.
    ShellOpenHook = nullptr;
}

QString TstStartup::lastBox() const
{
    // Empty when no box was recorded; otherwise the title and text of the most recent box joined
    // by '|', for example "Erreur|Fichier d'aide Quelmar.html introuvable !".
    return m_boxes->Shown.isEmpty() ? QString() : m_boxes->Shown.last().title + u'|' + m_boxes->Shown.last().text;
}

void TstStartup::mainWindowCaptionAndClientSize()
{
    // An empty argument list: no view mode, no configuration file and no debug mode.
    TQuelmarF1 window(binFolder(), {});
    QCOMPARE(window.windowTitle(), QStringLiteral("Quelmar v beta 0.3.2.1"));
    // The client size is checked before the window is shown, and again after it is exposed.
    QCOMPARE(window.centralWidget()->size(), QSize(912, 654));
    // The window has a minimize button but no maximize button.
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The menu bar is outside the client area, and the size is fixed.
    QCOMPARE(window.centralWidget()->size(), QSize(912, 654));
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void TstStartup::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    // The row name is also the object name looked up. The rectangle is left, top, width and height
    // relative to the parent, for example BtnRot2 at 148,56, sized 80×80, inside ScrewPanel1.
    const auto row = [](const char* name, const char* parent, int l, int t, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << QRect(l, t, w, h);
    };
    row("ScrewPanel1", "ClientArea", 7, 0, 898, 201);
    row("Panel7", "ScrewPanel1", 52, 8, 274, 35);
    row("BtnRot1", "ScrewPanel1", 32, 56, 80, 80);
    row("BtnRot2", "ScrewPanel1", 148, 56, 80, 80);
    row("BtnRot3", "ScrewPanel1", 264, 56, 80, 80);
    row("LMDShapeButton1", "ScrewPanel1", 368, 80, 30, 30);
    row("Panel4", "ScrewPanel1", 424, 10, 401, 68);
    row("PanelColor", "ScrewPanel1", 832, 10, 25, 68);
    row("DateLabel1", "ScrewPanel1", 424, 84, 401, 25);
    row("BtnHlpDate", "ScrewPanel1", 832, 84, 24, 24);
    row("Panel6", "ScrewPanel1", 424, 115, 435, 22);
    row("RxSlider1", "ScrewPanel1", 38, 144, 822, 42);
    row("Panel1", "ClientArea", 384, 208, 521, 417);
    row("Panel5", "ClientArea", 384, 627, 521, 22);
    row("ScrewPanel2", "ClientArea", 7, 208, 369, 441);
    row("Panel2", "ScrewPanel2", 24, 16, 320, 180);
    row("LMDStaticTextBio", "ScrewPanel2", 24, 200, 290, 22);
    row("BtnNavBio", "ScrewPanel2", 319, 199, 24, 24);
    row("Panel3", "ScrewPanel2", 24, 228, 320, 180);
    row("LMDStaticTextPaleo", "ScrewPanel2", 24, 412, 290, 22);
    row("BtnNavPaleo", "ScrewPanel2", 319, 411, 24, 24);
}

void TstStartup::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    TQuelmarF1 window(binFolder(), {});
    // findChild searches recursively, so controls nested inside panels are found by name alone;
    // the pointer is verified before it is dereferenced.
    auto* w = window.findChild<QWidget*>(name);
    QVERIFY(w);
    // The parent's name is checked as well, so a control at the right coordinates but under the
    // wrong panel still fails.
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
}

void TstStartup::hintsAndCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("keys"); // the hint's second line, if any
    QTest::newRow("BtnRot1") << "BtnRot1" << "1 tour = 100 millons d'années" << "" << "Clavier : Ctrl + Page haut plus tard, Ctrl + Page bas plus tôt";
    QTest::newRow("BtnRot2") << "BtnRot2" << "1 tour = 1 millon d'années" << "" << "Clavier : Page haut plus tard, Page bas plus tôt";
    QTest::newRow("BtnRot3") << "BtnRot3" << "1 tour = 10 000 ans" << "" << "Clavier : flèche droite plus tard, flèche gauche plus tôt";
    QTest::newRow("LMDShapeButton1") << "LMDShapeButton1" << "Retour à zéro" << "0" << "Clavier : touche Début (Origine)";
    QTest::newRow("BtnStrati") << "BtnStrati" << "Afficher l'échelle stratigraphique" << "Afficher..." << "Clavier : Ctrl + flèche gauche ou droite, début de la période précédente ou suivante";
    QTest::newRow("PanelColor") << "PanelColor" << "Couleur conventionnelle de la période" << "" << "";
    // The first recompute replaces the design caption "31 decembre 23h59".
    QTest::newRow("DateLabel1") << "DateLabel1" << "Date ramenée à une année" << "31 Decembre 23h59:59" << "";
    QTest::newRow("BtnHlpDate") << "BtnHlpDate" << "Informations complémentaires..." << "" << "";
    QTest::newRow("BtnNavBio") << "BtnNavBio" << "Informations complémentaires..." << "" << "";
    QTest::newRow("BtnNavPaleo") << "BtnNavPaleo" << "Informations complémentaires..." << "" << "";
    QTest::newRow("Image2") << "Image2" << "Double clic pour informations supplémentaires..." << "" << "";
    QTest::newRow("GLSceneViewer1") << "GLSceneViewer1" << "Utiliser les boutons de la souris pour changer le point de vue..." << "" << "";
    QTest::newRow("Signe") << "Signe" << "" << "+" << "";
    QTest::newRow("Label4") << "Label4" << "" << "," << "";
    QTest::newRow("LMDStaticText1") << "LMDStaticText1" << "" << "Ma" << "";
    QTest::newRow("Panel1") << "Panel1" << "" << "Affichage 3D impossible car non compatible OpenGL" << "";
}

void TstStartup::hintsAndCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(QString, caption);
    QFETCH(QString, keys);
    TQuelmarF1 window(binFolder(), {});
    QWidget* w = window.findChild<QWidget*>(name);
    QVERIFY(w);
    // The expected tooltip is the hint alone, or the hint, a newline and the keys line. For
    // example, BtnRot3 expects "1 tour = 10 000 ans\nClavier : flèche droite plus tard, flèche
    // gauche plus tôt". Rows with an empty hint, such as Signe, expect an empty tooltip.
    QCOMPARE(w->toolTip(), keys.isEmpty() ? hint : hint + u'\n' + keys);
    // An empty expected caption means the caption is not checked, not that it must be empty.
    if (!caption.isEmpty())
        QCOMPARE(captionOf(w), caption);
}

void TstStartup::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checkable");
    // The caption is read as UTF-8 because several captions carry accents; the object names are
    // plain ASCII.
    const auto row = [](const char* n, const char* c, bool v, bool e, bool k) {
        QTest::newRow(n) << QString::fromLatin1(n) << QString::fromUtf8(c) << v << e << k;
    };
    row("Motdepasse1", "Débloquer", true, true, false);
    row("Blocage1", "Bloquer", false, true, false);
    row("Paramtrerlinterface1", "Paramétrer l'interface", true, false, true);
    row("Ouvrirconfiguration1", "Ouvrir configuration", true, true, false);
    row("Sauvegarderconfiguration1", "Sauvegarder configuration", true, false, false);
    row("Quitter1", "Quitter", true, true, false);
    row("Pointdevue1", "Point de vue", true, true, true); // mirrors the view control window
    row("Palogographie1", "Paléogéographie", true, true, true); // mirrors the continents' window
    row("Personnalise1", "Personnalisée", true, true, true);
    row("Editervnement1", "Editer événement", true, false, false);
    row("Sauvegarder1", "Sauvegarder", true, false, false);
    row("Ouvrir1", "Ouvrir", true, false, false);
    row("Exporterimage1", "Exporter image", true, true, false);
    row("Aide1", "Aide", true, true, false);
    row("Crdits1", "Crédits", true, true, false);
    row("Apropos1", "A propos...", true, true, false);
}

void TstStartup::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(bool, checkable);
    TQuelmarF1 window(binFolder(), {});
    auto* item = window.findChild<QAction*>(name);
    QVERIFY(item);
    // The caption comparison is exact, accents included.
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->isVisible(), visible);
    if (visible) // Qt reports a hidden item as disabled too
        QCOMPARE(item->isEnabled(), enabled);
    QCOMPARE(item->isCheckable(), checkable);
    // Every item starts unchecked, the checkable ones included.
    QVERIFY(!item->isChecked());
}

void TstStartup::checkItemsLeaveTheMarkToTheirHandler()
{
    TQuelmarF1 window(binFolder(), {});
    const MainWindowControls c(window);
    // The menu bar: its five menus in order, the sub-menu with the closed padlock.
    QStringList titles;
    // Each top-level menu appears in the menu bar as an action whose text is the menu's title.
    for (QAction* a : window.menuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{"Fichier", "Données", "Spirale", "Langue", "?"}));
    QCOMPARE(c.Paramtrer1->title(), QStringLiteral("Paramétrer..."));
    // Icons are compared by cacheKey against the second entry (index 1) of the window's
    // ImagesMenu; the next line pins that list to two entries.
    QCOMPARE(c.Paramtrer1->menuAction()->icon().cacheKey(), window.ImagesMenu().value(1).cacheKey());
    QCOMPARE(window.ImagesMenu().size(), 2);
    // N2 and N3 must both be separators in the menus.
    QVERIFY(c.N2->isSeparator() && c.N3->isSeparator());
    QCOMPARE(c.Aide1->shortcut(), QKeySequence(Qt::Key_F1));

    // The handler alone turns the mark over, once per choice.
    c.Personnalise1->trigger();
    // The item is checkable, so the mark would flip twice per trigger if it were turned by more
    // than one party, and this first check would then fail.
    QVERIFY(c.Personnalise1->isChecked());
    c.Personnalise1->trigger();
    QVERIFY(!c.Personnalise1->isChecked());
}

void TstStartup::stateAfterCreation()
{
    TQuelmarF1 window(binFolder(), {});
    const MainWindowControls c(window);
    // Both data file names are built from the program folder passed to the constructor.
    QCOMPARE(window.State().ScaleFileName, binFolder() + "Echelle.ini");
    QCOMPARE(window.State().EventFileName, binFolder() + "Evenement.ini");
    // More than one row shows that the scale file was actually read.
    QVERIFY(window.State().Scale.rowCount() > 1); // the bundled scale was read
    QVERIFY(!window.State().DebugMode);
    QVERIFY(window.State().ConfigFileName.isEmpty());
    QVERIFY(!window.State().PersonalModified);
    // The current date starts at exactly 0.0.
    QCOMPARE(window.State().CurrentDate, 0.0);
    QCOMPARE(c.WinUtil1->Interval(), 1000);
    // The first pair of file dialogs starts in the user's personal folder, as given by
    // SpecialFolderPath(CSIDL_PERSONAL); the second pair, used for configurations, starts in the
    // program folder.
    QCOMPARE(window.FindFileDialog(u"SaveDialog1")->InitialDir, SpecialFolderPath(CSIDL_PERSONAL));
    QCOMPARE(window.FindFileDialog(u"OpenDialog1")->InitialDir, SpecialFolderPath(CSIDL_PERSONAL));
    QCOMPARE(window.FindFileDialog(u"SaveDialog2")->InitialDir, binFolder());
    QCOMPARE(window.FindFileDialog(u"OpenDialog2")->InitialDir, binFolder());
    QCOMPARE(window.FindFileDialog(u"OpenDialog2")->qtFilter(), QStringLiteral("Configurations personnalisées (*.cfg)"));
    // SaveDialog1 appends "cal" when no suffix is typed.
    QCOMPARE(window.FindFileDialog(u"SaveDialog1")->defaultSuffix(), QStringLiteral("cal"));
    // Building the window raised no exception box.
    QVERIFY(errors().isEmpty());
}

void TstStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("hasArgument");
    QTest::addColumn<QString>("viewMode");
    QTest::addColumn<QString>("configFileName");
    QTest::addColumn<bool>("debugMode");
    // The same folder is passed to ParseCommandLine below, so expected configuration paths are
    // written as f plus the name.
    const QString f = QStringLiteral("/prog/");
    // The view mode is the first character of the first argument, as given: "debug" gives 'd',
    // "DEBUG" and "DeBuG" give 'D', "x" gives 'x'. Debug mode needs the first argument to equal
    // "debug" in any case, so "debug2" gives mode 'd' without debug, and a second argument is
    // ignored.
    QTest::newRow("none") << QStringList{} << false << "" << "" << false;
    QTest::newRow("mode 0") << QStringList{"0"} << true << "0" << "" << false;
    QTest::newRow("mode 1") << QStringList{"1"} << true << "1" << "" << false;
    QTest::newRow("debug") << QStringList{"debug"} << true << "d" << "" << true;
    QTest::newRow("DEBUG") << QStringList{"DEBUG"} << true << "D" << "" << true;
    QTest::newRow("DeBuG") << QStringList{"DeBuG"} << true << "D" << "" << true;
    QTest::newRow("debug is exact") << QStringList{"debug2"} << true << "d" << "" << false;
    QTest::newRow("only the first") << QStringList{"x", "DEBUG"} << true << "x" << "" << false;
    // A ".cfg" name is a file and no rendering mode, whatever its first
    // character; a name of no file stays the program folder's.
    QTest::newRow("cfg") << QStringList{"ecole.cfg"} << true << "" << f + "ecole.cfg" << false;
    QTest::newRow("CFG any case") << QStringList{"Ecole.CfG"} << true << "" << f + "Ecole.CfG" << false;
    // ".cfg" is found anywhere in the name and in any case; here the name still yields the view
    // mode 'a'.
    QTest::newRow("cfg anywhere") << QStringList{"a.cfg.bak"} << true << "a" << f + "a.cfg.bak" << false;
    QTest::newRow("cfg from 0") << QStringList{"0simple.cfg"} << true << "" << f + "0simple.cfg" << false;
    // The program folder is prefixed even to an absolute path when no such file exists.
    QTest::newRow("full path of no file") << QStringList{"/home/u/x.cfg"} << true << "" << f + "/home/u/x.cfg" << false;
    // An empty argument still counts as an argument, but it gives neither a mode nor a file.
    QTest::newRow("empty") << QStringList{""} << true << "" << "" << false;
}

void TstStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, hasArgument);
    QFETCH(QString, viewMode);
    QFETCH(QString, configFileName);
    QFETCH(bool, debugMode);
    const CommandLine cl = ParseCommandLine(arguments, QStringLiteral("/prog/"));
    QCOMPARE(cl.hasArgument, hasArgument);
    // The view mode is a single character; a null character is compared as an empty string, which
    // is why rows with no mode write "".
    QCOMPARE(cl.viewMode.isNull() ? QString() : QString(cl.viewMode), viewMode);
    QCOMPARE(cl.configFileName, configFileName);
    QCOMPARE(cl.debugMode, debugMode);
}

void TstStartup::colourDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<bool>("plain");
    // BitsPerPixel turns a depth of 24 into 32 bits of storage. Plain rendering is needed only at
    // 8 and 16 bits.
    QTest::newRow("8") << 8 << 8 << true;
    QTest::newRow("16") << 16 << 16 << true;
    QTest::newRow("24 stored in 32") << 24 << 32 << false;
    QTest::newRow("32") << 32 << 32 << false;
}

void TstStartup::colourDepth()
{
    QFETCH(int, depth);
    QFETCH(int, bitsPerPixel);
    QFETCH(bool, plain);
    QCOMPARE(BitsPerPixel(depth), bitsPerPixel);
    // The rule is fed the storage size rather than the depth, so 24 is judged as 32.
    QCOMPARE(NeedsPlainRendering(BitsPerPixel(depth)), plain);
}

void TstStartup::commandLineOnTheWindow()
{
    {
        TQuelmarF1 window(binFolder(), {QStringLiteral("0")});
        const MainWindowControls c(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With "0" the GL viewer stays hidden, the Spirale menu is disabled and Panel1, which
        // carries the text about 3D display, is shown instead.
        QVERIFY(!c.GLSceneViewer1->isVisible());
        QVERIFY(!c.SpiraleMenu->menuAction()->isEnabled());
        QVERIFY(c.Panel1->isVisible());
        QVERIFY(!window.State().DebugMode);
    }
    {
        // The mode character 'd' taken from "debug" does not turn the 3D view off, so Spirale
        // stays enabled.
        TQuelmarF1 window(binFolder(), {QStringLiteral("debug")});
        const MainWindowControls c(window);
        QVERIFY(window.State().DebugMode);
        QVERIFY(window.State().ConfigFileName.isEmpty());
        QVERIFY(c.SpiraleMenu->menuAction()->isEnabled());
    }
    {
        TQuelmarF1 window(binFolder(), {QStringLiteral("Ecole.cfg")});
        // A bare configuration name is resolved against the program folder.
        QCOMPARE(window.State().ConfigFileName, binFolder() + "Ecole.cfg");
    }
}

// A configuration whose name begins with "0" is only a configuration: the 3D
// view stays, and no false word about OpenGL. "0" alone turns the view off
// and says that it was asked for.
void TstStartup::configurationNamedFromZero()
{
    // A temporary folder serves as the program folder, so the configuration can be found there by
    // its bare name.
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QFile cfg(folder + "0_classe.cfg");
    QVERIFY(cfg.open(QIODevice::WriteOnly));
    // The only key written, under [Interface], with CRLF line ends; the checks below expect it to
    // hide RxSlider1.
    cfg.write("[Interface]\r\nFrise=0\r\n");
    cfg.close();
    {
        TQuelmarF1 window(folder, {QStringLiteral("0_classe.cfg")});
        const MainWindowControls c(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(c.SpiraleMenu->menuAction()->isEnabled());
        QCOMPARE(window.State().ConfigFileName, folder + "0_classe.cfg");
        QVERIFY(!c.RxSlider1->isVisible()); // the configuration was applied
        // The title ends with "Interface : " followed by the file name without ".cfg".
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("Interface : 0_classe")));
    }
    {
        // Named by its full path, from anywhere.
        TQuelmarF1 window(binFolder(), {folder + "0_classe.cfg"});
        // Because this file exists, its full path is kept as given instead of being joined to
        // binFolder(), unlike the "full path of no file" row of commandLine_data.
        QCOMPARE(window.State().ConfigFileName, folder + "0_classe.cfg");
    }
    {
        TQuelmarF1 window(folder, {QStringLiteral("0")});
        const MainWindowControls c(window);
        QVERIFY(!c.SpiraleMenu->menuAction()->isEnabled());
        QVERIFY(!c.Panel1->Caption().contains(QStringLiteral("OpenGL")));
        // With the bare "0" argument, the panel reports that 3D was turned off at launch.
        QCOMPARE(c.Panel1->Caption(), QStringLiteral("Affichage 3D désactivé au lancement (argument 0)"));
        // The texts written again at a change of language say it still.
        QEvent languageChange(QEvent::LanguageChange);
        // sendEvent delivers the event synchronously, so the caption can be checked on the next
        // line.
        QCoreApplication::sendEvent(&window, &languageChange);
        QCOMPARE(c.Panel1->Caption(), QStringLiteral("Affichage 3D désactivé au lancement (argument 0)"));
    }
}


void TstStartup::closingIsRefusedWithUnsavedPersonalEvents()
{
    TQuelmarF1 window(binFolder(), {});
    const MainWindowControls c(window);
    // Counts the window's closed signal, which is emitted only for a close that went through.
    QSignalSpy closed(&window, &TQuelmarF1::closed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The flag is set directly on the state; no personal event needs to be edited first.
    window.State().PersonalModified = true;
    c.Quitter1->trigger();
    // While the flag is set, Quitter leaves the window visible and emits no closed signal.
    QVERIFY(window.isVisible());
    QCOMPARE(closed.count(), 0);
    window.State().PersonalModified = false;
    // With the flag cleared, the same action hides the window and emits closed exactly once.
    c.Quitter1->trigger();
    QVERIFY(!window.isVisible());
    QCOMPARE(closed.count(), 1);
}

void TstStartup::splashHoldsUntilFourSeconds()
{
    TAboutBox box;
    // The box's clock is replaced by a lambda reading `now`, so the test moves time by changing
    // this variable; it starts at 100000.
    quint32 now = 100000;
    box.TickCount = [&now] { return now; };
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The box records the tick at which it was shown.
    QCOMPARE(box.ShownTick, 100000u);
    // The splash form shows LabelTemp and hides OK; the form opened from the menu is the reverse
    // (see aboutBoxFromTheMenu).
    QVERIFY(box.LabelTemp->isVisible());
    QVERIFY(!box.OKButton->isVisible());

    // One second after: the close is held, with the hourglass, while the
    // program goes on; the clock then passes 4000 ms and the box goes.
    now += 1000;
    bool heldVisible = false;
    Qt::CursorShape heldCursor = Qt::ArrowCursor;
    // close() only returns once the hold is over, and the event loop keeps running in the
    // meantime, so these timers fire inside it. At 20 ms they check the hold and the hourglass,
    // then move the clock to exactly 4000 ms; 150 ms later they check the box is still up and add
    // 1 ms.
    QTimer::singleShot(20, [&] {
        heldVisible = box.isVisible() && box.isHolding();
        heldCursor = box.cursor().shape();
        now += 3000; // exactly 4000: still held
        QTimer::singleShot(150, [&] {
            heldVisible = heldVisible && box.isVisible();
            // 4001 ms past ShownTick, which ends the hold and lets close() return.
            now += 1;
        });
    });
    box.close();
    QVERIFY(heldVisible);
    QCOMPARE(heldCursor, Qt::WaitCursor);
    QVERIFY(!box.isVisible());
    // The arrow cursor is restored once the hold ends.
    QCOMPARE(box.cursor().shape(), Qt::ArrowCursor);
}

void TstStartup::slowLoadingClosesTheSplashAtOnce()
{
    TAboutBox box;
    quint32 now = 100000;
    box.TickCount = [&now] { return now; };
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // 5000 ms have already passed since showing, so close() finishes at once and no timers are
    // needed.
    now += 5000;
    box.close();
    QVERIFY(!box.isVisible());
}

void TstStartup::holdCountsAcrossTheTickWrap()
{
    // Elapsed(now, shown) is an unsigned 32-bit difference that wraps. 0x100 − 0xFFFFF000 gives
    // 0x1000 up to the wrap plus 0x100 after it, 0x1100; 0x100 − 0xFFFFFF00 gives 0x100 + 0x100 =
    // 0x200; without a wrap, 5000 − 1000 = 4000.
    QCOMPARE(TAboutBox::Elapsed(0x00000100u, 0xFFFFF000u), 0x1100u);
    QCOMPARE(TAboutBox::Elapsed(0x00000100u, 0xFFFFFF00u), 0x200u);
    QCOMPARE(TAboutBox::Elapsed(5000u, 1000u), 4000u);
}

void TstStartup::aboutBoxFromTheMenu()
{
    TQuelmarF1 window(binFolder(), {});
    const MainWindowControls c(window);
    TAboutBox box;
    quint32 now = 100000;
    box.TickCount = [&now] { return now; };
    // The menu command shows whichever box the window's Windows() holds, so the test's box with
    // its fake clock is put there.
    window.Windows().AboutBox = &box;
    QCOMPARE(box.windowTitle(), QStringLiteral("A propos"));
    // Neither a close button nor a system menu, so the box can only be closed through its keys and
    // OK.
    QVERIFY(!(box.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(box.windowFlags() & Qt::WindowSystemMenuHint));
    QCOMPARE(box.size(), QSize(301, 173));

    // Escape within the 4 s is held; OK closes at once.
    bool labelHidden = false, okShown = false, heldAfterEscape = false;
    // Apropos1 shows the box modally, so this callback runs inside that showing. It checks the
    // menu form (label hidden, OK shown), queues Escape, and at 30 ms checks the hold, clicks OK
    // and moves the clock on.
    QTimer::singleShot(0, [&] {
        labelHidden = !box.LabelTemp->isVisible();
        okShown = box.OKButton->isVisible();
        QTimer::singleShot(0, [&] {
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        QTimer::singleShot(30, [&] {
            heldAfterEscape = box.isVisible() && box.isHolding();
            box.OKButton->click(); // ignored while held: the hold ends it
            // 4001 ms past the 100000 at showing, which ends the hold that Escape began, and the
            // modal showing returns.
            now += 4001;
        });
    });
    c.Apropos1->trigger();
    QVERIFY(labelHidden);
    QVERIFY(okShown);
    QVERIFY(heldAfterEscape);
    QVERIFY(!box.isVisible());

    // OK alone, well within the 4 s.
    QTimer::singleShot(0, [&] { box.OKButton->click(); });
    c.Apropos1->trigger();
    // OK ends the showing with QDialog::Accepted.
    QCOMPARE(box.result(), int(QDialog::Accepted));
    // After a showing from the menu, ShownTick reads 0, unlike the 100000 recorded when the box
    // was shown as the splash in splashHoldsUntilFourSeconds.
    QCOMPARE(box.ShownTick, 0u);
}

void TstStartup::creditsLoadAndTheirAbsenceIsReported()
{
    // An empty folder, so no Credits.rtf can be found.
    QTemporaryDir empty;
    const QString folder = empty.path() + u'/';
    {
        TQuelmarRTF credits(folder);
        // Exactly one exception box, naming the full path that was tried; the text stays empty.
        QCOMPARE(errors(), QStringList{QStringLiteral("Impossible d'ouvrir le fichier ") + folder + "Credits.rtf"});
        QVERIFY(credits.RichEdit1->toPlainText().isEmpty());
        QCOMPARE(credits.windowTitle(), QStringLiteral("Crédits"));
        QVERIFY(credits.RichEdit1->isReadOnly());
    }
    // Clears the records so that the next errors() sees only the second construction.
    m_boxes->Shown.clear();
    QFile file(folder + "Credits.rtf");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A small RTF document: \par ends each line and \'e9 is an RTF escape; the expected plain text
    // is "Crédits\nL'équipe\n".
    file.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\qc\\b Cr\\'e9dits\\b0\\par L'\\'e9quipe\\par}");
    file.close();
    TQuelmarRTF credits(folder);
    QVERIFY(errors().isEmpty());
    QCOMPARE(credits.RichEdit1->toPlainText(), QStringLiteral("Crédits\nL'équipe\n"));

    // "Crédits" shows it modally until OK.
    TQuelmarF1 window(binFolder(), {});
    const MainWindowControls c(window);
    // The menu command shows the window held by Windows(), so the one just loaded is put there.
    window.Windows().QuelmarRTF = &credits;
    bool shown = false;
    // Runs inside the modal showing: it confirms the credits are both visible and the active modal
    // widget, then closes them with Button1.
    QTimer::singleShot(0, [&] {
        shown = credits.isVisible() && QApplication::activeModalWidget() == &credits;
        credits.Button1->click();
    });
    c.Crdits1->trigger();
    QVERIFY(shown);
    QVERIFY(!credits.isVisible());

    // Centred on the screen at every showing, not a little lower each time.
    const QPoint centre = credits.screen()->availableGeometry().center();
    // Three more showings check that the position does not drift from one showing to the next.
    for (int i = 0; i < 3; ++i) {
        QPoint at;
        QTimer::singleShot(0, [&] {
            at = credits.frameGeometry().center();
            credits.Button1->click();
        });
        c.Crdits1->trigger();
        // A tolerance of 2 pixels of Manhattan distance; on failure the message gives the
        // showing's index, where it was and where it should be.
        QVERIFY2((at - centre).manhattanLength() <= 2, qPrintable(QString("showing %1 at %2,%3 for %4,%5")
                                                                     .arg(i)
                                                                     .arg(at.x())
                                                                     .arg(at.y())
                                                                     .arg(centre.x())
                                                                     .arg(centre.y())));
    }
}

void TstStartup::helpPagesAreLookedUpInTheProgramFolder()
{
    QStringList opened;
    bool succeed = true;
    // Records every path asked for and returns `succeed`; setting it to false stands for no
    // program being able to open the file.
    ShellOpenHook = [&](const QString& path) {
        opened << path;
        return succeed;
    };
    TQuelmarF1 window(binFolder(), {});
    const MainWindowControls c(window);
    c.Aide1->trigger();
    c.BtnHlpDate->click();
    // Both pages come from the program folder, F1's page first, then the date help.
    QCOMPARE(opened, (QStringList{binFolder() + "Quelmar.html", binFolder() + "AideDate.html"}));

    // Both help pages are there, but nothing can open them: F1 and the date
    // help say so alike.
    succeed = false;
    // One loop covers the menu action and the button, which are triggered in different ways.
    for (QObject* help : std::initializer_list<QObject*>{c.Aide1, c.BtnHlpDate}) {
        if (auto* item = qobject_cast<QAction*>(help))
            item->trigger();
        else
            qobject_cast<QAbstractButton*>(help)->click();
        // The message only has to start with the text and the program folder; the file name
        // follows it.
        QVERIFY2(lastBox().startsWith(QStringLiteral("Erreur|Aucun programme ne peut ouvrir le fichier ") + binFolder()),
                 qPrintable(lastBox()));
    }
    QTemporaryDir empty;
    // A window whose program folder is empty, so neither help page exists.
    TQuelmarF1 elsewhere(empty.path() + u'/', {});
    const MainWindowControls celsewhere(elsewhere);
    celsewhere.BtnHlpDate->click();
    // The date help names the missing file by its full path, while F1 names only "Quelmar.html".
    QCOMPARE(lastBox(), QStringLiteral("Erreur|") + empty.path() + "/AideDate.html introuvable !");
    celsewhere.Aide1->trigger();
    QCOMPARE(lastBox(), QStringLiteral("Erreur|Fichier d'aide Quelmar.html introuvable !"));
    // No override cursor is left behind after the failures.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TstStartup::windowsAreCreatedHidden()
{
    QuelmarWindows windows;
    // CreateWindows fills the QuelmarWindows struct; the last argument is the command-line list.
    CreateWindows(windows, binFolder(), {});
    TQuelmarF1& main = *windows.QuelmarF1;
    // Lists the object names of all current top-level widgets, and is called afresh at every
    // check.
    const auto shownNames = [] {
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets())
            names << w->objectName();
        return names;
    };
    // Only the view control is made with the main window; nothing else
    // costs the start-up until it is opened.
    QVERIFY(main.Windows().PilotageSpirale && !main.Windows().PilotageSpirale->isVisible());
    // made() reports whether a window exists without creating it; get(), used below, creates it on
    // first use.
    QVERIFY(!main.Windows().EditionEven.made() && !main.Windows().QuelmarRTF.made() && !main.Windows().QuelmarImageSpirale.made()
            && !main.Windows().EchelleStrati.made() && !main.Windows().ParamInterface.made() && !main.Windows().PasswordDlg.made()
            && !main.Windows().AllerA.made() && !main.Windows().Paleogeographie.made());
    const QStringList names = {"EditionEven", "QuelmarRTF", "QuelmarImageSpirale", "EchelleStrati",
                               "ParamInterface", "PasswordDlg", "AllerA", "Paleogeographie"};
    for (const QString& name : names)
        QVERIFY2(!shownNames().contains(name), qPrintable(name));

    // Asked for, each one is made once, hidden, under its name.
    const QList<QWidget*> made = {main.Windows().EditionEven.get(), main.Windows().QuelmarRTF.get(), main.Windows().QuelmarImageSpirale.get(),
                                  main.Windows().EchelleStrati.get(), main.Windows().ParamInterface.get(), main.Windows().PasswordDlg.get(),
                                  main.Windows().AllerA.get(), main.Windows().Paleogeographie.get()};
    // The get() calls above created all eight windows; each must carry its name, be hidden, and
    // appear exactly once among the top-level widgets.
    for (int i = 0; i < names.size(); ++i) {
        QVERIFY2(made[i] && made[i]->objectName() == names[i] && !made[i]->isVisible(), qPrintable(names[i]));
        QCOMPARE(shownNames().count(names[i]), 1);
    }
    // The main window's Windows() and the struct filled by CreateWindows refer to the same credits
    // window.
    QCOMPARE(main.Windows().QuelmarRTF.get(), windows.QuelmarRTF.get());
    QVERIFY(errors().isEmpty()); // the bundled credits were read
    // The bundled Credits.rtf filled RichEdit1.
    QVERIFY(!main.Windows().QuelmarRTF.get()->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText().isEmpty());
}

void TstStartup::palaeogeographyFollowsTheKnobs()
{
    QuelmarWindows windows;
    CreateWindows(windows, binFolder(), {});
    TQuelmarF1& main = *windows.QuelmarF1;
    const MainWindowControls c(main);
    // The date is set before the window is shown; the reconstruction's age is the negated date, so
    // -120.0 expects an age of 120.
    main.GoToDate(-120.0);
    main.show();
    // Opened from the menu, it shows the date of the knobs.
    c.Palogographie1->trigger();
    QVERIFY(c.Palogographie1->isChecked());
    QVERIFY(windows.Paleogeographie);
    TPaleogeographie& continents = *windows.Paleogeographie;
    QVERIFY(QTest::qWaitForWindowExposed(&continents));
    // The picture may become ready after the window is exposed, so the age is polled for up to
    // 30000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(continents.picture().reconstruction().age, -main.State().CurrentDate, 30000);
    // The current date must lie within 0.01 of -120.
    QVERIFY(qAbs(main.State().CurrentDate + 120.0) < 0.01);
    // Any change of the date reaches it.
    main.GoToDate(-250.0);
    QTRY_COMPARE_WITH_TIMEOUT(continents.picture().reconstruction().age, -main.State().CurrentDate, 30000);
    QCOMPARE(continents.picture().date(), main.State().CurrentDate);
    // Closed by its own button, the menu item loses its mark.
    continents.close();
    QVERIFY(!c.Palogographie1->isChecked());
    // Opened again, it is the same window at the new date.
    main.GoToDate(-300.0);
    c.Palogographie1->trigger();
    // Reopening reuses the window already made instead of building a new one.
    QCOMPARE(windows.Paleogeographie.get(), &continents);
    QVERIFY(continents.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(continents.picture().reconstruction().age, -main.State().CurrentDate, 30000);
    continents.close();
    QVERIFY(errors().isEmpty());
}

void TstStartup::palaeogeographyOpensInEveryViewMode()
{
    // View mode "0" disables the "Spirale" menu; the continents' window
    // stays reachable from a menu that is enabled.
    QuelmarWindows windows;
    // "0" turns the 3D view off and disables the Spirale menu.
    CreateWindows(windows, binFolder(), {QStringLiteral("0")});
    TQuelmarF1& main = *windows.QuelmarF1;
    const MainWindowControls c(main);
    main.show();
    QVERIFY(!c.SpiraleMenu->menuAction()->isEnabled());
    QVERIFY(c.Palogographie1->isEnabled());
    // Every menu that holds Palogographie1 must itself be enabled; holders that are not menus are
    // skipped. The list must not be empty.
    const QList<QObject*> menus = c.Palogographie1->associatedObjects();
    QVERIFY(!menus.isEmpty());
    for (QObject* holder : menus)
        if (auto* menu = qobject_cast<QMenu*>(holder))
            QVERIFY2(menu->menuAction()->isEnabled(), qPrintable(menu->objectName()));
    c.Palogographie1->trigger();
    QVERIFY(c.Palogographie1->isChecked());
    QVERIFY(windows.Paleogeographie);
    TPaleogeographie& continents = *windows.Paleogeographie;
    QVERIFY(QTest::qWaitForWindowExposed(&continents));
    // Its mark follows the window, from the menu and from its own button.
    c.Palogographie1->trigger();
    QVERIFY(!c.Palogographie1->isChecked());
    QVERIFY(!continents.isVisible());
    c.Palogographie1->trigger();
    QVERIFY(continents.isVisible());
    continents.close();
    QVERIFY(!c.Palogographie1->isChecked());
    QVERIFY(errors().isEmpty());
}

// The tool windows open beside the main window, never over its knobs and
// date: the view control where the screen has room, the continents against
// the screen's edge when it has not.
void TstStartup::toolWindowsOpenBesideTheMainWindow()
{
    QuelmarWindows windows;
    CreateWindows(windows, binFolder(), {});
    TQuelmarF1& main = *windows.QuelmarF1;
    const MainWindowControls c(main);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // A widget's rectangle in screen coordinates: its top-left corner mapped to global
    // coordinates, with its own size.
    const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    // The union of the date panel Panel7 and the two outer knobs also covers BtnRot2, which lies
    // between them (see the geometry rows).
    const QRect knobsAndDate = global(c.Panel7).united(global(c.BtnRot1)).united(global(c.BtnRot3));

    c.Palogographie1->trigger();
    TPaleogeographie& continents = *windows.Paleogeographie;
    QVERIFY(QTest::qWaitForWindowExposed(&continents));
    QVERIFY2(!continents.frameGeometry().intersects(knobsAndDate),
             qPrintable(QStringLiteral("%1,%2").arg(continents.x()).arg(continents.y())));
    // The continents' window lies entirely inside the screen's available area.
    QVERIFY(main.screen()->availableGeometry().contains(continents.frameGeometry()));

    c.Pointdevue1->trigger();
    TPilotageSpirale& view = *windows.PilotageSpirale;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Full separation from the main window is required only when the screen has more room to its
    // right than the view control is wide; staying off the knobs and date is required always.
    if (main.screen()->availableGeometry().right() - main.frameGeometry().right() > view.frameGeometry().width())
        QVERIFY(!view.frameGeometry().intersects(main.frameGeometry()));
    QVERIFY(!view.frameGeometry().intersects(knobsAndDate));
    continents.close();
    view.close();
}

void TstStartup::secondStartHandsOverToTheFirst()
{
    // This test holds the guard of its display as the running Quelmar does;
    // the real program started now must hand over and end, without a window.
    TSingleInstance first(InstanceKey(QStringLiteral("Quelmar")));
    // If another holder already has the key, the handover cannot be observed, so the test is
    // skipped.
    if (first.claim() != TSingleInstance::Claim::First)
        QSKIP("a Quelmar already runs on this display");
    QSignalSpy activate(&first, &TSingleInstance::activateRequested);
    QProcess second;
    second.start(binFolder() + "Quelmar", {});
    QVERIFY(second.waitForStarted());
    // The second process must ask the first to activate within 5 s, then exit with code 0 within 3
    // s.
    QVERIFY(activate.wait(5000));
    QVERIFY(second.waitForFinished(3000));
    QCOMPARE(second.exitCode(), 0);

    // The running window comes back from the task bar.
    TQuelmarF1 window(binFolder(), {});
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    // BringToFront must restore a minimized window and leave it visible.
    BringToFront(window);
    QTRY_VERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());

    // Only this user can reach the socket.
    const QFileDevice::Permissions perms = QFileInfo(first.socketPath()).permissions();
    QVERIFY(perms & QFileDevice::WriteOwner);
    QVERIFY(!(perms & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
}

namespace {

// Records, in order, the splash's paints while it is on screen.
class SplashPaints : public QObject {
public:
    // The recorded steps; the start test appends "loading" and "main window" to them.
    QStringList steps;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        // Records only the first paint of the widget named "AboutBox" that happens while its
        // window is exposed. Returning false lets the paint proceed as usual.
        if (event->type() == QEvent::Paint && w && w->objectName() == "AboutBox" && w->windowHandle()
            && w->windowHandle()->isExposed() && !steps.contains("splash painted"))
            steps << "splash painted";
        return false;
    }
};

} // namespace

void TstStartup::startSequencePaintsTheSplashBeforeLoading()
{
    // The real start: the splash on screen and painted, then the data, then
    // the main window once the hold is over.
    SplashPaints paints;
    // Installed on the application, the filter sees the paint events of every widget.
    qApp->installEventFilter(&paints);
    QElapsedTimer clock;
    StartupOptions options;
    // A 1500 ms hold keeps the test short; the elapsed time is checked against it at the end.
    options.splashHoldMs = 1500;
    options.instanceKey.clear();
    // The clock starts when loading begins, so shownAfter measures from the start of loading.
    options.loadingStarts = [&] {
        clock.start();
        paints.steps << "loading";
    };
    qint64 shownAfter = -1;
    bool dataLoaded = false, splashHidden = false;
    // When the main window is shown, this records the time, whether more than 100 scale rows were
    // loaded and whether the splash is hidden, then queues a quit so that RunQuelmar returns.
    options.mainShown = [&](TQuelmarF1& main) {
        shownAfter = clock.elapsed();
        dataLoaded = main.State().Scale.StringGrid1.size() > 100;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "AboutBox")
                splashHidden = !w->isVisible();
        paints.steps << "main window";
        // The quit is queued through a zero-delay timer, so it takes effect in the event loop once
        // this callback returns.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    };
    const int code = RunQuelmar(*qApp, binFolder(), {}, options);
    qApp->removeEventFilter(&paints);
    // Set back to Qt's default for the tests that follow.
    qApp->setQuitOnLastWindowClosed(true);
    QCOMPARE(code, 0);
    // The order of the three steps is the point of the test: the splash paints first, then loading
    // starts, then the main window appears.
    QCOMPARE(paints.steps, (QStringList{"splash painted", "loading", "main window"}));
    QVERIFY(dataLoaded);
    QVERIFY(splashHidden);
    QVERIFY2(shownAfter >= 1400, qPrintable(QString::number(shownAfter))); // the splash's hold, less the first paint
}

void TstStartup::instanceFolderIsPrivate()
{
    QTemporaryDir root;
    const QString missing = root.filePath("missing");
    // With its second argument true, a missing folder is created and accepted; it is then checked
    // to have mode 0700.
    QVERIFY(IsPrivateFolder(missing, true));
    struct stat made{};
    QCOMPARE(::stat(QFile::encodeName(missing).constData(), &made), 0);
    QCOMPARE(made.st_mode & 0777, 0700u);
    // With the second argument false, an absent folder is refused.
    QVERIFY(!IsPrivateFolder(root.filePath("absent"), false));

    const QString open = root.filePath("open");
    QVERIFY(QDir().mkpath(open));
    ::chmod(QFile::encodeName(open).constData(), 0777);
    QVERIFY(!IsPrivateFolder(open, true)); // others may put a lock or a socket there
    const QString link = root.filePath("link");
    // A symbolic link is refused, even one pointing at the private folder made above.
    QVERIFY(QFile::link(missing, link));
    QVERIFY(!IsPrivateFolder(link, true));
    const QString file = root.filePath("file");
    // A plain file is refused as well.
    QFile(file).open(QIODevice::WriteOnly);
    QVERIFY(!IsPrivateFolder(file, true));

    // A folder another user made where ours would be is passed over.
    const QString theirs = root.filePath("theirs");
    QVERIFY(QDir().mkpath(theirs));
    ::chmod(QFile::encodeName(theirs).constData(), 0700);
    // Changing a folder's owner needs root, so this part only runs as root.
    if (::geteuid() == 0) {
        QVERIFY(::chown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0);
        QVERIFY(!IsPrivateFolder(theirs, true));
        // The candidates are tried in order and the first acceptable one is returned: theirs and
        // open are refused, so missing is chosen.
        QCOMPARE(FirstPrivateFolder({theirs, open, missing}), missing);
        // Their stale lock does not stop the start.
        TSingleInstance guard(QStringLiteral("Quelmar-test"), nullptr, FirstPrivateFolder({theirs, missing}));
        QCOMPARE(guard.claim(), TSingleInstance::Claim::First);
        QVERIFY(guard.lockPath().startsWith(missing));
    }
    // There are always at least two candidate folders to fall back on.
    QVERIFY(InstanceFolderCandidates().size() >= 2);
}

void TstStartup::activateMessageInPieces()
{
    QTemporaryDir root;
    // The guard uses a private temporary folder rather than the real one, under a test key.
    TSingleInstance first(QStringLiteral("Quelmar-test"), nullptr, root.path());
    QCOMPARE(first.claim(), TSingleInstance::Claim::First);
    QSignalSpy activate(&first, &TSingleInstance::activateRequested);
    QLocalSocket socket;
    socket.connectToServer(first.socketPath());
    QVERIFY(socket.waitForConnected(1000));
    // The message is sent in two parts: the first has no newline and must emit nothing after 100
    // ms; the signal fires only once "activate\n" is complete.
    socket.write("acti");
    QVERIFY(socket.waitForBytesWritten(1000));
    QTest::qWait(100);
    QCOMPARE(activate.size(), 0);
    socket.write("vate\n");
    QVERIFY(socket.waitForBytesWritten(1000));
    QTRY_COMPARE(activate.size(), 1);
}

void TstStartup::unansweredInstanceSaysWhy()
{
    // The lock is held by a live process (this one) that does not answer.
    QTemporaryDir root;
    TSingleInstance probe(QStringLiteral("Quelmar-test"), nullptr, root.path());
    // This process takes the probe's lock file itself, so the holder is alive but has no socket
    // that answers the probe.
    QLockFile held(probe.lockPath());
    QVERIFY(held.tryLock(0));
    QCOMPARE(probe.claim(), TSingleInstance::Claim::NotAnswering);
    // The explanation shown to the user begins with this sentence.
    QVERIFY(TSingleInstance::NotAnsweringText().startsWith("Quelmar ne peut pas démarrer"));
}

void TstStartup::frozenFirstInstanceSaysWhy()
{
    // The real program runs first, then is stopped: the system still takes
    // the connection on its behalf, but no answer comes. A second start
    // waits for one, then says why it cannot start.
    QTemporaryDir runtime; // private, as the session's runtime folder is
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child process gets the temporary folder as its runtime folder, which is where its socket
    // will be made.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(binFolder() + "Quelmar", {});
    QVERIFY(first.waitForStarted());
    // The socket's expected path: the runtime folder, the instance key, then ".instance".
    const QString socket = runtime.path() + u'/' + InstanceKey(QStringLiteral("Quelmar")) + QStringLiteral(".instance");
    // Waits up to 30 s for the child to create its socket, which shows it holds the guard.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 30000);
    // SIGSTOP freezes the first instance without ending it.
    QVERIFY(::kill(pid_t(first.processId()), SIGSTOP) == 0);

    // The previous value is saved so that it can be restored, or removed again, after the
    // in-process start.
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The in-process start uses default options and the same runtime folder as the frozen child,
    // and must return 1.
    const int code = RunQuelmar(*qApp, binFolder(), {}, StartupOptions());
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    ::kill(pid_t(first.processId()), SIGCONT);
    first.kill();
    first.waitForFinished();
    QCOMPARE(code, 1);
    // Exactly one error box is shown, carrying the not-answering text.
    QCOMPARE(m_boxes->texts(TMessageKind::Error), QStringList{TSingleInstance::NotAnsweringText()});
}

// QTEST_MAIN creates the application object and runs every test slot; the moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
