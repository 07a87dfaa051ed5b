// The controls of the main window, at their design places: the layout is
// also shown as a picture by the interface setup window, whose click zones
// rely on these positions.
#include "viewer/mainwindow/QuelmarU1.h"

#include "common/DataKeys.h"
#include "common/Translations.h"
#include "platform/controls/Colors.h"
#include "platform/controls/Fonts.h"
#include "platform/controls/Glyphs.h"
#include "platform/controls/TLEDDisplay.h"
#include "platform/controls/TLMDLEDLabel.h"
#include "platform/controls/TLMDShapeButton.h"
#include "platform/controls/TLMDStaticText.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxSlider.h"
#include "platform/controls/TScrewPanel.h"
#include "platform/gl/GLSceneViewer.h"
#include "viewer/knob/TBtnRot.h"

#include <QLabel>
#include <QLocale>
#include <QToolButton>

namespace {

template <class T>
T* make(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

TPanel* tealPanel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* p = make<TPanel>(parent, name, left, top, width, height);
    p->setColor(clTeal);
    p->setBevels(BevelKind::Lowered, BevelKind::None, 1);
    return p;
}

// A label in aqua on the teal of its panel.
QLabel* aquaLabel(QWidget* parent, const char* name, const QRect& geometry, const QFont& font)
{
    auto* l = make<QLabel>(parent, name, geometry.left(), geometry.top(), geometry.width(), geometry.height());
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, clAqua);
    l->setPalette(pal);
    l->setFont(font);
    return l;
}

QToolButton* speedButton(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* b = make<QToolButton>(parent, name, left, top, width, height);
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(16, 16));
    return b;
}

// A time knob with the settings the three share.
TBtnRot* timeKnob(QWidget* parent, const char* name, int left, int top)
{
    auto* k = new TBtnRot(parent);
    k->setObjectName(QString::fromLatin1(name));
    k->move(left, top);
    k->setTaille(80);
    k->setTailleDiode(15);
    k->setMargeDiode(4);
    k->setBevelBtn(2);
    k->setColor(clBtnFace);
    k->setColorDiodeOff(clTeal);
    k->setColorDiodeON(clAqua);
    k->setCursorBtn(Qt::PointingHandCursor);
    k->setDiodeVisible(true);
    k->setDiodeBlink(false);
    k->setHoraire(true);
    k->setBlockMax(true);
    k->setBlockMin(true);
    k->setBlockZero(false);
    k->setTexteBtnTaille(8);
    k->setTour(0);
    k->setShowHint(true);
    return k;
}

} // namespace

