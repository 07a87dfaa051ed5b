// The main window's commands for the auxiliary windows: about, credits,
// help pages and the scale window.
#include "viewer/startup/QuelmarU1.h"

#include "platform/ShellOpen.h"
#include "viewer/windows/QuelmarU2.h"
#include "viewer/windows/QuelmarU4.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

void errorBox(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Erreur"), text, QMessageBox::Ok, owner);
    box.exec();
}

} // namespace

void TQuelmarF1::Aide1Click(QObject*)
{
    repaint();
    // The help page is looked up beside the program, wherever the program
    // was started from.
    if (!ShellOpen(m_programFolder + QStringLiteral("Quelmar.html")))
        errorBox(this, QStringLiteral("Fichier d'aide Quelmar.html introuvable !"));
    unsetCursor();
}

void TQuelmarF1::BtnHlpDateClick(QObject*)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString page = m_programFolder + QStringLiteral("AideDate.html");
    if (!ShellOpen(page))
        errorBox(this, page + QStringLiteral(" introuvable !"));
    QApplication::restoreOverrideCursor();
}

void TQuelmarF1::Crdits1Click(QObject*)
{
    if (QuelmarRTF)
        QuelmarRTF->exec();
}

void TQuelmarF1::Apropos1Click(QObject*)
{
    if (!AboutBox)
        return;
    AboutBox->LabelTemp->setVisible(false);
    AboutBox->OKButton->setVisible(true);
    AboutBox->exec();
}

void TQuelmarF1::BtnStratiClick(QObject*)
{
}
