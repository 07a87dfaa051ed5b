#pragma once

#include "common/BundledDataSet.h"
#include "common/Language.h"
#include "common/OnDemand.h"
#include "platform/dialogs/TFileDialog.h"
#include "viewer/interface/InterfaceSwitches.h"
#include "viewer/play/PlayClock.h"
#include "viewer/play/TimeOwner.h"
#include "viewer/spiral/SpiralScene.h"
#include "viewer/spiral/SpiralViewInput.h"
#include "viewer/state/ViewerState.h"
#include "viewer/time/PeriodFinder.h"
#include "viewer/time/PeriodPictures.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <optional>

class QAction;
class QFileSystemWatcher;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class TBtnRot;
class TGLSceneViewer;
class TPanel;
class TScrewPanel;
class TLEDDisplay;
class TLMDLEDLabel;
class TLMDShapeButton;
class TLMDStaticText;
class TLanguageMenu;
class TRxSlider;
class TWinUtil;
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

// The main window of Quelmar. It owns the state of the viewer (ViewerState)
// and hands each of the other windows, when they are made, only the data and
// the actions it needs.
//
// Controls, menu items and components carry their design names, as their
// object names too: an outside check finds them by those names. The handlers
// are defined one file per concern beside this one (for example the
// recompute in QuelmarU1Time.cpp) and call the plain code of the modules;
// this file declares them all so that the window reads as one class.
class TQuelmarF1 : public QMainWindow {
    Q_OBJECT
public:
    // The other windows. The start-up hands them over (a test may hand its
    // own): the splash and the view control exist from the start (the view
    // control follows every drag of the spiral); the others are made at their
    // first opening: an opener asks `get()`, a notice that only matters to an
    // open window asks `made()`. Their owner is the start-up sequence.
    struct OtherWindows {
        TAboutBox* AboutBox = nullptr;
        TPilotageSpirale* PilotageSpirale = nullptr;
        OnDemand<TEditionEven> EditionEven;
        OnDemand<TQuelmarRTF> QuelmarRTF;
        OnDemand<TQuelmarImageSpirale> QuelmarImageSpirale;
        OnDemand<TPaleogeographie> Paleogeographie;
        OnDemand<TEchelleStrati> EchelleStrati;
        OnDemand<TAllerA> AllerA;
        OnDemand<TParamInterface> ParamInterface;
        OnDemand<TPasswordDlg> PasswordDlg;
    };

    // programFolder ends with a separator; arguments are the command-line
    // arguments after the program name (only the first one is looked at).
    TQuelmarF1(const QString& programFolder, const QStringList& arguments, QWidget* parent = nullptr);
    ~TQuelmarF1() override;

    // ---- What the start-up and the outside checks use ------------------------
    const QString& programFolder() const { return m_programFolder; }
    ViewerState& State() { return m_state; }
    const ViewerState& State() const { return m_state; }
    OtherWindows& Windows() { return m_windows; }
    // The 3D scene (GLScene1: the spiral, the marker SpherePos, the event
    // spheres, the camera) and the view that shows it.
    TSpiralScene& Scene() { return GLScene1; }
    const TSpiralScene& Scene() const { return GLScene1; }
    TGLSceneViewer* SceneViewer() const { return GLSceneViewer1; }
    // Puts the viewer at a date and runs the recompute as a knob change does,
    // the knobs left where they are, so that the date is not brought to an
    // angle of a knob: State().CurrentDate set, then BtnRot1AngleChange with
    // the window as sender.
    void ShowDate(double date);
    // The names of the pictures Image1 and Image2 show, empty for none.
    QString CurrentBioImage() const { return m_pictures.Shown(Image1); }
    QString CurrentPaleoImage() const { return m_pictures.Shown(Image2); }
    // Whether a picture asked for by the period panels is still being
    // decoded (they are decoded off the user-interface thread, and shown
    // once ready).
    bool PicturesPending() const { return m_pictures.Pending(); }
    // The event sphere last under the pointer, none once the spheres are freed.
    TSceneSphere* HoveredSphere() const { return m_pointer.HoveredSphere(); }
    // The file dialog of that design name (SaveDialog1, OpenDialog1,
    // OpenDialog2, SaveDialog2), none for another name.
    const TFileDialog* FindFileDialog(QStringView name) const;
    // The menu icons: 0 the open padlock, 1 the closed one.
    const QList<QIcon>& ImagesMenu() const { return m_imagesMenu; }
    // A window of the start-up was closed by its own button: its menu item
    // loses its mark.
    void PilotageSpiraleClosed();
    void PaleogeographieClosed();
    void ParamInterfaceClosed();

