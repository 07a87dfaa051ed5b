#include "viewer/mainwindow/QuelmarU1.h"

#include "common/DataKeys.h"
#include "common/Translations.h"
#include "platform/controls/Fonts.h"
#include "platform/controls/TLMDShapeButton.h"
#include "platform/controls/TRxSlider.h"
#include "platform/controls/WindowPlacement.h"
#include "platform/dialogs/DialogsAboveToolWindows.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/gl/GLSceneViewer.h"
#include "platform/gl/OpenGLProbe.h"
#include "platform/system/SpecialFolderPath.h"
#include "platform/system/WinUtil.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/mainwindow/CommandLine.h"
#include "viewer/spiral/SpiralGeometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QToolButton>
#include <QWheelEvent>
#include <exception>

TQuelmarF1::TQuelmarF1(const QString& programFolder, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), m_pictures(programFolder), m_programFolder(programFolder), m_arguments(arguments)
{
    setObjectName(QStringLiteral("QuelmarF1"));
    setWindowTitle(QStringLiteral("Quelmar v beta 0.3.2.1"));
    // Fixed border, system menu and minimise box, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    // The setup window and the view control stay on top: the dialogs opened
    // while one is shown ("Sauvegarder configuration"...) open above it.
    KeepDialogsAboveToolWindows();

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(912, 654);
    setCentralWidget(client);
    buildTopBand(client);
    buildViewAndPictures(client);
    buildMenu();
    buildPlayControls();
    connectControls();
    retranslate();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    WinUtil1 = new TWinUtil(this);
    WinUtil1->setObjectName(QStringLiteral("WinUtil1"));
    WinUtil1->setInterval(1000);

    SaveDialog1.DefaultExt = OpenDialog1.DefaultExt = QStringLiteral("*.cal");
    SaveDialog1.OverwritePrompt = true;
    SaveDialog1.PathMustExist = true;
    OpenDialog1.PathMustExist = true;
    OpenDialog1.FileMustExist = true;
    OpenDialog2.DefaultExt = QStringLiteral("*.cfg");
    OpenDialog2.PathMustExist = true;
    OpenDialog2.FileMustExist = true;
    SaveDialog2.DefaultExt = QStringLiteral("cfg");
    SaveDialog2.OverwritePrompt = true;
    SaveDialog2.PathMustExist = true;

    // An error escaping the creation handler is shown, the rest of the
    // handler is skipped and the window lives on.
    try {
        FormCreate();
    } catch (const std::exception& e) {
        ShowException(QString::fromUtf8(e.what()));
    }
    // Whatever step failed, the 3D view never shows without OpenGL.
    if (!m_renderingModeApplied)
        applyRenderingMode();
    m_made = true;
}

TQuelmarF1::~TQuelmarF1() = default;

void TQuelmarF1::connectControls()
{
    for (TBtnRot* knob : {BtnRot1, BtnRot2, BtnRot3}) {
        connect(knob, &TBtnRot::OnAngleChange, this, &TQuelmarF1::BtnRot1AngleChange);
        connect(knob, &TBtnRot::OnMouseDown, this, &TQuelmarF1::BtnRot1MouseDown);
        connect(knob, &TBtnRot::OnMouseUp, this, &TQuelmarF1::BtnRot3MouseUp);
    }
    connect(LMDShapeButton1, &QAbstractButton::clicked, this, [this] { LMDShapeButton1Click(LMDShapeButton1); });
    connect(BtnLecture, &QAbstractButton::clicked, this, [this] { Lecture1Click(BtnLecture); });
    connect(BtnStrati, &QAbstractButton::clicked, this, [this] { BtnStratiClick(BtnStrati); });
    connect(BtnHlpDate, &QAbstractButton::clicked, this, [this] { BtnHlpDateClick(BtnHlpDate); });
    connect(BtnNavBio, &QAbstractButton::clicked, this, [this] { BtnNavBioClick(BtnNavBio); });
    connect(BtnNavPaleo, &QAbstractButton::clicked, this, [this] { BtnNavPaleoClick(BtnNavPaleo); });
}

int TQuelmarF1::ColourDepth() const
{
    return BitsPerPixel(depth());
}

