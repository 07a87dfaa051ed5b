// The main window's commands for the auxiliary windows: about, credits,
// help pages, the scale window and the palaeogeography window.
#include "viewer/mainwindow/QuelmarU1.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/gl/GLSceneViewer.h"
#include "platform/system/ShellOpen.h"
#include "platform/system/WinUtil.h"
#include "viewer/palaeo/TPaleogeographie.h"
#include "viewer/windows/QuelmarU2.h"
#include "viewer/windows/QuelmarU4.h"
#include "viewer/windows/QuelmarU7.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

void TQuelmarF1::Aide1Click(QObject*)
{
    repaint();
    // The help page is looked up beside the program, wherever the program
    // was started from.
    if (!ShellOpen(m_programFolder + QStringLiteral("Quelmar.html")))
        ShowErrorMessage(QStringLiteral("Fichier d'aide Quelmar.html introuvable !"), this);
    unsetCursor();
}

void TQuelmarF1::BtnHlpDateClick(QObject*)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString page = m_programFolder + QStringLiteral("AideDate.html");
    if (!ShellOpen(page))
        ShowErrorMessage(page + QStringLiteral(" introuvable !"), this);
    QApplication::restoreOverrideCursor();
}

void TQuelmarF1::Crdits1Click(QObject*)
{
    if (QuelmarRTF)
        QuelmarRTF->exec();
}

void TQuelmarF1::Apropos1Click(QObject*)
{
    if (AboutBox)
        AboutBox->ShowAbout();
}

// The scale window, modally; once it has gone, a short wait while the
// screen under it settles, then the 3D view is drawn again.
void TQuelmarF1::BtnStratiClick(QObject*)
{
    if (!EchelleStrati)
        return;
    EchelleStrati->exec();
    WinUtil1->WaitFor(300);
    GLSceneViewer1->repaint();
}

void TQuelmarF1::Palogographie1Click(QObject*)
{
    Palogographie1->setChecked(!Palogographie1->isChecked());
    if (!Paleogeographie)
        return;
    if (Palogographie1->isChecked()) {
        Paleogeographie->FollowDate(CurrentDate);
        Paleogeographie->show();
    } else {
        Paleogeographie->hide();
    }
}