    // ---- Start-up and closing (QuelmarU1.cpp) -----------------------------
    void FormCreate();
    void FormShow();
    void FormCloseQuery(bool& CanClose);
    void Quitter1Click(QObject* Sender);
    // The colour depth of the window's drawing surface, as bits per pixel.
    int ColourDepth() const;

    // ---- Tables and data sets (QuelmarU1Data.cpp, QuelmarU1Catalogue.cpp) --
    void LoadScale();   // ScaleFileName into Scale
    void LoadEvents();  // EventFileName into Events
    // Says once, naming the file just read, which events have a date that
    // does not read (they are not drawn).
    void ShowUnreadableEvents(const QString& fileName);
    void LoadCatalogue();
    void FillDataSetMenu(); // the "Données" menu from the catalogue of the language in use
    // UnlockPassword from the installation's files in `installationFolder`
    // (with its separator). Read from the data folder at creation; an
    // installation whose data are read from the user's copy reads it again
    // from its program folder, which the user cannot write.
    void LoadUnlockPassword(const QString& installationFolder);
    void SelectDataSet(QObject* Sender);
    // The data set in use read again from its files, the date and the view
    // kept (a personal spiral keeps its own events). Runs once the files
    // have stopped changing on disk for a moment.
    void ReloadDataSet();

    // ---- Time (QuelmarU1Time.cpp) ------------------------------------------
    void SetKnobLimits();
    void BtnRot1AngleChange(QObject* Sender);
    void BtnRot1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void BtnRot3MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void LMDShapeButton1Click(QObject* Sender);
    // Brings the knobs and every display to a date, as a turn and release
    // of the middle knob would (the scale window's "go to" action).
    void GoToDate(double date);
    void ShowPeriod(double date);
    void ShowPeriodText(int row);
    void LoadPanelPicture(TPanel* panel, QLabel* image, const QString& name);
    void ClearPanelPicture(QLabel* image);
    void BtnNavBioClick(QObject* Sender);
    void BtnNavPaleoClick(QObject* Sender);

    // ---- Time running on its own (QuelmarU1Play.cpp) -----------------------
    // Play or pause: the button BtnLecture, "Fichier" > "Lecture" and the
    // Space key.
    void Lecture1Click(QObject* Sender);
    // Each tick of the clock shows the date reached; play may have ended.
    void PlayTimerTick();
    // Stops play at once, the date where it is; what the user does to the
    // date (a knob pressed, a key, "0", "Aller à...", the scale window)
    // calls it first.
    void StopPlay();
    void SetPlaySpeed(double speed);
    void SetPlayDirection(PlayDirection direction);
    bool Playing() const { return m_time.playing(); }

    // ---- Keyboard and "Aller à..." (QuelmarU1Navigation.cpp) ---------------
    // The keys that move the date (see TimeKeyCommandOf); true when the key
    // was one of them.
    bool FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void Allera1Click(QObject* Sender);