void TQuelmarF1::applyCommandLine()
{
    const CommandLine cl = ParseCommandLine(m_arguments, m_programFolder, QDir::currentPath());
    m_personalStartFile = cl.personalFileName;
    // Without a rendering mode on the command line, the display decides.
    m_viewMode = cl.viewMode;
    if (m_viewMode.isNull() && NeedsPlainRendering(ColourDepth()))
        m_viewMode = u'1';
    if (!cl.hasArgument)
        return;
    m_state.ConfigFileName = cl.configFileName;
    m_state.DebugMode = cl.debugMode;
    for (TBtnRot* knob : {BtnRot1, BtnRot2, BtnRot3})
        knob->setDebugMode(m_state.DebugMode);
}

// The OpenGL check and the rendering mode: the full context (stereo where it
// is granted), the view shown only with OpenGL, then the mode of the command
// line.
void TQuelmarF1::applyRenderingMode()
{
    m_renderingModeApplied = true;
    GLSceneViewer1->setContextOptions(FullContextOptions());
    ShowOpenGLAvailability(OpenGLAvailable());
    if (!m_viewMode.isNull())
        SetViewMode(m_viewMode);
}

void TQuelmarF1::FormCreate()
{
    SetKnobLimits();

    applyCommandLine();

    GLSceneViewer1->setAttribute(Qt::WA_AlwaysShowToolTips, true);

    m_state.UseStartFiles(m_programFolder);
    // The bundled data set of the language in use (the data folder's own
    // files in French).
    const QString language = LanguageCode(CurrentLanguage());
    m_state.ScaleFileName = BundledFileInLanguage(m_state.ScaleFileName, language, m_programFolder);
    m_state.EventFileName = BundledFileInLanguage(m_state.EventFileName, language, m_programFolder);
    LoadScale();
    LoadEvents();

    // Without its picture the gauge keeps its built-in ruler, silently.
    RxSlider1->loadRuler(BundledSet().frieze);

    CreateEventSpheres();
    BuildSpiralPipes(SpiralTurns, SpiralPitch, SpiralRadius);
    PlaceSphereOnSpiral(GLScene1.SpherePos, SpiralTurns, 0.0, SpiralPitch, SpiralRadius);
    BtnRot1AngleChange(BtnRot3);
    m_state.PersonalModified = false;
    LoadCatalogue();

    const QString documents = SpecialFolderPath(CSIDL_PERSONAL);
    SaveDialog1.InitialDir = documents;
    OpenDialog1.InitialDir = documents;
    SaveDialog2.InitialDir = m_programFolder;
    OpenDialog2.InitialDir = m_programFolder;

    // The OpenGL answer is asked for once the data are loaded: the driver
    // loads on the probe's worker thread meanwhile (see StartOpenGLProbe).
    // Nothing above looks at the 3D view's state, and the window is shown
    // only after this handler.
    applyRenderingMode();

    // A personal event file named on the command line: personal mode with
    // its events, as if chosen with "Personnalisée" then "Ouvrir". A name
    // that is no file starts the program as usual.
    if (QFileInfo(m_personalStartFile).isFile()) {
        Personnalise1Click(Personnalise1);
        OpenPersonalFile(m_personalStartFile);
    }
}

void TQuelmarF1::FormShow()
{
    if (!m_state.ConfigFileName.isEmpty())
        ApplyConfiguration(m_state.ConfigFileName);
}

void TQuelmarF1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Centred on the screen, frame included, at the first showing.
    CentreOnScreen(this);
    FormShow();
}

void TQuelmarF1::FormCloseQuery(bool& CanClose)
{
    if (m_state.PersonalMode)
        Personnalise1Click(Donnes1);
    CanClose = !m_state.PersonalModified;
}

void TQuelmarF1::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose) {
        event->accept();
        Q_EMIT closed();
    }
    else
        event->ignore();
}

void TQuelmarF1::ShowDate(double date)
{
    m_state.CurrentDate = date;
    BtnRot1AngleChange(this);
}

const TFileDialog* TQuelmarF1::FindFileDialog(QStringView name) const
{
    for (const TFileDialog* dialog : {&SaveDialog1, &OpenDialog1, &OpenDialog2, &SaveDialog2})
        if (dialog->objectName() == name)
            return dialog;
    return nullptr;
}

void TQuelmarF1::Quitter1Click(QObject*)
{
    close();
}

void TQuelmarF1::wheelEvent(QWheelEvent* event)
{
    FormMouseWheel(event->angleDelta().y());
    event->accept();
}
