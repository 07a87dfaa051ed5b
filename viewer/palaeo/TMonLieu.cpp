/*
 * Runs the dialog where the user types a name and coordinates, asks to pick a place on the globe,
 * or clears the place. setPlace fills the fields, clears any earlier error and resets the choice
 * to Typed, so it must be called before each showing. The three accepting buttons each set
 * m_choice before accept(), and the caller reads choice() and, for Typed, place(). A refused entry
 * keeps the dialog open and shows the error, which retranslate rewrites in the language in use.
 */
#include "viewer/palaeo/TMonLieu.h"

#include "common/Translations.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A number of a place as the data files write it (a dot, any number of
// decimals), with the decimal mark of the language in use.
QString degreesText(double value)
{
    // Up to ten significant digits, then the dot is swapped for the locale's mark: 48.8566 becomes
    // "48,8566" where the comma is in use.
    return QString::number(value, 'g', 10).replace(u'.', LocaleInUse().decimalPoint());
}

} // namespace

TMonLieu::TMonLieu(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MonLieu"));
    EditNom = new QLineEdit(this);
    EditNom->setObjectName(QStringLiteral("EditNom"));
    EditNom->setPlaceholderText(QStringLiteral("Paris"));
    EditLatitude = new QLineEdit(this);
    EditLatitude->setObjectName(QStringLiteral("EditLatitude"));
    EditLongitude = new QLineEdit(this);
    EditLongitude->setObjectName(QStringLiteral("EditLongitude"));
    LabelErreur = new QLabel(this);
    LabelErreur->setObjectName(QStringLiteral("LabelErreur"));
    LabelErreur->setWordWrap(true);
    LabelErreur->setStyleSheet(QStringLiteral("color: #b00000"));

    BtnGlobe = new QPushButton(this);
    BtnGlobe->setObjectName(QStringLiteral("BtnGlobe"));
    BtnEffacer = new QPushButton(this);
    BtnEffacer->setObjectName(QStringLiteral("BtnEffacer"));
    BtnOk = new QPushButton(this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnAnnuler = new QPushButton(this);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));

    auto* form = new QFormLayout;
    LabelNom = new QLabel(this);
    LabelLatitude = new QLabel(this);
    LabelLongitude = new QLabel(this);
    form->addRow(LabelNom, EditNom);
    form->addRow(LabelLatitude, EditLatitude);
    form->addRow(LabelLongitude, EditLongitude);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnGlobe);
    buttons->addWidget(BtnEffacer);
    buttons->addStretch();
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnAnnuler);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(LabelErreur);
    column->addLayout(buttons);

    connect(BtnOk, &QPushButton::clicked, this, &TMonLieu::BtnOkClick);
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnGlobe, &QPushButton::clicked, this, [this] {
        // The choice is set before accept() so the caller sees it once exec() returns.
        m_choice = OnGlobe;
        accept();
    });
    connect(BtnEffacer, &QPushButton::clicked, this, [this] {
        m_choice = Cleared;
        accept();
    });
    retranslate();
}

void TMonLieu::retranslate()
{
    setWindowTitle(tr("Mon lieu"));
    LabelNom->setText(tr("Nom :"));
    LabelLatitude->setText(tr("Latitude (°) :"));
    LabelLongitude->setText(tr("Longitude (°) :"));
    EditLatitude->setPlaceholderText(tr("48,8566 (nord positif)"));
    EditLongitude->setPlaceholderText(tr("2,3522 (est positif)"));
    BtnGlobe->setText(tr("Choisir sur le globe"));
    // Depends on m_globeUsable, so setPlace must store that flag before it calls this.
    BtnGlobe->setToolTip(m_globeUsable ? tr("Cliquez ensuite sur le globe à l'endroit de votre lieu")
                                       : tr("Le globe doit montrer la Terre d'aujourd'hui (0 Ma)"));
    BtnEffacer->setText(tr("Effacer"));
    BtnEffacer->setToolTip(tr("Oublie le lieu"));
    BtnOk->setText(tr("OK"));
    BtnAnnuler->setText(tr("Annuler"));
    // Only a refused entry shows the error; keeping it here writes it again in a new language.
    if (m_placeRefused)
        LabelErreur->setText(tr("Latitude de -90 à 90 et longitude de -180 à 180, en degrés décimaux."));
}

void TMonLieu::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TMonLieu::setPlace(const std::optional<MyPlace>& place, bool globeUsable)
{
    EditNom->setText(place ? place->name : QString());
    EditLatitude->setText(place ? degreesText(place->place.latitude) : QString());
    EditLongitude->setText(place ? degreesText(place->place.longitude) : QString());
    m_placeRefused = false;
    LabelErreur->clear();
    // There is nothing to forget when no place was given.
    BtnEffacer->setEnabled(place.has_value());
    BtnGlobe->setEnabled(globeUsable);
    m_globeUsable = globeUsable;
    retranslate();
    // Resets a choice left from an earlier use of the same dialog.
    m_choice = Typed;
}

void TMonLieu::BtnOkClick()
{
    const std::optional<GeoPlace> place = PlaceFromTexts(EditLatitude->text().trimmed(), EditLongitude->text().trimmed());
    // An entry PlaceFromTexts cannot read leaves the dialog open and m_place unchanged, with the
    // error shown.
    if (!place) {
        m_placeRefused = true;
        retranslate();
        return;
    }
    // The name is trimmed and may be empty; m_place is set only here, just before accept().
    m_place = {EditNom->text().trimmed(), *place};
    m_choice = Typed;
    accept();
}
