#pragma once

#include "common/PlaceText.h"

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// "Edition d'un événement": the dialog that adds, modifies or deletes one
// personal event. It is made hidden at start-up and knows nothing of the
// main window: the main window gives it one event at a time (SetEventDate,
// SetEventText, SetEventPlace, the caption of BtnModif and whether BtnSupp may be used),
// asks EditEvent, and changes its event list by the answer.
class TEditionEven : public QDialog {
    Q_OBJECT
public:
    // What the user chose in the dialog.
    enum Action { NoAction = 0, AddEvent = 1, ModifyEvent = 2, DeleteEvent = 3 };

    explicit TEditionEven(QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    // Which event the dialog changes: the existing one's text, or that a new
    // one is added.
    QLabel* LabelEvenement = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label3 = nullptr;    // "Lieu (facultatif)"
    QLineEdit* Edit2 = nullptr;  // latitude, decimal degrees
    QLineEdit* Edit3 = nullptr;  // longitude, decimal degrees
    QLabel* LabelErreur = nullptr;
    QPushButton* BtnModif = nullptr;
    QPushButton* BtnSupp = nullptr;
    QPushButton* BtnCancel = nullptr;

    double EventDate = 0;  // Ma
    QString EventText;
    // Where the event happened today, if the user says: both numbers given,
    // or neither.
    std::optional<GeoPlace> EventPlace;
    int EditAction = NoAction;

    // The caption of BtnModif: "Ajouter/modifier" until the main window
    // says whether the event is added or modified.
    enum class ModifCaption { AddOrModify, Add, Modify };
    void SetModifCaption(ModifCaption caption);

    // The date shown, in the form of an added event's date text (with the
    // decimal mark of the language).
    void SetEventDate(double date);
    void SetEventText(const QString& text);
    void SetEventPlace(const std::optional<GeoPlace>& place);
    // The dialog adds a new event, or modifies the existing event whose
    // text (as it is before any change) it then shows above the edit box.
    void ShowNewEvent();
    void ShowModifiedEvent(const QString& existingText);
    // Shows the dialog modally; returns EditAction.
    int EditEvent();

    void FormShow();
    // False, with the reason written in the dialog, when the place typed
    // cannot be read: the dialog then stays open.
    bool BtnModifClick();
    void BtnSuppClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The texts in the language in use, written at the making of the dialog
    // and at every change of language.
    void retranslate();
    ModifCaption m_caption = ModifCaption::AddOrModify;
    bool m_hasDate = false; // a date was given: Label2 shows it
    // What LabelEvenement says: nothing until the main window tells, a new
    // event, or the event modified with its text as it was.
    enum class WhichEvent { Unsaid, New, Modified };
    void showWhichEvent();
    WhichEvent m_whichEvent = WhichEvent::Unsaid;
    QString m_modifiedText;
};
