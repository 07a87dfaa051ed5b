#include "viewer/palaeo/TMonLieu.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A number of a place as the data files write it (a dot, any number of
// decimals), with a comma as the user reads it.
QString degreesText(double value)
{
    return QString::number(value, 'g', 10).replace(u'.', u',');
}

} // namespace

TMonLieu::TMonLieu(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MonLieu"));
    setWindowTitle(QStringLiteral("Mon lieu"));
    EditNom = new QLineEdit(this);
    EditNom->setObjectName(QStringLiteral("EditNom"));
    EditNom->setPlaceholderText(QStringLiteral("Paris"));
    EditLatitude = new QLineEdit(this);
    EditLatitude->setObjectName(QStringLiteral("EditLatitude"));
    EditLatitude->setPlaceholderText(QStringLiteral("48,8566 (nord positif)"));
    EditLongitude = new QLineEdit(this);
    EditLongitude->setObjectName(QStringLiteral("EditLongitude"));
    EditLongitude->setPlaceholderText(QStringLiteral("2,3522 (est positif)"));
    LabelErreur = new QLabel(this);
    LabelErreur->setObjectName(QStringLiteral("LabelErreur"));
    LabelErreur->setWordWrap(true);
    LabelErreur->setStyleSheet(QStringLiteral("color: #b00000"));

    BtnGlobe = new QPushButton(QStringLiteral("Choisir sur le globe"), this);
    BtnGlobe->setObjectName(QStringLiteral("BtnGlobe"));
    BtnEffacer = new QPushButton(QStringLiteral("Effacer"), this);
    BtnEffacer->setObjectName(QStringLiteral("BtnEffacer"));
    BtnEffacer->setToolTip(QStringLiteral("Oublie le lieu"));
    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nom :"), EditNom);
    form->addRow(QStringLiteral("Latitude (°) :"), EditLatitude);
    form->addRow(QStringLiteral("Longitude (°) :"), EditLongitude);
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
        m_choice = OnGlobe;
        accept();
    });
    connect(BtnEffacer, &QPushButton::clicked, this, [this] {
        m_choice = Cleared;
        accept();
    });
}

void TMonLieu::setPlace(const std::optional<MyPlace>& place, bool globeUsable)
{
    EditNom->setText(place ? place->name : QString());
    EditLatitude->setText(place ? degreesText(place->place.latitude) : QString());
    EditLongitude->setText(place ? degreesText(place->place.longitude) : QString());
    LabelErreur->clear();
    BtnEffacer->setEnabled(place.has_value());
    BtnGlobe->setEnabled(globeUsable);
    BtnGlobe->setToolTip(globeUsable ? QStringLiteral("Cliquez ensuite sur le globe à l'endroit de votre lieu")
                                     : QStringLiteral("Le globe doit montrer la Terre d'aujourd'hui (0 Ma)"));
    m_choice = Typed;
}

void TMonLieu::BtnOkClick()
{
    const std::optional<GeoPlace> place = PlaceFromTexts(EditLatitude->text().trimmed(), EditLongitude->text().trimmed());
    if (!place) {
        LabelErreur->setText(
            QStringLiteral("Latitude de -90 à 90 et longitude de -180 à 180, en degrés décimaux."));
        return;
    }
    m_place = {EditNom->text().trimmed(), *place};
    m_choice = Typed;
    accept();
}
