#include "viewer/windows/AllerA.h"

#include "platform/controls/Fonts.h"
#include "viewer/time/KnobDate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QString quoted(const QString& text)
{
    return QStringLiteral("« ") + text + QStringLiteral(" »");
}

const QString OutOfReach =
    QStringLiteral("La date doit être comprise entre %1 et +%2 Ma.").arg(EarliestDate).arg(LatestDate);

} // namespace

TAllerA::TAllerA(const ScaleTable& scale, const EventTable& events, std::function<void(double)> goToDate,
                 QWidget* parent)
    : QDialog(parent), m_scale(scale), m_events(events), m_goToDate(std::move(goToDate))
{
    setObjectName(QStringLiteral("AllerA"));
    setWindowTitle(QStringLiteral("Aller à"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(WindowFont());

    Label1 = new QLabel(QStringLiteral("&Date en Ma, ou nom d'une période ou d'un événement :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setToolTip(QStringLiteral("Par exemple -65,5 ou Jurassique ; flèche bas pour choisir dans la liste"));
    Label1->setBuddy(Edit1);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Périodes et événements qui correspondent"));
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    LabelMessage = new QLabel(this);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setWordWrap(true);
    {
        QPalette pal = LabelMessage->palette();
        pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
        LabelMessage->setPalette(pal);
    }
    BtnAller = new QPushButton(QStringLiteral("Aller"), this);
    BtnAller->setObjectName(QStringLiteral("BtnAller"));
    BtnAller->setDefault(true);
    BtnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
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

    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    connect(BtnAller, &QPushButton::clicked, this, [this] { BtnAllerClick(); });
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { BtnAllerClick(); });
    Edit1->installEventFilter(this);
}

void TAllerA::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TAllerA::FormShow()
{
    m_targets = GoToTargets(m_scale, m_events);
    Edit1->clear();
    Edit1Change();
    Edit1->setFocus();
}

void TAllerA::Edit1Change()
{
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
    if (row >= 0 && row < m_listed.size())
        goTo(ChooseGoTo(m_targets, m_listed[row]), Edit1->text());
    else
        goTo(ResolveGoTo(m_targets, Edit1->text()), Edit1->text());
}

void TAllerA::goTo(const GoToAnswer& answer, const QString& typed)
{
    const QString text = typed.trimmed();
    switch (answer.status) {
    case GoToAnswer::Found:
        LabelMessage->clear();
        m_goToDate(answer.date);
        accept();
        return;
    case GoToAnswer::Empty:
        LabelMessage->setText(QStringLiteral("Taper une date en Ma, ou le nom d'une période ou d'un événement."));
        break;
    case GoToAnswer::OutOfRange:
        LabelMessage->setText(answer.target >= 0
                                  ? quoted(m_targets[answer.target].name) + QStringLiteral(" (")
                                        + m_targets[answer.target].dateText + QStringLiteral(" Ma) est hors d'atteinte. ")
                                        + OutOfReach
                                  : OutOfReach);
        break;
    case GoToAnswer::Unknown:
        LabelMessage->setText(QStringLiteral("Aucune période ni aucun événement ne correspond à ") + quoted(text)
                              + u'.');
        break;
    case GoToAnswer::Ambiguous:
        LabelMessage->setText(QStringLiteral("Plusieurs périodes ou événements correspondent à ") + quoted(text)
                              + QStringLiteral(" : choisir dans la liste."));
        break;
    }
    Edit1->setFocus();
}

// Up and Down in the text box move through the list, so that the hands stay
// on the keys.
bool TAllerA::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && ListBox1->count() > 0) {
            const int row = ListBox1->currentRow();
            const int next = key == Qt::Key_Down ? qMin(row + 1, ListBox1->count() - 1) : qMax(row - 1, -1);
            ListBox1->setCurrentRow(next);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