void TQuelmarF1::buildTopBand(QWidget* client)
{
    ScrewPanel1 = make<TScrewPanel>(client, "ScrewPanel1", 7, 0, 898, 201);
    ScrewPanel1->setShowScrews(true);
    ScrewPanel1->setScrewSize(4);
    ScrewPanel1->setMargin(3);

    // The date in figures: sign, whole Ma, comma, thousandths.
    Panel7 = tealPanel(ScrewPanel1, "Panel7", 52, 8, 274, 35);
    Signe = aquaLabel(Panel7, "Signe", QRect(8, 0, 32, 35), DesignFont(QStringLiteral("MS Sans Serif"), 27));
    Signe->setText(QStringLiteral("+"));
    Signe->setAlignment(Qt::AlignCenter);
    LEDDisplay1 = make<TLEDDisplay>(Panel7, "LEDDisplay1", 44, 2, 110, 31);
    LEDDisplay1->setNumDigits(4);
    LEDDisplay1->setLeadingZero(true);
    LEDDisplay1->setDigitHeight(25);
    LEDDisplay1->setDigitWidth(20);
    LEDDisplay1->setDigitLineWidth(3);
    LEDDisplay1->setBevelled(true);
    LEDDisplay1->setDecSeparator(u',');
    LEDDisplay1->setColors(clTeal, clAqua, clTeal.darker(125));
    Label4 = aquaLabel(Panel7, "Label4", QRect(156, -4, 16, 39), DesignFont(QStringLiteral("MS Sans Serif"), 32));
    Label4->setText(QStringLiteral(","));
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    LEDDisplay2 = make<TLEDDisplay>(Panel7, "LEDDisplay2", 174, 4, 76, 27);
    LEDDisplay2->setNumDigits(3);
    LEDDisplay2->setLeadingZero(true);
    LEDDisplay2->setDigitHeight(22);
    LEDDisplay2->setDigitWidth(14);
    LEDDisplay2->setDigitLineWidth(2);
    LEDDisplay2->setBevelled(true);
    LEDDisplay2->setColors(clTeal, clAqua, clTeal.darker(125));

    LMDStaticText1 = make<TLMDStaticText>(ScrewPanel1, "LMDStaticText1", 334, 8, 52, 35);
    LMDStaticText1->setCaption(QStringLiteral("Ma"));
    LMDStaticText1->setFont(DesignFont(QStringLiteral("Arial"), 24, true));

    // The knobs' places; the knob control takes them over.
    // Each hint says, on its second line, the keys that turn the knob by one
    // turn (see TimeKeyCommandOf).
    BtnRot1 = timeKnob(ScrewPanel1, "BtnRot1", 32, 56);
    BtnRot2 = timeKnob(ScrewPanel1, "BtnRot2", 148, 56);
    BtnRot3 = timeKnob(ScrewPanel1, "BtnRot3", 264, 56);

    LMDShapeButton1 = make<TLMDShapeButton>(ScrewPanel1, "LMDShapeButton1", 368, 80, 30, 30);
    LMDShapeButton1->setText(QStringLiteral("0"));
    LMDShapeButton1->setFont(DesignFont(QStringLiteral("Arial"), 16, true));
    // Under it, play and pause; its text and hint say which (ShowPlaying).
    BtnLecture = make<TLMDShapeButton>(ScrewPanel1, "BtnLecture", 368, 114, 30, 30);
    BtnLecture->setFont(DesignFont(QStringLiteral("DejaVu Sans"), 11, true));

    // The period: its names, with the button of the scale window at the top right.
    Panel4 = tealPanel(ScrewPanel1, "Panel4", 424, 10, 401, 68);
    // Its five lines (eon to stage) all show: the 13-pixel design font had
    // 13-pixel lines, and the letters of its stand-in need more.
    Label1 = aquaLabel(Panel4, "Label1", Panel4->innerRect(),
                       FontForLines(DesignFont(QStringLiteral("MS Sans Serif"), 13), int(PeriodTextKeys.size()),
                                    Panel4->innerRect().height()));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The size the setup window's picture shows it at, under its click zone.
    BtnStrati = speedButton(Panel4, "BtnStrati", 401 - 1 - 72, 1, 72, 22);
    BtnStrati->setFont(WindowFont());
    PanelColor = make<TPanel>(ScrewPanel1, "PanelColor", 832, 10, 25, 68);

    DateLabel1 = make<TLMDLEDLabel>(ScrewPanel1, "DateLabel1", 424, 84, 401, 25);
    DateLabel1->setColors(clTeal, clAqua, clTeal.darker(112));
    DateLabel1->setCharCount(int(QStringLiteral("31 Decembre 23h59:59 FUTUR").size()));
    BtnHlpDate = speedButton(ScrewPanel1, "BtnHlpDate", 832, 84, 24, 24);
    BtnHlpDate->setIcon(Glyphs::icon(Glyphs::Help()));

    Panel6 = tealPanel(ScrewPanel1, "Panel6", 424, 115, 435, 22);
    Label3 = aquaLabel(Panel6, "Label3", Panel6->innerRect().adjusted(3, 0, 0, 0), WindowFont());

    // The date gauge across the band, a display only.
    RxSlider1 = make<TRxSlider>(ScrewPanel1, "RxSlider1", 38, 144, 822, 42);
    RxSlider1->setRange(-4550, 30);
    RxSlider1->setIncrement(1);
    RxSlider1->setValue(0);
    RxSlider1->setColor(clTeal);
    RxSlider1->setEnabled(false);
}

