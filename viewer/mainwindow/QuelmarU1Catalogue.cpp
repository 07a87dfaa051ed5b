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
#include <QLabel>
#include <QMenu>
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

} // namespace

void TQuelmarF1::LoadCatalogue()
{
    FillDataSetMenu();
    LoadUnlockPassword(m_programFolder);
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
    for (int i = 0; i < m_state.ListBox4.size(); ++i) {
        auto* item = new QAction(m_state.ListBox4[i], this);
        item->setObjectName(DataSetItemName(i));
        Donnes1->addAction(item);
        connectItem(item, &TQuelmarF1::SelectDataSet);
    }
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
    // The third knob holds the date: the recompute from it keeps the date.
    BtnRot1AngleChange(BtnRot3);
}
