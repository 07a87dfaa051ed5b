#pragma once

#include "viewer/interface/UnlockSecret.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QProxyStyle;
class QPushButton;

// The unlock password dialog "Mot de passe". OK closes it only when the typed
// password opens the lock; otherwise it says "Erreur de mot de passe" and
// stays open for another try. With no password set for the installation, no
// try can open it: it says so, and where a password is set. The box is
// emptied after each try and when the dialog is cancelled, so that nothing
// typed waits for the next user.
class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(UnlockSecret expected = {}, QWidget* parent = nullptr);
    ~TPasswordDlg() override;

    QLabel* Label1 = nullptr;
    QLineEdit* Password = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void OKBtnClick(QObject* Sender);

    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The texts in the language in use, written at the making of the window
    // and at every change of language.
    void retranslate();
    UnlockSecret m_expected;
    std::unique_ptr<QProxyStyle> m_starStyle; // typed characters show as "*"
};
