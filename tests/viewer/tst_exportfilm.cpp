// The dialog "Exporter un film": its choices, the film it makes under the
// progress dialog, and a cancel or a failure said to the user.
#include "platform/dialogs/MessageBoxes.h"
#include "tests/platform/FilmDecoding.h"
#include "viewer/play/TExportFilm.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes a recognisable frame for a date. The red channel is the whole part of -date modulo 256
// (-400 gives 144), and the date is drawn in the centre, so frames of different dates differ.
QImage frameAt(double date, QSize size)
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(qRgb(int(-date) % 256, 80, 160));
    QPainter painter(&frame);
    painter.drawText(frame.rect(), Qt::AlignCenter, QString::number(date));
    return frame;
}

// Lists every entry, hidden ones included, so a leftover temporary or partial file would show up.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TstExportFilm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void durationAndFramesGoTogether();
    void filmUnderProgress();
    void cancelSaysNothingWasWritten();
    void failureSaysWhy();
    void saveAsksForTheFile();
};

void TstExportFilm::durationAndFramesGoTogether()
{
    TExportFilm dialog(QDir::tempPath());
    // The source gives the frame maker, the start and end dates, the frame size, the view name's
    // maker and the title. Duration and frame count follow each other at 25 frames a second: 16 s
    // gives 400 frames, and 50 frames give 2.0 s.
    dialog.setSource({frameAt, -410, -66.5, QSize(600, 600), [] { return QStringLiteral("Globe"); }, QStringLiteral("Paléo")});
    QCOMPARE(dialog.EditDebut->value(), -410.0);
    QCOMPARE(dialog.EditFin->value(), -66.5);
    QCOMPARE(dialog.frameSize(), QSize(600, 600));
    dialog.EditDuree->setValue(16);
    QCOMPARE(dialog.EditImages->value(), 400);
    dialog.EditImages->setValue(50);
    QCOMPARE(dialog.EditDuree->value(), 2.0);
    QCOMPARE(dialog.plan().frameCount, 50);
    QVERIFY(dialog.LabelVue->text().startsWith(u"Globe"));
}

// Each frame is made while the progress dialog names it.
void TstExportFilm::filmUnderProgress()
{
    QTemporaryDir dir;
    TExportFilm dialog(dir.path());
    QStringList labels;
    // The frame maker reads the progress label at the moment each frame is asked for.
    dialog.setSource({[&](double date, QSize size) {
                          labels << dialog.progress()->labelText();
                          return frameAt(date, size);
                      },
                      -400, -300, QSize(80, 60), {}, {}});
    dialog.EditImages->setValue(5);
    dialog.ComboFormat->setCurrentIndex(dialog.ComboFormat->findData(int(FilmFormat::Mp4)));
    const QString name = dir.filePath(QStringLiteral("film.mp4"));
    QCOMPARE(dialog.MakeFilmTo(name).outcome, FilmResult::Written);
    // Five frames from -400 to -300 include both ends, 25 Ma apart. Each label names the frame
    // number and its date with three decimals.
    QCOMPARE(labels.size(), 5);
    QCOMPARE(labels.first(), QStringLiteral("Image 1 sur 5 : -400,000 Ma"));
    QCOMPARE(labels.last(), QStringLiteral("Image 5 sur 5 : -300,000 Ma"));
    // The progress dialog is gone once the film is done.
    QVERIFY(!dialog.progress());
    const DecodedFilm film = DecodeVideoFilm(name);
    QCOMPARE(film.frameCount, 5);
    QCOMPARE(film.size, QSize(80, 60));
}

void TstExportFilm::cancelSaysNothingWasWritten()
{
    QTemporaryDir dir;
    TExportFilm dialog(dir.path());
    // With 20 frames over 100 Ma the step is about 5.26 Ma. The eleventh frame, near -347.4, is
    // the first one past -350, and it cancels the export.
    dialog.setSource({[&](double date, QSize size) {
                          if (date > -350)
                              dialog.progress()->cancel();
                          return frameAt(date, size);
                      },
                      -400, -300, QSize(80, 60), {}, {}});
    dialog.EditImages->setValue(20);
    TMessageBoxHook boxes;
    QCOMPARE(dialog.MakeFilmTo(dir.filePath(QStringLiteral("film.gif"))).outcome, FilmResult::Cancelled);
    // A cancel gives exactly one message and leaves the folder with no file at all.
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Export annulé : aucun fichier n'a été écrit.")});
    QVERIFY(entries(dir.path()).isEmpty());
}

void TstExportFilm::failureSaysWhy()
{
    QTemporaryDir dir;
    TExportFilm dialog(dir.path());
    dialog.setSource({frameAt, -400, -300, QSize(80, 60), {}, {}});
    TMessageBoxHook boxes;
    // Writing into a folder that does not exist fails with one error box whose text gives that
    // reason.
    QCOMPARE(dialog.MakeFilmTo(dir.filePath(QStringLiteral("absent/film.gif"))).outcome, FilmResult::Failed);
    QCOMPARE(boxes.texts(TMessageKind::Error).size(), 1);
    QVERIFY(boxes.texts().first().contains(u"le dossier n'existe pas"));
}

// "Enregistrer..." proposes a name with the dates and the chosen format's
// extension, makes the film and closes the dialog.
void TstExportFilm::saveAsksForTheFile()
{
    QTemporaryDir dir;
    TExportFilm dialog(dir.path());
    dialog.setSource({frameAt, -250, 0, QSize(48, 48), {}, QStringLiteral("Paléogéographie")});
    dialog.EditImages->setValue(3);
    QString proposed, filter;
    // The hook stands in for the save dialog: it records the proposed name and filter and answers
    // with a path of its own. It is cleared right after the click so no later dialog uses it.
    TFileDialog::testAnswer = [&](TFileDialog& save) {
        proposed = save.FileName;
        filter = save.Filter;
        save.FileName = dir.filePath(QStringLiteral("choisi.gif"));
        return true;
    };
    dialog.BtnEnregistrerClick();
    TFileDialog::testAnswer = nullptr;
    // The proposed name is the title and both dates, signed and with three decimals, plus the
    // extension of the default format, GIF.
    QCOMPARE(proposed, QStringLiteral("Paléogéographie -250,000 Ma à +0,000 Ma.gif"));
    QCOMPARE(filter, QStringLiteral("GIF animé|*.gif"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(DecodeGifFilm(dir.filePath(QStringLiteral("choisi.gif"))).frameCount, 3);
}

QTEST_MAIN(TstExportFilm)
#include "tst_exportfilm.moc"
