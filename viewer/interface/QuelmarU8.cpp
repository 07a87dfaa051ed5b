/*
 * Builds the interface setup window: a fixed-size tool window showing a picture of the main window
 * with one click zone per switch, made from the SetupZones table. A click runs its
 * JvTransparentButton2x handler, which calls toggle: toggle asks the Toggle callback for the
 * part's new state, sets the zone's transparency to match and resets the main caption. The zones'
 * transparency is the window's record of the switches: ShowSwitches writes it and Switches reads
 * it back, each finding zones by object name through Zone.
 */
#include "viewer/interface/QuelmarU8.h"

#include "platform/controls/Colors.h"
#include "platform/controls/TJvTransparentButton2.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/WindowPlacement.h"
#include "platform/picture/JpegDecoder.h"
#include "viewer/interface/SetupZones.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>

TParamInterface::TParamInterface(InterfaceActions actions, const InterfaceSwitches& switches, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      m_actions(std::move(actions)), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("ParamInterface"));
    setFixedSize(504, 404);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 384, 504, 20);
    StatusBar1->setSizeGripEnabled(false);
    retranslate();

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 504, 384);
    Panel1->setBevels(BevelKind::None, BevelKind::Lowered, 1);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(PictureOrigin, PictureSize));
    Image1->setPixmap(QPixmap::fromImage(MainWindowPicture()));

    // Both arrays follow the order of SetupZones, from JvTransparentButton21 to
    // JvTransparentButton28, so entry i of each belongs to SetupZones[i].
    TJvTransparentButton2** zones[] = {&JvTransparentButton21, &JvTransparentButton22, &JvTransparentButton23,
                                       &JvTransparentButton24, &JvTransparentButton25, &JvTransparentButton26,
                                       &JvTransparentButton27, &JvTransparentButton28};
    void (TParamInterface::*handlers[])(QObject*) = {
        &TParamInterface::JvTransparentButton21Click, &TParamInterface::JvTransparentButton22Click,
        &TParamInterface::JvTransparentButton23Click, &TParamInterface::JvTransparentButton24Click,
        &TParamInterface::JvTransparentButton25Click, &TParamInterface::JvTransparentButton26Click,
        &TParamInterface::JvTransparentButton27Click, &TParamInterface::JvTransparentButton28Click};
    for (size_t i = 0; i < SetupZones.size(); ++i) {
        const SetupZone& z = SetupZones[i];
        auto* zone = new TJvTransparentButton2(Panel1);
        zone->setObjectName(QString::fromLatin1(z.name));
        zone->setGeometry(z.rect);
        // Only teal zones get a colour here; face zones are left as made.
        if (z.fill == ZoneFill::Teal)
            zone->setColor(clTeal);
        *zones[i] = zone;
        // Each connection captures its own handler and passes the zone itself as the sender.
        connect(zone, &QAbstractButton::clicked, this, [this, zone, handler = handlers[i]] { (this->*handler)(zone); });
    }
    // Runs after every zone is named, because ShowSwitches finds each zone by its object name.
    ShowSwitches(switches);
}

void TParamInterface::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TParamInterface::retranslate()
{
    setWindowTitle(tr("Paramétrage de l'interface"));
    StatusBar1->showMessage(tr("Cliquer sur les composants à cacher ou afficher"));
}

TParamInterface::~TParamInterface() = default;

QImage TParamInterface::MainWindowPicture()
{
    QFile file(QStringLiteral(":/interface/MainWindow.jpg"));
    return file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : QImage();
}

TJvTransparentButton2* TParamInterface::Zone(InterfaceSwitch s) const
{
    // Searches only Panel1's direct children, by the name SetupZones gives the switch: for Ere
    // this is "JvTransparentButton21".
    return Panel1->findChild<TJvTransparentButton2*>(QString::fromLatin1(ZoneOf(s).name), Qt::FindDirectChildrenOnly);
}

void TParamInterface::ShowSwitches(const InterfaceSwitches& switches)
{
    for (InterfaceSwitch s : AllInterfaceSwitches)
        Zone(s)->setTransparent(switches[s]);
}

InterfaceSwitches TParamInterface::Switches() const
{
    InterfaceSwitches switches;
    for (InterfaceSwitch s : AllInterfaceSwitches)
        switches[s] = Zone(s)->Transparent();
    return switches;
}

void TParamInterface::toggle(InterfaceSwitch s)
{
    // Without a main window the zone alone turns over.
    const bool shown = m_actions.Toggle ? m_actions.Toggle(s) : !Zone(s)->Transparent();
    Zone(s)->setTransparent(shown);
    // Runs after every click, whatever state the part ends in.
    ResetMainCaption();
}

void TParamInterface::JvTransparentButton21Click(QObject*) { toggle(InterfaceSwitch::Ere); }
void TParamInterface::JvTransparentButton22Click(QObject*) { toggle(InterfaceSwitch::BoutonStrati); }
void TParamInterface::JvTransparentButton23Click(QObject*) { toggle(InterfaceSwitch::CouleurEre); }
void TParamInterface::JvTransparentButton24Click(QObject*) { toggle(InterfaceSwitch::Date1An); }
void TParamInterface::JvTransparentButton25Click(QObject*) { toggle(InterfaceSwitch::Evenement); }
void TParamInterface::JvTransparentButton26Click(QObject*) { toggle(InterfaceSwitch::Frise); }
void TParamInterface::JvTransparentButton27Click(QObject*) { toggle(InterfaceSwitch::AffichageBio); }
void TParamInterface::JvTransparentButton28Click(QObject*) { toggle(InterfaceSwitch::AffichagePaleo); }

void TParamInterface::ResetMainCaption()
{
    if (m_actions.ResetMainCaption)
        m_actions.ResetMainCaption();
}

void TParamInterface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // m_placed limits placement to the first showing, so later showings do not move the window. A
    // null QPointer, after the main window is destroyed, skips placement.
    if (m_placed || !m_mainWindow)
        return;
    m_placed = true;
    // Beside the main window at the first showing: its parts stay in sight
    // while they are turned over.
    PlaceBesideMainWindow(this, m_mainWindow);
}

void TParamInterface::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Checked after the base handler, so FormClose is emitted only when the close was accepted.
    if (event->isAccepted())
        Q_EMIT FormClose();
}