    // ---- Spiral (QuelmarU1Spiral.cpp) --------------------------------------
    void SetViewMode(QChar mode);
    void CreateEventSpheres();
    void FreeEventSpheres();
    void BuildSpiralPipes(int turns, double pitch, double radius);
    void PlaceSphereOnSpiral(TSceneSphere* sphere, int turns, double date, double pitch, double radius);
    void CheckCollisions();
    void CollisionManager1Collision(QObject* Sender, TSceneObject* object1, TSceneObject* object2);
    void GLSceneViewer1MouseDown(QMouseEvent* event);
    void GLSceneViewer1MouseMove(QMouseEvent* event);
    void GLSceneViewer1MouseUp(QMouseEvent* event);
    void FormMouseWheel(int WheelDelta);
    void Pointdevue1Click(QObject* Sender);
    void Exporterimage1Click(QObject* Sender);
    // The 3D view, and the export of its picture, only with OpenGL.
    void ShowOpenGLAvailability(bool available);

    // ---- Personal events (QuelmarU1Personal.cpp) ---------------------------
    void Personnalise1Click(QObject* Sender);
    void Editervnement1Click(QObject* Sender);
    void Sauvegarder1Click(QObject* Sender);
    void Ouvrir1Click(QObject* Sender);
    // Replaces the event list by the events of a personal event file, then
    // the spheres and the recompute follow; the list now is the file's.
    void OpenPersonalFile(const QString& fileName);

    // ---- Interface configuration and lock (QuelmarU1Interface.cpp) ---------
    void ApplyConfiguration(const QString& fileName);
    // The component that a switch governs, without its companions.
    QWidget* InterfaceComponent(InterfaceSwitch s) const;
    // The parts of the window shown (for the date on one year: enabled),
    // whether the window is on screen or not.
    InterfaceSwitches CurrentInterface() const;
    // Shows or hides a part with its companions, as a configuration does.
    void SetInterfacePart(InterfaceSwitch s, bool shown);
    // Turns a part over as its zone of the setup window does; returns whether
    // it is now shown (enabled).
    bool ToggleInterfacePart(InterfaceSwitch s);
    void Motdepasse1Click(QObject* Sender);
    void Blocage1Click(QObject* Sender);
    void Paramtrerlinterface1Click(QObject* Sender);
    void Ouvrirconfiguration1Click(QObject* Sender);
    void Sauvegarderconfiguration1Click(QObject* Sender);

    // ---- Auxiliary windows (QuelmarU1Windows.cpp) --------------------------
    void BtnStratiClick(QObject* Sender);
    void BtnHlpDateClick(QObject* Sender);
    void Aide1Click(QObject* Sender);
    void Crdits1Click(QObject* Sender);
    void Apropos1Click(QObject* Sender);
    void Palogographie1Click(QObject* Sender);
    // The menu "Langue": the language switched at once and kept for the next
    // runs (QuelmarU1Language.cpp).
    void Langue1Choose(Language language);

Q_SIGNALS:
    // The window has accepted a close request: the program ends.
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // ---- Layout and menu (QuelmarU1Layout.cpp, QuelmarU1Menu.cpp) -----------
    void buildTopBand(QWidget* client);
    void buildViewAndPictures(QWidget* client);
    void buildMenu();
    // The texts of the menu and of the controls in the language in use,
    // written at the window's making and again at every change of language.
    void retranslateMenu();
    void retranslateLayout();
    // Binds a menu item to its handler, which receives the item as Sender.
    // A check item keeps its mark as it was: the handler decides.
    void connectItem(QAction* item, void (TQuelmarF1::*handler)(QObject*));

    // ---- Languages (QuelmarU1Language.cpp) ---------------------------------
    // Every text of the window in the language in use (the menu, the
    // controls, play), written at its making and at every change of language.
    void retranslate();
    // The bundled data set in `language`, in place of the one in use when
    // that is the bundled one (a user's own data set stays as it is).
    void LoadBundledDataSetOf(Language language);
    // The bundled data set of the language in use: its catalogue, frieze and
    // pages (the French set is the data folder's own files).
    BundledDataSet BundledSet() const;