void TQuelmarF1::buildViewAndPictures(QWidget* client)
{
    Panel1 = make<TPanel>(client, "Panel1", 384, 208, 521, 417);
    Panel1->setColor(clTeal);
    Panel1->setBevels(BevelKind::Lowered, BevelKind::None, 2);
    {
        // The caption is black on teal: it shows only when there is no 3D view.
        QPalette pal = Panel1->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        Panel1->setPalette(pal);
    }
    const QRect view = Panel1->innerRect();
    GLSceneViewer1 = make<TGLSceneViewer>(Panel1, "GLSceneViewer1", view.left(), view.top(), view.width(), view.height());
    SetupSpiralView();

    Panel5 = tealPanel(client, "Panel5", 384, 627, 521, 22);
    Label2 = aquaLabel(Panel5, "Label2", Panel5->innerRect().adjusted(3, 0, 0, 0), WindowFont());

    ScrewPanel2 = make<TScrewPanel>(client, "ScrewPanel2", 7, 208, 369, 441);

    Panel2 = tealPanel(ScrewPanel2, "Panel2", 24, 16, 320, 180);
    Panel2->setBevels(BevelKind::Lowered, BevelKind::None, 2);
    const QRect inner2 = Panel2->innerRect();
    Image1 = make<QLabel>(Panel2, "Image1", inner2.left(), inner2.top(), inner2.width(), inner2.height());
    Image1->setAlignment(Qt::AlignCenter);
    LMDStaticTextBio = make<TLMDStaticText>(ScrewPanel2, "LMDStaticTextBio", 24, 200, 290, 22);
    LMDStaticTextBio->setFont(DesignFont(QStringLiteral("Arial"), 16, true));
    BtnNavBio = speedButton(ScrewPanel2, "BtnNavBio", 319, 199, 24, 24);
    BtnNavBio->setIcon(Glyphs::icon(Glyphs::Link()));
    BtnNavBio->setEnabled(false);

    Panel3 = tealPanel(ScrewPanel2, "Panel3", 24, 228, 320, 180);
    Panel3->setBevels(BevelKind::Lowered, BevelKind::None, 2);
    const QRect inner3 = Panel3->innerRect();
    Image2 = make<QLabel>(Panel3, "Image2", inner3.left(), inner3.top(), inner3.width(), inner3.height());
    Image2->setAlignment(Qt::AlignCenter);
    LMDStaticTextPaleo = make<TLMDStaticText>(ScrewPanel2, "LMDStaticTextPaleo", 24, 412, 290, 22);
    LMDStaticTextPaleo->setFont(DesignFont(QStringLiteral("Arial"), 16, true));
    BtnNavPaleo = speedButton(ScrewPanel2, "BtnNavPaleo", 319, 411, 24, 24);
    BtnNavPaleo->setIcon(Glyphs::icon(Glyphs::Link()));
    BtnNavPaleo->setEnabled(false);
}

void TQuelmarF1::retranslateLayout()
{
    // The knobs: the unit of one turn, and the keys that turn them.
    BtnRot1->setTexteBtn(tr("%1 Ma").arg(100));
    BtnRot2->setTexteBtn(tr("%1 Ma").arg(1));
    BtnRot3->setTexteBtn(tr("%1 Ma").arg(LocaleInUse().toString(0.01)));
    BtnRot1->setHint(tr("1 tour = 100 millons d'années\nClavier : Ctrl + Page haut plus tard, Ctrl + Page bas plus tôt"));
    BtnRot2->setHint(tr("1 tour = 1 millon d'années\nClavier : Page haut plus tard, Page bas plus tôt"));
    BtnRot3->setHint(tr("1 tour = 10 000 ans\nClavier : flèche droite plus tard, flèche gauche plus tôt"));
    BtnStrati->setToolTip(tr("Afficher l'échelle stratigraphique\n"
                             "Clavier : Ctrl + flèche gauche ou droite, début de la période "
                             "précédente ou suivante"));
    BtnStrati->setText(tr("Afficher..."));
    for (QToolButton* more : {BtnHlpDate, BtnNavBio, BtnNavPaleo})
        more->setToolTip(tr("Informations complémentaires..."));
    retranslateViewCaption();
    LMDShapeButton1->setToolTip(tr("Retour à zéro\nClavier : touche Début (Origine)"));
    LMDShapeButton1->setAccessibleName(tr("Retour à zéro"));
    PanelColor->setToolTip(tr("Couleur conventionnelle de la période"));
    DateLabel1->setToolTip(tr("Date ramenée à une année"));
    // Names for a screen reader where no caption or hint says it.
    ScrewPanel1->setAccessibleName(tr("Date et période"));
    Panel7->setAccessibleName(tr("Date"));
    LEDDisplay1->setAccessibleName(tr("Millions d'années"));
    LEDDisplay2->setAccessibleName(tr("Milliers d'années"));
    Panel4->setAccessibleName(tr("Période"));
    Panel6->setAccessibleName(tr("Evénement atteint"));
    RxSlider1->setAccessibleName(tr("Frise des temps géologiques (Ma)"));
    GLSceneViewer1->setToolTip(tr("Utiliser les boutons de la souris pour changer le point de vue..."));
    Image2->setToolTip(tr("Double clic pour informations supplémentaires..."));
    Panel1->setAccessibleName(tr("Spirale du temps"));
    Panel5->setAccessibleName(tr("Evénement sous le pointeur"));
    ScrewPanel2->setAccessibleName(tr("Images de la période"));
    Panel2->setAccessibleName(tr("Image de la biosphère"));
    LMDStaticTextBio->setAccessibleName(tr("Titre de l'image de la biosphère"));
    Panel3->setAccessibleName(tr("Image de la paléogéographie"));
    LMDStaticTextPaleo->setAccessibleName(tr("Titre de l'image de la paléogéographie"));
    // The 3D panel's caption shows only without a 3D view; the date panel
    // reads the whole date (set by the recompute).
}
