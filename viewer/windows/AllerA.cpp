/*
 * Runs the go-to dialog: each showing rebuilds the targets from the tables and empties the text
 * box, each edit relists the matching targets, and Enter, the Go button or a double click resolves
 * either the chosen line or the typed text. A found answer calls goToDate and closes the dialog;
 * any other answer keeps it open and is stored in m_message, so that showMessage can write it
 * again after a change of language.
 */
#include "viewer/windows/AllerA.h"

#include "common/Translations.h"
#include "platform/controls/Fonts.h"
#include "viewer/time/KnobDate.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace {

QString quoted(const QString& text)
{
    // Translated in the dialog's context, so the quotation marks around a name can follow the
    // language.
    return QCoreApplication::translate("TAllerA", "« %1 »").arg(text);
}

} // namespace

TAllerA::TAllerA(const ScaleTable& scale, const EventTable& events, std::function<void(double)> goToDate,
                 QWidget* parent)
    : QDialog(parent), m_scale(scale), m_events(events), m_goToDate(std::move(goToDate))
{
    setObjectName(QStringLiteral("AllerA"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The buddy gives the label's & shortcut to the text box.
    Label1->setBuddy(Edit1);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Only a click focuses the list: Tab goes past it, and Up and Down reach it through the text
    // box's filter.
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    LabelMessage = new QLabel(this);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setWordWrap(true);
    {
        QPalette pal = LabelMessage->palette();
        pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
        LabelMessage->setPalette(pal);
    }
    BtnAller = new QPushButton(this);
    BtnAller->setObjectName(QStringLiteral("BtnAller"));
    BtnAller->setDefault(true);
    BtnAnnuler = new QPushButton(this);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnAller);
    buttons->addWidget(BtnAnnuler);
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Edit1, 1, 0);
    layout->addWidget(ListBox1, 2, 0);
    layout->addWidget(LabelMessage, 3, 0);
    layout->addLayout(buttons, 4, 0);
    setFixedSize(440, 320);

    // textEdited fires only for the user's typing, so clearing the box in FormShow does not relist
    // by itself; FormShow calls Edit1Change instead.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    connect(BtnAller, &QPushButton::clicked, this, [this] { BtnAllerClick(); });
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { BtnAllerClick(); });
    Edit1->installEventFilter(this);
    retranslate();
}

void TAllerA::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TAllerA::retranslate()
{
    setWindowTitle(tr("Aller à"));
    Label1->setText(tr("&Date en Ma, ou nom d'une période ou d'un événement :"));
    // The example date is written with the decimal mark of the locale in use, as -65.5 or -65,5.
    Edit1->setToolTip(tr("Par exemple %1 ou Jurassique ; flèche bas pour choisir dans la liste").arg(u'-' + LocaleInUse().toString(65.5)));
    ListBox1->setAccessibleName(tr("Périodes et événements qui correspondent"));
    BtnAller->setText(tr("Aller"));
    BtnAnnuler->setText(tr("Annuler"));
    // The stored answer is written again in the new language.
    showMessage();
}

void TAllerA::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TAllerA::FormShow()
{
    // Rebuilt at each showing, so the dialog sees the tables as they are now.
    m_targets = GoToTargets(m_scale, m_events);
    Edit1->clear();
    Edit1Change();
    Edit1->setFocus();
}

void TAllerA::Edit1Change()
{
    // Any edit drops the last message, since it spoke of another text.
    m_message.reset();
    LabelMessage->clear();
    ListBox1->clear();
    m_listed = MatchGoToTargets(m_targets, Edit1->text());
    for (int i : m_listed)
        ListBox1->addItem(GoToLabel(m_targets[i]));
    ListBox1->setCurrentRow(-1); // the typed text counts until the user moves into the list
}

void TAllerA::BtnAllerClick()
{
    const int row = ListBox1->currentRow();
    // The row is checked against m_listed, because -1 means the user never moved into the list.
    if (row >= 0 && row < m_listed.size())
        goTo(ChooseGoTo(m_targets, m_listed[row]), Edit1->text());
    else
        goTo(ResolveGoTo(m_targets, Edit1->text()), Edit1->text());
}

void TAllerA::goTo(const GoToAnswer& answer, const QString& typed)
{
    if (answer.status == GoToAnswer::Found) {
        m_message.reset();
        LabelMessage->clear();
        m_goToDate(answer.date);
        accept();
        return;
    }
    // The text is kept trimmed, so the message quotes it without surrounding spaces.
    m_message = Message{answer, typed.trimmed()};
    showMessage();
    Edit1->setFocus();
}

void TAllerA::showMessage()
{
    if (!m_message) {
        LabelMessage->clear();
        return;
    }
    const GoToAnswer& answer = m_message->answer;
    const QString& text = m_message->typed;
    const QString outOfReach = tr("La date doit être comprise entre %1 et +%2 Ma.").arg(EarliestDate).arg(LatestDate);
    switch (answer.status) {
    case GoToAnswer::Found:
        LabelMessage->clear();
        break;
    case GoToAnswer::Empty:
        LabelMessage->setText(tr("Taper une date en Ma, ou le nom d'une période ou d'un événement."));
        break;
    case GoToAnswer::OutOfRange:
        // With no target index (below 0) only the reachable range is told; otherwise the matching
        // target's name and written date come before it.
        LabelMessage->setText(answer.target >= 0
                                  ? tr("%1 (%2 Ma) est hors d'atteinte. %3")
                                        .arg(quoted(m_targets[answer.target].name), m_targets[answer.target].dateText,
                                             outOfReach)
                                  : outOfReach);
        break;
    case GoToAnswer::Unknown:
        LabelMessage->setText(tr("Aucune période ni aucun événement ne correspond à %1.").arg(quoted(text)));
        break;
    case GoToAnswer::Ambiguous:
        LabelMessage->setText(tr("Plusieurs périodes ou événements correspondent à %1 : choisir dans la liste.").arg(quoted(text)));
        break;
    }
}

// Up and Down in the text box move through the list, so that the hands stay
// on the keys.
bool TAllerA::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && ListBox1->count() > 0) {
            const int row = ListBox1->currentRow();
            // Down from -1 lands on the first line and stops at the last; Up from the first line
            // returns to -1, where the typed text counts again.
            const int next = key == Qt::Key_Down ? qMin(row + 1, ListBox1->count() - 1) : qMax(row - 1, -1);
            ListBox1->setCurrentRow(next);
            // The key is consumed, so the cursor in the text box does not move as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
