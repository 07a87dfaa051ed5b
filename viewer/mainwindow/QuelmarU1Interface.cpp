// The main window's interface configuration and lock commands: the parts of
// the window that a configuration hides, the ".cfg" files, and the lock over
// changing and saving them.
#include "viewer/mainwindow/QuelmarU1.h"

#include "platform/controls/HintSwitch.h"
#include "platform/controls/TLMDLEDLabel.h"
#include "platform/controls/TLMDStaticText.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxSlider.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/ini/IniFile.h"
#include "viewer/interface/Configuration.h"
#include "viewer/interface/QuelmarU8.h"
#include "viewer/interface/QuelmarU9.h"
#include "viewer/knob/TBtnRot.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

// Maps a switch to the one widget it shows or hides. AffichagePaleo breaks out of the switch and
// reaches the final return of Image2.
QWidget* TQuelmarF1::InterfaceComponent(InterfaceSwitch s) const
{
    switch (s) {
    case InterfaceSwitch::Frise: return RxSlider1;
    case InterfaceSwitch::BoutonStrati: return BtnStrati;
    case InterfaceSwitch::Ere: return Label1;
    case InterfaceSwitch::CouleurEre: return PanelColor;
    case InterfaceSwitch::Date1An: return DateLabel1;
    case InterfaceSwitch::Evenement: return Label3;
    case InterfaceSwitch::AffichageBio: return Image1;
    case InterfaceSwitch::AffichagePaleo: break;
    }
    return Image2;
}

InterfaceSwitches TQuelmarF1::CurrentInterface() const
{
    return m_state.Interface;
}

// The switch is stored in m_state.Interface before anything is shown or hidden. The date, bio and
// paleo switches each govern several controls: the label with its help button and hint, or a
// picture with its title and link button. Every other switch governs the single widget from
// InterfaceComponent.
void TQuelmarF1::SetInterfacePart(InterfaceSwitch s, bool shown)
{
    m_state.Interface[s] = shown;
    switch (s) {
    case InterfaceSwitch::Date1An:
        // Disabled, the label lights no dot: the moment cannot be read.
        DateLabel1->setEnabled(shown);
        BtnHlpDate->setVisible(shown);
        SetShowHint(DateLabel1, shown);
        break;
    case InterfaceSwitch::AffichageBio:
        Image1->setVisible(shown);
        LMDStaticTextBio->setVisible(shown);
        BtnNavBio->setVisible(shown);
        break;
    case InterfaceSwitch::AffichagePaleo:
        Image2->setVisible(shown);
        LMDStaticTextPaleo->setVisible(shown);
        BtnNavPaleo->setVisible(shown);
        break;
    default:
        InterfaceComponent(s)->setVisible(shown);
        break;
    }
}

// Returns the new state: a part that was shown comes back false.
bool TQuelmarF1::ToggleInterfacePart(InterfaceSwitch s)
{
    SetInterfacePart(s, !m_state.Interface[s]);
    // Every display written anew, the date unchanged.
    if (s == InterfaceSwitch::Date1An)
        BtnRot1AngleChange(BtnRot3);
    return m_state.Interface[s];
}

// An empty name does nothing. A missing file or a refusal shows a message and leaves every switch
// and the caption as they were.
void TQuelmarF1::ApplyConfiguration(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    // A name given on the command line may name no file: the caption keeps
    // what it said, and the user learns why nothing changed.
    if (!QFileInfo(fileName).exists()) {
        ShowErrorMessage(tr("Fichier de configuration %1 introuvable !").arg(fileName), this);
        return;
    }
    QString refusal;
    const InterfaceSwitches switches = ReadConfiguration(fileName, &refusal);
    // A non-empty refusal applies nothing, not even the switches that were read.
    if (!refusal.isEmpty()) {
        ShowErrorMessage(refusal, this);
        return;
    }
    // Every switch is set, the shown ones too, so a configuration brings back parts that an
    // earlier one hid.
    for (InterfaceSwitch s : AllInterfaceSwitches)
        SetInterfacePart(s, switches[s]);
    // A setup window made later starts from the switches in effect.
    if (TParamInterface* setup = m_windows.ParamInterface.made())
        setup->ShowSwitches(switches);
    // Kept so that retranslate can write the title again in a new language.
    m_captionFile = fileName;
    setWindowTitle(ConfigurationCaption(fileName));
}

void TQuelmarF1::Ouvrirconfiguration1Click(QObject*)
{
    if (OpenDialog2.Execute(this))
        ApplyConfiguration(OpenDialog2.FileName);
}

void TQuelmarF1::Sauvegarderconfiguration1Click(QObject*)
{
    if (!SaveDialog2.Execute(this))
        return;
    // Writes the switches as they stand. On an IniWriteError the caption and m_captionFile stay
    // unchanged.
    try {
        WriteConfiguration(SaveDialog2.FileName, CurrentInterface());
    } catch (const IniWriteError& e) {
        ShowException(e.message(), this);
        return;
    }
    m_captionFile = SaveDialog2.FileName;
    setWindowTitle(ConfigurationCaption(SaveDialog2.FileName));
}

void TQuelmarF1::Paramtrerlinterface1Click(QObject*)
{
    // The handler flips the check itself and then follows it: unchecked hides a setup window
    // already made, checked shows one from get(), and a null one is skipped.
    Paramtrerlinterface1->setChecked(!Paramtrerlinterface1->isChecked());
    if (!Paramtrerlinterface1->isChecked()) {
        if (TParamInterface* setup = m_windows.ParamInterface.made())
            setup->hide();
    } else if (TParamInterface* setup = m_windows.ParamInterface.get()) {
        setup->show();
    }
}

void TQuelmarF1::Motdepasse1Click(QObject*)
{
    TPasswordDlg* password = m_windows.PasswordDlg.get();
    // Nothing unlocks unless the password dialog exists and is accepted.
    if (!password || password->exec() != QDialog::Accepted)
        return;
    m_state.Locked = false;
    // This comes before the trigger: it enables Paramtrerlinterface1, and a disabled QAction
    // ignores trigger().
    showLock();
    Paramtrerlinterface1->trigger(); // opens the setup window
}

void TQuelmarF1::Blocage1Click(QObject*)
{
    m_state.Locked = true;
    showLock();
    // The check is cleared directly, so the setup window stays hidden even though locking disables
    // the action.
    Paramtrerlinterface1->setChecked(false);
    if (TParamInterface* setup = m_windows.ParamInterface.made())
        setup->hide();
}

void TQuelmarF1::showLock()
{
    // Saving and setup are disabled while locked, and exactly one of Motdepasse1 and Blocage1 is
    // visible.
    const bool locked = m_state.Locked;
    Paramtrer1->setIcon(m_imagesMenu.value(locked ? 1 : 0));
    Paramtrerlinterface1->setEnabled(!locked);
    Sauvegarderconfiguration1->setEnabled(!locked);
    Motdepasse1->setVisible(locked);
    Blocage1->setVisible(!locked);
}

void TQuelmarF1::ParamInterfaceClosed()
{
    // Keeps the menu check in step when the setup window closes by itself, so the next click
    // checks it and shows the window again.
    Paramtrerlinterface1->setChecked(false);
}
