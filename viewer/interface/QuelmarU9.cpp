/*
 * Builds the unlock password dialog: a label, a masked line edit, and OK and Cancel buttons.
 * OKBtnClick checks the typed text with UnlockSecret::Matches and accepts only on a match; every
 * OK press and every cancel clear the box. A proxy style, owned by the dialog and detached in its
 * destructor, makes the line edit mask each character with '*' at once.
 */
#include "viewer/interface/QuelmarU9.h"

#include "platform/dialogs/MessageBoxes.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>

namespace {

class StarPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // A '*' mask and a zero mask delay mean a typed character is never shown, even for a
        // moment.
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TPasswordDlg::TPasswordDlg(UnlockSecret expected, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      m_expected(std::move(expected))
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setFixedSize(233, 93);
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 6, 217, 17);

    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setGeometry(8, 26, 217, 22);
    Password->setEchoMode(QLineEdit::Password);
    m_starStyle = std::make_unique<StarPasswordStyle>();
    // QWidget::setStyle does not take ownership, so m_starStyle keeps the style alive for as long
    // as the dialog lives.
    Password->setStyle(m_starStyle.get());

    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(62, 59, 75, 25);
    OKBtn->setDefault(true);

    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(143, 59, 75, 25);
    CancelBtn->setAutoDefault(false);

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(OKBtn); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

void TPasswordDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TPasswordDlg::retranslate()
{
    setWindowTitle(tr("Mot de passe"));
    Label1->setText(tr("Veuillez saisir le mot de passe :"));
    OKBtn->setText(tr("OK"));
    CancelBtn->setText(tr("Annuler"));
}

TPasswordDlg::~TPasswordDlg()
{
    // m_starStyle is destroyed before QDialog's destructor deletes the child line edit, so the
    // line edit must drop the style first or it would keep a pointer to a deleted style.
    Password->setStyle(nullptr);
}

void TPasswordDlg::OKBtnClick(QObject*)
{
    // The text is checked before the box is cleared, and the clearing comes before any early
    // return, so every press empties the box.
    const bool right = m_expected.Matches(Password->text());
    Password->clear();
    // With no secret set, the message from NoUnlockPasswordText replaces the generic error,
    // whatever Matches returned.
    if (m_expected.kind() == UnlockSecret::Kind::None) {
        ShowErrorMessage(NoUnlockPasswordText(m_expected), this);
        return;
    }
    if (!right) {
        ShowErrorMessage(tr("Erreur de mot de passe"), this);
        return;
    }
    accept();
}

void TPasswordDlg::reject()
{
    Password->clear();
    QDialog::reject();
}

void TPasswordDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen, frame included.
    if (QScreen* screen = this->screen()) {
        // frameGeometry includes the window frame, so the whole window is centred on the available
        // area, not just its client part.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    Password->setFocus();
}
