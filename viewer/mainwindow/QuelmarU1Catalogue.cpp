// The main window's catalogue of data sets: the "Données" menu and the switch
// from one data set to another, the current date kept.
#include "viewer/mainwindow/QuelmarU1.h"

#include "common/DataKeys.h"
#include "common/ProgramFolder.h"
#include "platform/controls/Colors.h"
#include "platform/controls/TPanel.h"
#include "platform/dialogs/MessageBoxes.h"
#include "viewer/data/Catalogue.h"
#include "viewer/interface/UnlockSecret.h"
#include "viewer/knob/TBtnRot.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace {

// The hourglass over the whole screen for as long as the object lives, so
// that it goes away on every way out.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// How long the files stay unchanged before they are read again: a program
// that writes a file in several steps is read once, when it is done.
constexpr int ReloadDelayMs = 300;

} // namespace

void TQuelmarF1::LoadCatalogue()
{
    FillDataSetMenu();
    LoadUnlockPassword(m_programFolder);
    watchDataSetFiles();
}

void TQuelmarF1::FillDataSetMenu()
{
    // The menu lists the catalogue of the language in use, anew at a change.
    for (QAction* old : Donnes1->actions())
        delete old;
    QString refusal;
    m_state.ListBox4 = CatalogueNames(BundledSet().catalogue, &refusal);
    ShowErrorMessageIfAny(refusal, this);
    // The caption is the section name as written: a "&" in it underlines the
    // next letter, as the menu has always shown it.
    // The handler leaves the marks alone: they follow the files in use.
    for (int i = 0; i < m_state.ListBox4.size(); ++i) {
        auto* item = new QAction(m_state.ListBox4[i], this);
        item->setObjectName(DataSetItemName(i));
        item->setCheckable(true);
        Donnes1->addAction(item);
        connectItem(item, &TQuelmarF1::SelectDataSet);
    }
    markActiveDataSet();
}

// The mark follows the files in use, not the last item chosen: the start
// files are a data set of the catalogue too when an entry names them.
void TQuelmarF1::markActiveDataSet()
{
    const QString catalogue = BundledSet().catalogue;
    for (QAction* item : Donnes1->actions()) {
        const std::optional<int> number = DataSetNumber(item->objectName());
        if (!number || *number >= m_state.ListBox4.size())
            continue;
        const DataSetFiles files = ReadDataSetFiles(catalogue, m_state.ListBox4[*number]);
        item->setChecked(FullDataPath(m_programFolder, files.Echelle) == m_state.ScaleFileName
                         && FullDataPath(m_programFolder, files.Evenement) == m_state.EventFileName);
    }
}

// A file replaced whole (written beside, then renamed over) is a new file
// for the watcher: the paths are given to it again after every change.
void TQuelmarF1::watchDataSetFiles()
{
    if (!m_dataSetWatcher) {
        // Made once: a change of the files starts the quiet moment again.
        m_dataSetReload = new QTimer(this);
        m_dataSetReload->setSingleShot(true);
        m_dataSetReload->setInterval(ReloadDelayMs);
        connect(m_dataSetReload, &QTimer::timeout, this, &TQuelmarF1::ReloadDataSet);
        m_dataSetWatcher = new QFileSystemWatcher(this);
        connect(m_dataSetWatcher, &QFileSystemWatcher::fileChanged, m_dataSetReload, qOverload<>(&QTimer::start));
    }
    if (const QStringList watched = m_dataSetWatcher->files(); !watched.isEmpty())
        m_dataSetWatcher->removePaths(watched);
    for (const QString& file : {m_state.ScaleFileName, m_state.EventFileName})
        if (QFileInfo(file).isFile())
            m_dataSetWatcher->addPath(file);
}

void TQuelmarF1::ReloadDataSet()
{
    // The pictures are read again too: the scale may name the same files
    // with new content.
    ClearPanelPicture(Image1);
    ClearPanelPicture(Image2);
    LoadScale();
    if (!m_state.PersonalMode) {
        LoadEvents();
        FreeEventSpheres();
        CreateEventSpheres();
    }
    watchDataSetFiles();
    ShowCurrentDate();
}

void TQuelmarF1::LoadUnlockPassword(const QString& installationFolder)
{
    m_state.UnlockPassword = ReadUnlockPassword(installationFolder + QLatin1String(PasswordFileName),
                                        installationFolder + QLatin1String(InstallationSettingsFileName));
}

void TQuelmarF1::SelectDataSet(QObject* Sender)
{
    if (m_state.PersonalMode)
        Personnalise1Click(Donnes1);
    if (m_state.PersonalModified)
        return; // the unsaved personal spiral was kept

    const std::optional<int> number = Sender ? DataSetNumber(Sender->objectName()) : std::nullopt;
    if (!number || *number >= m_state.ListBox4.size())
        return;

    const WaitCursor wait;
    repaint();

    Label1->clear();
    ClearPanelPicture(Image1);
    ClearPanelPicture(Image2);
    BtnNavBio->setEnabled(false);
    BtnNavPaleo->setEnabled(false);
    PanelColor->setColor(clBtnFace);

    const DataSetFiles files = ReadDataSetFiles(BundledSet().catalogue, m_state.ListBox4[*number]);
    m_state.UseDataSetFiles(m_programFolder, files);

    LoadScale();
    LoadEvents();
    FreeEventSpheres();
    CreateEventSpheres();
    markActiveDataSet();
    watchDataSetFiles();
    // The third knob holds the date: the recompute from it keeps the date.
    BtnRot1AngleChange(BtnRot3);
}
