// The main window's personal spiral: personal mode, the events edited
// through the event dialog, and the personal event files (".cal").
#include "viewer/mainwindow/QuelmarU1.h"

#include "common/DateText.h"
#include "platform/dialogs/MessageBoxes.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/personal/PersonalEvents.h"
#include "viewer/personal/QuelmarU3.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

bool confirmedNoOk(const QString& question, QWidget* owner)
{
    return AskQuestion(question, TQuestionButtons::NoOk, owner) == TMessageAnswer::Ok;
}

} // namespace

void TQuelmarF1::Personnalise1Click(QObject* Sender)
{
    if (m_state.PersonalModified && m_state.PersonalMode && !confirmedNoOk(tr("Quitter la spirale personnalisée\rsans la sauvegarder ?"), this))
        return;
    m_state.PersonalModified = false;
    m_state.PersonalMode = !m_state.PersonalMode;
    const bool personal = m_state.PersonalMode;
    Personnalise1->setChecked(personal);
    Editervnement1->setEnabled(personal);
    Sauvegarder1->setEnabled(personal);
    Ouvrir1->setEnabled(personal);
    // Entering keeps the events shown as the first personal list. Leaving
    // for a data set or for good (the "Données" menu as sender) reloads
    // nothing: the caller goes on.
    if (personal || Sender == Donnes1)
        return;
    LoadEvents();
    FreeEventSpheres();
    CreateEventSpheres();
    BtnRot1AngleChange(BtnRot3);
}

void TQuelmarF1::Editervnement1Click(QObject*)
{
    TEditionEven* dialog = m_windows.EditionEven.get();
    if (!dialog)
        return;
    dialog->SetEventDate(m_state.CurrentDate);
    dialog->SetEventText(QString());
    dialog->SetEventPlace(std::nullopt);
    dialog->SetModifCaption(TEditionEven::ModifCaption::Add);
    dialog->BtnSupp->setEnabled(false);
    dialog->ShowNewEvent();
    // The event the marker touches is modified or deleted; with none, one is added.
    const int n = m_state.TouchedEventIndex;
    const bool touched = n >= 0 && n < m_state.Events.count();
    if (touched) {
        dialog->SetEventText(m_state.Events.ListBox3[n]);
        dialog->ShowModifiedEvent(m_state.Events.ListBox3[n]);
        dialog->SetEventDate(DateFromText(m_state.Events.ListBox2[n]));
        dialog->SetEventPlace(m_state.Events.place(n));
        dialog->SetModifCaption(TEditionEven::ModifCaption::Modify);
        dialog->BtnSupp->setEnabled(true);
    }

    switch (dialog->EditEvent()) {
    case TEditionEven::AddEvent:
        m_state.Events.ListBox2.append(EventDateText(dialog->EventDate));
        m_state.Events.ListBox3.append(dialog->EventText);
        m_state.Events.Places.resize(m_state.Events.ListBox2.size() - 1);
        m_state.Events.Places.append(dialog->EventPlace);
        break;
    case TEditionEven::ModifyEvent:
        if (!touched)
            return;
        m_state.Events.ListBox3[n] = dialog->EventText; // the date stays
        m_state.Events.Places.resize(m_state.Events.ListBox2.size());
        m_state.Events.Places[n] = dialog->EventPlace;
        break;
    case TEditionEven::DeleteEvent:
        if (!touched)
            return;
        m_state.Events.ListBox2.removeAt(n);
        m_state.Events.ListBox3.removeAt(n);
        if (n < m_state.Events.Places.size())
            m_state.Events.Places.removeAt(n);
        break;
    default:
        return;
    }
    m_state.PersonalModified = true;
    FreeEventSpheres();
    CreateEventSpheres();
    BtnRot1AngleChange(BtnRot3); // the touched event and its label follow the new list
}

void TQuelmarF1::Sauvegarder1Click(QObject*)
{
    if (!SaveDialog1.Execute(this))
        return;
    if (!WriteCalFile(SaveDialog1.FileName, m_state.Events)) {
        ShowErrorMessage(tr("Ecriture du fichier : \r%1\rimpossible !").arg(SaveDialog1.FileName), this);
        return;
    }
    m_state.PersonalModified = false;
}

void TQuelmarF1::Ouvrir1Click(QObject*)
{
    // Unsaved events are not replaced without the user's word.
    if (m_state.PersonalModified && !confirmedNoOk(tr("Remplacer la spirale personnalisée\rsans la sauvegarder ?"), this))
        return;
    if (!OpenDialog1.Execute(this))
        return;
    OpenPersonalFile(OpenDialog1.FileName);
}

void TQuelmarF1::OpenPersonalFile(const QString& fileName)
{
    EventTable events;
    const QString refusal = LoadCalFile(fileName, events);
    if (!refusal.isEmpty()) {
        ShowErrorMessage(refusal, this);
        return;
    }
    m_state.Events = std::move(events);
    ShowUnreadableEvents(fileName);
    FreeEventSpheres();
    CreateEventSpheres();
    BtnRot1AngleChange(BtnRot3);
    // The events shown are those of the file: nothing is left to save.
    m_state.PersonalModified = false;
}
