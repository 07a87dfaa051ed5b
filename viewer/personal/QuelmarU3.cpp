/*
 * A fixed-size modal dialog that edits one personal event. It shows the date as the event file
 * writes it, says whether the event is new or which one it replaces, and takes the text and an
 * optional latitude and longitude. The caller sets date, text, place, caption and which event
 * through the Set and Show methods, then calls EditEvent, which runs exec and returns EditAction.
 * EventText and EventPlace are updated only when BtnModif succeeds, and each show resets
 * EditAction to NoAction.
 */
#include "viewer/personal/QuelmarU3.h"

#include "common/Translations.h"
#include "platform/controls/Fonts.h"
#include "platform/controls/TScrewPanel.h"
#include "viewer/personal/PersonalEvents.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

// Buttons are placed at absolute positions on the dialog's fixed surface; no layout manages them.
QPushButton* button(QWidget* parent, const char* name, const QRect& place)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

} // namespace

TEditionEven::TEditionEven(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditionEven"));
    // A fixed dialog border: no resizing, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFont(WindowFont());
    // The size is fixed because every child below is given absolute pixel geometry inside these
    // bounds.
    setFixedSize(394, 251);

    auto* panel = new TScrewPanel(this);
    panel->setObjectName(QStringLiteral("ScrewPanel1"));
    // The panel covers the whole dialog and carries every control.
    panel->setGeometry(rect());

    Label2 = new QLabel(panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont dateFont = font();
    dateFont.setPixelSize(16);
    Label2->setFont(dateFont);
    Label2->setGeometry(16, 14, 362, 22);

    // Under the date, the event as it is: nobody replaces an event without
    // seeing which one.
    LabelEvenement = new QLabel(panel);
    LabelEvenement->setObjectName(QStringLiteral("LabelEvenement"));
    LabelEvenement->setGeometry(16, 42, 362, 32);
    LabelEvenement->setWordWrap(true);
    LabelEvenement->setTextFormat(Qt::PlainText);

    Label1 = new QLabel(panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 86, 362, 16);

    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 104, 362, 22);
    Label1->setBuddy(Edit1);

    Label3 = new QLabel(panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(16, 136, 362, 16);
    Edit2 = new QLineEdit(panel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(16, 154, 175, 22);
    Edit3 = new QLineEdit(panel);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setGeometry(203, 154, 175, 22);
    Label3->setBuddy(Edit2);
    LabelErreur = new QLabel(panel);
    LabelErreur->setObjectName(QStringLiteral("LabelErreur"));
    LabelErreur->setGeometry(16, 178, 362, 16);
    LabelErreur->setStyleSheet(QStringLiteral("color: #b00000"));

    BtnModif = button(panel, "BtnModif", {16, 202, 110, 28});
    BtnSupp = button(panel, "BtnSupp", {142, 202, 110, 28});
    BtnCancel = button(panel, "BtnCancel", {268, 202, 110, 28});
    // Enter in the edit box presses BtnModif; Escape is "Annuler".
    BtnModif->setDefault(true);
    // Without this, Annuler would become the default button on taking focus, and Enter would no
    // longer mean BtnModif.
    BtnCancel->setAutoDefault(false);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, BtnModif);
    setTabOrder(BtnModif, BtnSupp);
    setTabOrder(BtnSupp, BtnCancel);

    // The dialog closes only when the place typed can be read; otherwise it stays open with the
    // error shown.
    connect(BtnModif, &QPushButton::clicked, this, [this] {
        if (BtnModifClick())
            accept();
    });
    // Deleting needs no check: the action is set and the dialog closes.
    connect(BtnSupp, &QPushButton::clicked, this, [this] {
        BtnSuppClick();
        accept();
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

void TEditionEven::changeEvent(QEvent* event)
{
    // The date, caption and event line are rebuilt from stored state, so a change of language
    // keeps what the caller set.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TEditionEven::retranslate()
{
    setWindowTitle(tr("Edition d'un événement"));
    // Once a date is set, its label is rebuilt through SetEventDate, so the date keeps the new
    // language's wording and decimal mark.
    if (m_hasDate)
        SetEventDate(EventDate);
    else
        Label2->setText(tr("Date de l'événement (Ma) :"));
    Label1->setText(tr("Texte de l'événement :"));
    showWhichEvent();
    Label3->setText(tr("Lieu (facultatif), latitude et longitude en degrés :"));
    Edit2->setPlaceholderText(tr("latitude : %1 (nord positif)").arg(LocaleInUse().toString(21.4)));
    Edit3->setPlaceholderText(tr("longitude : %1 (est positif)").arg(u'-' + LocaleInUse().toString(89.5)));
    // The caption is rebuilt from m_caption, not read back from the button.
    SetModifCaption(m_caption);
    BtnSupp->setText(tr("Supprimer"));
    BtnCancel->setText(tr("Annuler"));
}

void TEditionEven::SetModifCaption(ModifCaption caption)
{
    m_caption = caption;
    BtnModif->setText(caption == ModifCaption::Add      ? tr("Ajouter")
                          : caption == ModifCaption::Modify ? tr("Modifier")
                                                            : tr("Ajouter/modifier"));
}

void TEditionEven::SetEventDate(double date)
{
    EventDate = date;
    m_hasDate = true;
    // The date as the event file will hold it, its decimal mark the language's.
    QString shown = EventDateText(date);
    // EventDateText always writes a comma: -143.1 gives "-143,100", shown as "-143.100" in a
    // language whose decimal point is a dot.
    shown.replace(u',', LocaleInUse().decimalPoint());
    Label2->setText(tr("Date de l'événement : %1 Ma").arg(shown));
}

void TEditionEven::SetEventText(const QString& text)
{
    EventText = text;
    Edit1->setText(text);
}

void TEditionEven::SetEventPlace(const std::optional<GeoPlace>& place)
{
    EventPlace = place;
    // Written as the data files write them, with a decimal comma.
    auto text = [](double v) { return QString::number(v, 'g', 10).replace(u'.', u','); };
    Edit2->setText(place ? text(place->latitude) : QString());
    Edit3->setText(place ? text(place->longitude) : QString());
    // An error left from an earlier edit is cleared along with the old place.
    LabelErreur->clear();
}

void TEditionEven::ShowNewEvent()
{
    m_whichEvent = WhichEvent::New;
    m_modifiedText.clear();
    showWhichEvent();
}

void TEditionEven::ShowModifiedEvent(const QString& existingText)
{
    m_whichEvent = WhichEvent::Modified;
    m_modifiedText = existingText;
    showWhichEvent();
}

void TEditionEven::showWhichEvent()
{
    switch (m_whichEvent) {
    case WhichEvent::Unsaid:
        LabelEvenement->clear();
        return;
    case WhichEvent::New:
        LabelEvenement->setText(tr("Nouvel événement à cette date."));
        return;
    case WhichEvent::Modified:
        break;
    }
    // Two lines at most, the words before the text included: a long text
    // ends in "…".
    constexpr int WordsBefore = 200;
    // Two lines' width is twice the label width, less WordsBefore pixels kept for the words around
    // the text; the 362-pixel label leaves 524 pixels.
    const QString text = LabelEvenement->fontMetrics().elidedText(m_modifiedText, Qt::ElideRight,
                                                                  2 * LabelEvenement->width() - WordsBefore);
    LabelEvenement->setText(tr("Événement modifié : « %1 »").arg(text));
}

int TEditionEven::EditEvent()
{
    exec();
    return EditAction;
}

void TEditionEven::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows asked for by the program recentre and reset the dialog; spontaneous ones from the
    // window system leave it as it is.
    if (event->spontaneous())
        return;
    // Centred on the screen, frame included, each time it is shown.
    if (QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    FormShow();
}

void TEditionEven::FormShow()
{
    // The text selected, ready to be typed over.
    Edit1->setFocus();
    Edit1->selectAll();
    // Resetting here makes a dialog closed by Annuler or its close box return NoAction from
    // EditEvent.
    EditAction = NoAction;
}

bool TEditionEven::BtnModifClick()
{
    const QString latitude = Edit2->text().trimmed(), longitude = Edit3->text().trimmed();
    std::optional<GeoPlace> place;
    // With both boxes empty there is no place; as soon as one is filled, the pair is read together
    // and refused if PlaceFromTexts gives nothing.
    if (!latitude.isEmpty() || !longitude.isEmpty()) {
        place = PlaceFromTexts(latitude, longitude);
        if (!place) {
            LabelErreur->setText(tr("Lieu : latitude de -90 à 90 et longitude de -180 à 180."));
            (latitude.isEmpty() || PlaceFromTexts(latitude, u"0") ? Edit3 : Edit2)->setFocus();
            return false;
        }
    }
    EventText = Edit1->text();
    EventPlace = place;
    // The action follows the button's current text: only the caption "Ajouter" in the language in
    // use gives AddEvent, so both "Modifier" and "Ajouter/modifier" give ModifyEvent.
    EditAction = BtnModif->text() == tr("Ajouter") ? AddEvent : ModifyEvent;
    return true;
}

void TEditionEven::BtnSuppClick()
{
    EditAction = DeleteEvent;
}