    // ---- Start-up (QuelmarU1.cpp) ------------------------------------------
    void connectControls();
    void applyCommandLine();
    void applyRenderingMode();

    // ---- Time (QuelmarU1Time.cpp) ------------------------------------------
    void OpenPeriodLink(int column); // the lienbio or lienpaleo of LinkRow
    // Steps 4 to 13 of the recompute: every display brought to the date.
    void ShowCurrentDate();

    // ---- Time running on its own (QuelmarU1Play.cpp) -----------------------
    // The knobs as the owner of the date says after a move.
    void ApplyKnobs(const KnobSync& sync);
    TBtnRot* knobOf(TimeKnob knob) const;
    std::optional<TimeKnob> timeKnobOf(const QObject* sender) const;
    void buildPlayControls();
    void ShowPlaying(bool playing);
    void retranslatePlay();

    // ---- Interface configuration and lock (QuelmarU1Interface.cpp) ---------
    // The "Paramétrer..." menu as the lock is: its padlock and the items that
    // the lock closes.
    void showLock();

    // ---- Data sets (QuelmarU1Catalogue.cpp) --------------------------------
    // The "Données" item of the data set in use carries the mark.
    void markActiveDataSet();
    // The files of the data set in use are watched, and only they.
    void watchDataSetFiles();

    // ---- Spiral (QuelmarU1Spiral.cpp) --------------------------------------
    // Puts the scene into the 3D view and binds the view's events (layout time).
    void SetupSpiralView();
    // Panel1's caption, which shows when there is no 3D view: turned off on
    // the command line, or OpenGL missing.
    void retranslateViewCaption();

    // ---- Auxiliary windows (QuelmarU1Windows.cpp) --------------------------
    // Hands a document to the desktop and says why when it cannot:
    // `notFound` for a missing file, `noProgram` (a French sentence naming the
    // file unless given) when nothing opens it, also when that is known later.
    void OpenDocument(const QString& path, const QString& notFound, const QString& noProgram = {});

    // ---- Controls --------------------------------------------------------
    // Top band.
    TScrewPanel* ScrewPanel1 = nullptr;
    TPanel* Panel7 = nullptr;
    QLabel* Signe = nullptr;
    TLEDDisplay* LEDDisplay1 = nullptr;
    QLabel* Label4 = nullptr;
    TLEDDisplay* LEDDisplay2 = nullptr;
    TLMDStaticText* LMDStaticText1 = nullptr;
    // The three knobs, at their places in the top band.
    TBtnRot* BtnRot1 = nullptr;
    TBtnRot* BtnRot2 = nullptr;
    TBtnRot* BtnRot3 = nullptr;
    TLMDShapeButton* LMDShapeButton1 = nullptr;
    TLMDShapeButton* BtnLecture = nullptr; // play and pause, beside "0"
    TPanel* Panel4 = nullptr;
    QLabel* Label1 = nullptr;
    QToolButton* BtnStrati = nullptr;
    TPanel* PanelColor = nullptr;
    TLMDLEDLabel* DateLabel1 = nullptr;
    QToolButton* BtnHlpDate = nullptr;
    TPanel* Panel6 = nullptr;
    QLabel* Label3 = nullptr;
    TRxSlider* RxSlider1 = nullptr;
    // 3D view: the viewer fills Panel1, whose caption shows when it is hidden.
    TPanel* Panel1 = nullptr;
    TGLSceneViewer* GLSceneViewer1 = nullptr;
    TPanel* Panel5 = nullptr;
    QLabel* Label2 = nullptr;
    // Pictures band.
    TScrewPanel* ScrewPanel2 = nullptr;
    TPanel* Panel2 = nullptr;
    QLabel* Image1 = nullptr;
    TLMDStaticText* LMDStaticTextBio = nullptr;
    QToolButton* BtnNavBio = nullptr;
    TPanel* Panel3 = nullptr;
    QLabel* Image2 = nullptr;
    TLMDStaticText* LMDStaticTextPaleo = nullptr;
    QToolButton* BtnNavPaleo = nullptr;

