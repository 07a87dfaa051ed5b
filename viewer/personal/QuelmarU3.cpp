#include "viewer/personal/QuelmarU3.h"

#include "platform/controls/Fonts.h"
#include "platform/controls/TScrewPanel.h"
#include "viewer/personal/PersonalEvents.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

const QString AddCaption = QStringLiteral("Ajouter");

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

} // namespace

TEditionEven::TEditionEven(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditionEven"));
    setWindowTitle(QStringLiteral("Edition d'un événement"));
    // A fixed dialog border: no resizing, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFont(WindowFont());
    setFixedSize(394, 163);

    auto* panel = new TScrewPanel(this);
    panel->setObjectName(QStringLiteral("ScrewPanel1"));
    panel->setGeometry(rect());

    Label2 = new QLabel(QStringLiteral("Date de l'événement (Ma) :"), panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont dateFont = font();
    dateFont.setPixelSize(16);
    Label2->setFont(dateFont);
    Label2->setGeometry(16, 14, 362, 22);

    Label1 = new QLabel(QStringLiteral("Texte de l'événement :"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 50, 362, 16);

    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 68, 362, 22);
    Label1->setBuddy(Edit1);

    BtnModif = button(panel, "BtnModif", QStringLiteral("Ajouter/modifier"), {16, 114, 110, 28});
    BtnSupp = button(panel, "BtnSupp", QStringLiteral("Supprimer"), {142, 114, 110, 28});
    BtnCancel = button(panel, "BtnCancel", QStringLiteral("Annuler"), {268, 114, 110, 28});
    // Enter in the edit box presses BtnModif; Escape is "Annuler".
    BtnModif->setDefault(true);
    BtnCancel->setAutoDefault(false);
    setTabOrder(Edit1, BtnModif);
    setTabOrder(BtnModif, BtnSupp);
    setTabOrder(BtnSupp, BtnCancel);

    connect(BtnModif, &QPushButton::clicked, this, [this] {
        BtnModifClick();
        accept();
    });
    connect(BtnSupp, &QPushButton::clicked, this, [this] {
        BtnSuppClick();
        accept();
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TEditionEven::SetEventDate(double date)
{
    EventDate = date;
    Label2->setText(QStringLiteral("Date de l'événement : ") + EventDateText(date) + QStringLiteral(" Ma"));
}

void TEditionEven::SetEventText(const QString& text)
{
    EventText = text;
    Edit1->setText(text);
}

int TEditionEven::EditEvent()
{
    exec();
    return EditAction;
}

void TEditionEven::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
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
    EditAction = NoAction;
}

void TEditionEven::BtnModifClick()
{
    EventText = Edit1->text();
    EditAction = BtnModif->text() == AddCaption ? AddEvent : ModifyEvent;
}

void TEditionEven::BtnSuppClick()
{
    EditAction = DeleteEvent;
}
