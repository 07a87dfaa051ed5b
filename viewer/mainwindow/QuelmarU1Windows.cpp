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
#include <QPointer>
#include <QPushButton>

void TQuelmarF1::Aide1Click(QObject*)
{
    repaint();
    // The help page is looked up beside the program, wherever the program
    // was started from. A page that is there but that nothing opens is said
    // as such, as for the date help.
    OpenDocument(BundledSet().help, tr("Fichier d'aide Quelmar.html introuvable !"));
    unsetCursor();
}

void TQuelmarF1::BtnHlpDateClick(QObject*)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString page = BundledSet().dateHelp;
    OpenDocument(page, tr("%1 introuvable !").arg(page));
    QApplication::restoreOverrideCursor();
}

void TQuelmarF1::OpenDocument(const QString& path, const QString& notFound, const QString& noProgram)
{
    const QString nothingOpensIt = !noProgram.isEmpty()
        ? noProgram
        : tr("Aucun programme ne peut ouvrir le fichier %1 : le fichier existe, mais aucun navigateur "
             "ni lecteur de ce type de document n'est installé.").arg(path);
    QPointer<TQuelmarF1> self(this);
    switch (ShellOpen(path, [self, nothingOpensIt] {
        if (self)
            ShowErrorMessage(nothingOpensIt, self);
    })) {
    case ShellOpenResult::Started:
        break;
    case ShellOpenResult::NotFound:
        ShowErrorMessage(notFound, this);
        break;
    case ShellOpenResult::NotADocument:
        ShowErrorMessage(tr("Le fichier %1 n'est pas ouvert : Quelmar n'ouvre que des pages html, des "
                            "documents pdf ou texte et des images.").arg(path), this);
        break;
    case ShellOpenResult::NoProgram:
        ShowErrorMessage(nothingOpensIt, this);
        break;
    }
}

void TQuelmarF1::Crdits1Click(QObject*)
{
    if (TQuelmarRTF* credits = m_windows.QuelmarRTF.get())
        credits->exec();
}

void TQuelmarF1::Apropos1Click(QObject*)
{
    if (m_windows.AboutBox)
        m_windows.AboutBox->ShowAbout();
}

// The scale window, modally; once it has gone, a short wait while the
// screen under it settles, then the 3D view is drawn again.
void TQuelmarF1::BtnStratiClick(QObject*)
{
    StopPlay();
    TEchelleStrati* scale = m_windows.EchelleStrati.get();
    if (!scale)
        return;
    scale->SetCurrentDate(m_state.CurrentDate);
    scale->exec();
    WinUtil1->WaitFor(300);
    GLSceneViewer1->repaint();
}

void TQuelmarF1::PaleogeographieClosed()
{
    Palogographie1->setChecked(false);
}

void TQuelmarF1::Palogographie1Click(QObject*)
{
    Palogographie1->setChecked(!Palogographie1->isChecked());
    if (!Palogographie1->isChecked()) {
        if (TPaleogeographie* continents = m_windows.Paleogeographie.made())
            continents->hide();
        return;
    }
    if (TPaleogeographie* continents = m_windows.Paleogeographie.get()) {
        continents->FollowDate(m_state.CurrentDate);
        continents->SetEvents(m_state.Events);
        continents->show();
    }
}