    // ---- Main menu -------------------------------------------------------
    // A check item does not change its mark by itself when chosen: its
    // handler sets the mark (see connectItem).
    QMenu* Fichier1 = nullptr;
    QAction* Allera1 = nullptr;
    QAction* Lecture1 = nullptr;      // checked while time runs
    QMenu* VitesseLecture1 = nullptr; // the speeds and the two directions
    QAction* N4 = nullptr;
    QMenu* Paramtrer1 = nullptr;
    QAction* Motdepasse1 = nullptr;
    QAction* Blocage1 = nullptr;
    QAction* N3 = nullptr;
    QAction* Paramtrerlinterface1 = nullptr;
    QAction* Ouvrirconfiguration1 = nullptr;
    QAction* Sauvegarderconfiguration1 = nullptr;
    QAction* Quitter1 = nullptr;
    QMenu* Donnes1 = nullptr;
    QMenu* SpiraleMenu = nullptr;
    QAction* Pointdevue1 = nullptr;
    QAction* Palogographie1 = nullptr;
    QAction* Personnalise1 = nullptr;
    QAction* Editervnement1 = nullptr;
    QAction* Sauvegarder1 = nullptr;
    QAction* Ouvrir1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Exporterimage1 = nullptr;
    QMenu* N1 = nullptr;
    TLanguageMenu* Langue1 = nullptr;
    QString m_captionFile; // the configuration the caption names, empty when it names none
    bool m_made = false;   // the window is made, its data loaded
    QAction* Aide1 = nullptr;
    QAction* Crdits1 = nullptr;
    QAction* Apropos1 = nullptr;
    QList<QIcon> m_imagesMenu; // ImagesMenu

    // ---- Non-visual components -------------------------------------------
    TFileDialog SaveDialog1{TFileDialog::Save, QStringLiteral("SaveDialog1")};
    TFileDialog OpenDialog1{TFileDialog::Open, QStringLiteral("OpenDialog1")};
    TFileDialog OpenDialog2{TFileDialog::Open, QStringLiteral("OpenDialog2")};
    TFileDialog SaveDialog2{TFileDialog::Save, QStringLiteral("SaveDialog2")};
    TWinUtil* WinUtil1 = nullptr;
    // The 3D scene: light, spiral frame with tubes, marker and event spheres,
    // camera, and the collision manager CollisionManager1.
    TSpiralScene GLScene1;

    // ---- State -------------------------------------------------------------
    ViewerState m_state;
    OtherWindows m_windows;
    // The period lookup, with the scale's starts converted once per table.
    PeriodFinder PeriodRows;
    // The pictures of the period panels, Image1's and Image2's.
    TPeriodPictures m_pictures;
    // The pointer over the 3D view: drags turned into view changes, hovers
    // into the event under it.
    SpiralViewInput m_pointer{GLScene1};
    // The event sphere last reported by the handler during CheckCollisions,
    // which then sets TouchedEventIndex and Label3 once from it.
    const TSceneObject* TouchedSphere = nullptr;

    QString m_programFolder;
    QStringList m_arguments;
    QString m_personalStartFile; // a ".cal" named on the command line
    QChar m_viewMode;            // the rendering mode asked for, if any
    bool m_viewTurnedOff = false; // the command line asked for no 3D view ("0")
    bool m_renderingModeApplied = false;
    bool m_shown = false;
    // The one owner of the date, over the state's date, and play's clock and
    // ticks.
    SteadyPlayClock m_playClock;
    TimeOwner m_time{m_state.CurrentDate, m_playClock};
    QTimer* m_playTimer = nullptr;
    // The data set's files on disk: a change reloads them, after a quiet
    // moment (a writer may touch a file several times in a row).
    QFileSystemWatcher* m_dataSetWatcher = nullptr;
    QTimer* m_dataSetReload = nullptr;
};
