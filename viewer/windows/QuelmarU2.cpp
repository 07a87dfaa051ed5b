/*
 * Builds the about box, which also serves as the start-up splash, and holds every close until
 * HoldMs have passed since it was last shown. showEvent records ShownTick from the TickCount
 * clock; done, through which every close passes, calls FormCloseQuery, which waits in a nested
 * event loop and only then lets QDialog::done run. m_holding turns a second close during the wait
 * into a no-op.
 */
#include "viewer/windows/QuelmarU2.h"

#include "platform/controls/Colors.h"
#include "platform/controls/Fonts.h"
#include "platform/controls/Glyphs.h"
#include "platform/controls/TPanel.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <chrono>

namespace {

quint32 systemTickCount()
{
    using namespace std::chrono;
    // Milliseconds since the steady clock's epoch, cut to 32 bits, so the count wraps as Elapsed
    // expects.
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(left, top);
    // Sized to its text, since a label placed by move has no layout to size it.
    l->adjustSize();
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), TickCount(systemTickCount)
{
    setObjectName(QStringLiteral("AboutBox"));
    // A caption bar without any button: no system menu, no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(WindowFont());
    setFixedSize(301, 173);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 289, 121);
    Panel1->setBevels(BevelKind::Lowered, BevelKind::Raised, 1);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 104, 40);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QPixmap::fromImage(Glyphs::ProgramLogo(QSize(104, 40))));

    ProductName = label(Panel1, "ProductName", QStringLiteral("Quelmar"), 120, 8);
    Version = label(Panel1, "Version", QString(), 144, 32);
    Credits = label(Panel1, "Credits", QString(), 64, 64);
    LabelTemp = label(this, "LabelTemp", QString(), 78, 144);
    QPalette red = LabelTemp->palette();
    red.setColor(QPalette::WindowText, clRed);
    LabelTemp->setPalette(red);

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 140, 75, 25);
    OKButton->setDefault(true);
    // Hidden while the box is the start-up splash; ShowAbout shows it for the menu.
    OKButton->setVisible(false);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(OKButton); });
    retranslate();
}

void TAboutBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TAboutBox::retranslate()
{
    setWindowTitle(tr("A propos"));
    Version->setText(tr("Version 0.3 beta test"));
    Credits->setText(tr("Scénario : l'équipe Quelmar\n"
                        "Iconographie : l'équipe Quelmar\n"
                        "Réalisation : l'équipe Quelmar"));
    LabelTemp->setText(tr("Chargement de l'application ..."));
    // Resized after each translation, as the new texts can be longer.
    for (QLabel* text : {Version, Credits, LabelTemp})
        text->adjustSize();
    OKButton->setText(tr("OK"));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // ShownTick is taken at every showing, so a box shown again holds for a full HoldMs once more.
    QDialog::showEvent(event);
    FormShow();
}

void TAboutBox::FormShow()
{
    ShownTick = TickCount();
}

void TAboutBox::OKButtonClick(QObject*)
{
    // ShownTick is zeroed before accept, which still goes through done and its hold.
    ShownTick = 0;
    accept();
}

void TAboutBox::ShowAbout()
{
    LabelTemp->setVisible(false);
    OKButton->setVisible(true);
    exec();
}

void TAboutBox::FormCloseQuery(bool& CanClose)
{
    setCursor(Qt::WaitCursor);
    Panel1->setCursor(Qt::WaitCursor);
    m_holding = true;
    // Sleep in a nested event loop, woken at most every 100 ms to look at
    // the clock again: the windows keep repainting and answering meanwhile.
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (;;) {
        // Unsigned subtraction in Elapsed survives the wrap: a shown tick of 0xFFFFFFF0 and a
        // current tick of 0x10 give 32 ms.
        const quint32 elapsed = Elapsed(TickCount(), ShownTick);
        if (elapsed > quint32(HoldMs))
            break;
        // Sleeps until just past the end of the hold, at most 100 ms at a time: with 3950 ms
        // elapsed of 4000, the timer is set to 51 ms.
        wake.start(int(qMin<quint32>(quint32(HoldMs) - elapsed + 1, 100)));
        loop.exec();
    }
    m_holding = false;
    setCursor(Qt::ArrowCursor);
    Panel1->setCursor(Qt::ArrowCursor);
    CanClose = true;
}

void TAboutBox::done(int result)
{
    // A second request while one is held: the first one will close the box.
    if (m_holding)
        return;
    bool canClose = false;
    FormCloseQuery(canClose);
    if (canClose)
        QDialog::done(result);
}
