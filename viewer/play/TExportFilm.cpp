/*
 * Builds and runs the film export dialog: the first and last dates, a duration and a frame count
 * kept in step, the frame width and height, and a format. setSource fills the choices from the
 * window filmed. Enregistrer refuses equal dates, proposes a file name from the source's stem and
 * both dates, and asks for the file. MakeFilmTo then drives MakeFilm under a window-modal progress
 * dialog whose cancel stops the film. The dialog closes with accept only when the film was
 * written; after a failure or cancel it stays open, with a message shown.
 */
#include "viewer/play/TExportFilm.h"

#include "common/Translations.h"
#include "platform/dialogs/MessageBoxes.h"
#include "viewer/time/DateDigits.h"
#include "viewer/time/KnobDate.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Ten minutes of film at most: far more than a lesson needs, and a bound
// on the time a film can take.
constexpr int MostFrames = 10 * 60 * FilmFramesPerSecond;
// Allowed width and height of a frame, in pixels.
constexpr int SmallestSide = 16;
constexpr int LargestSide = 3840;

// A date box from EarliestDate to LatestDate, in Ma with three decimals, stepping by 10 Ma.
QDoubleSpinBox* dateBox(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(EarliestDate, LatestDate);
    box->setDecimals(3);
    box->setSuffix(QStringLiteral(" Ma"));
    box->setSingleStep(10);
    return box;
}

QSpinBox* sideBox(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(SmallestSide, LargestSide);
    box->setSuffix(QStringLiteral(" px"));
    box->setSingleStep(10);
    return box;
}

// The date as the time displays write it, used in the proposed file name and in the progress
// label.
QString dateReadout(double date)
{
    return DateReadout(DigitsOfDate(date));
}

} // namespace

TExportFilm::TExportFilm(const QString& documentsFolder, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("ExportFilm"));

    EditDebut = dateBox(this, "EditDebut");
    EditFin = dateBox(this, "EditFin");

    EditDuree = new QDoubleSpinBox(this);
    EditDuree->setObjectName(QStringLiteral("EditDuree"));
    EditDuree->setDecimals(2);
    // The duration covers exactly the frame counts EditImages allows: 2 frames are 0.08 s and
    // MostFrames (15000) are 600 s at 25 frames a second.
    EditDuree->setRange(FilmDuration(2), FilmDuration(MostFrames));
    EditDuree->setSuffix(QStringLiteral(" s"));
    EditImages = new QSpinBox(this);
    EditImages->setObjectName(QStringLiteral("EditImages"));
    EditImages->setRange(2, MostFrames);
    auto* length = new QHBoxLayout;
    length->addWidget(EditDuree);
    m_soit = new QLabel(this);
    length->addWidget(m_soit);
    length->addWidget(EditImages);
    m_images = new QLabel(this);
    length->addWidget(m_images);
    length->addStretch();

    EditLargeur = sideBox(this, "EditLargeur");
    EditHauteur = sideBox(this, "EditHauteur");
    auto* size = new QHBoxLayout;
    size->addWidget(EditLargeur);
    size->addWidget(new QLabel(QStringLiteral("×"), this));
    size->addWidget(EditHauteur);
    size->addStretch();

    LabelVue = new QLabel(this);
    LabelVue->setObjectName(QStringLiteral("LabelVue"));
    LabelVue->setWordWrap(true);

    ComboFormat = new QComboBox(this);
    ComboFormat->setObjectName(QStringLiteral("ComboFormat"));
    // Each item keeps its format as data, so format() reads it back whatever the item's text in
    // the language in use.
    for (const FilmFormat format : {FilmFormat::Gif, FilmFormat::Mp4})
        ComboFormat->addItem(QString(), int(format));

    // The labels of the rows, in the order of retranslate.
    m_form = new QFormLayout;
    // Placeholder labels, replaced by retranslate, which finds them by row index: a row added here
    // needs its label added there at the same place.
    m_form->addRow(QStringLiteral("-"), EditDebut);
    m_form->addRow(QStringLiteral("-"), EditFin);
    m_form->addRow(QStringLiteral("-"), length);
    m_form->addRow(QStringLiteral("-"), size);
    m_form->addRow(QStringLiteral("-"), LabelVue);
    m_form->addRow(QStringLiteral("-"), ComboFormat);

    auto* buttons = new QDialogButtonBox(this);
    BtnEnregistrer = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    BtnEnregistrer->setObjectName(QStringLiteral("BtnEnregistrer"));
    BtnEnregistrer->setDefault(true);
    BtnAnnuler = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));

    auto* column = new QVBoxLayout(this);
    column->addLayout(m_form);
    column->addWidget(buttons);

    // The save dialog starts in the documents folder and asks before overwriting a file.
    SaveDialog1.InitialDir = documentsFolder;
    SaveDialog1.OverwritePrompt = true;

    connect(EditDuree, &QDoubleSpinBox::valueChanged, this, &TExportFilm::durationChanged);
    connect(EditImages, &QSpinBox::valueChanged, this, &TExportFilm::framesChanged);
    connect(BtnEnregistrer, &QPushButton::clicked, this, &TExportFilm::BtnEnregistrerClick);
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // Eight seconds at 25 frames a second gives 200 frames. The explicit call makes the duration
    // match even when setValue changed nothing and so fired no signal.
    EditImages->setValue(FrameCountForDuration(8));
    framesChanged(EditImages->value());
    retranslate();
}

void TExportFilm::retranslate()
{
    setWindowTitle(tr("Exporter un film"));
    // Dates and durations take the decimal mark of the language.
    for (QDoubleSpinBox* box : {EditDebut, EditFin, EditDuree}) {
        box->setLocale(LocaleInUse());
        box->setValue(box->value()); // written again with the new mark
    }
    EditDebut->setToolTip(tr("La date de la première image"));
    EditFin->setToolTip(tr("La date de la dernière image"));
    EditImages->setToolTip(tr("%1 images par seconde").arg(FilmFramesPerSecond));
    m_soit->setText(tr("soit"));
    m_images->setText(tr("images"));
    const QString labels[] = {tr("Date de début :"), tr("Date de fin :"), tr("Durée :"),
                              tr("Taille des images :"), tr("Images :"), tr("Format :")};
    // Row r takes labels[r], so this array and the rows made in the constructor must stay in the
    // same order.
    for (int row = 0; row < int(std::size(labels)); ++row) {
        if (auto* label = qobject_cast<QLabel*>(m_form->itemAt(row, QFormLayout::LabelRole)->widget()))
            label->setText(labels[row]);
    }
    // Each item's text comes from the format stored in it, not from its position.
    for (int i = 0; i < ComboFormat->count(); ++i)
        ComboFormat->setItemText(i, FilmFormatName(FilmFormat(ComboFormat->itemData(i).toInt())));
    BtnEnregistrer->setText(tr("Enregistrer..."));
    BtnAnnuler->setText(tr("Annuler"));
    SaveDialog1.Title = tr("Exporter un film");
    // viewText is empty until setSource gives one. It is asked again at each retranslate, so the
    // description follows the language.
    if (m_source.viewText)
        LabelVue->setText(tr("%1 ; la date écrite sur chaque image").arg(m_source.viewText()));
}

void TExportFilm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TExportFilm::setSource(const FilmSource& source)
{
    m_source = source;
    // A value outside a box's range is clamped by the spin box.
    EditDebut->setValue(source.startDate);
    EditFin->setValue(source.endDate);
    EditLargeur->setValue(source.frameSize.width());
    EditHauteur->setValue(source.frameSize.height());
    // Run again so that LabelVue takes the new source's viewText.
    retranslate();
}

void TExportFilm::durationChanged(double seconds)
{
    // m_linking stops the echo. Setting EditImages fires framesChanged, which returns at once
    // instead of writing a rounded duration back. So typing 3.33 s gives lround(83.25) = 83
    // frames, while the duration stays as typed.
    if (m_linking)
        return;
    m_linking = true;
    EditImages->setValue(FrameCountForDuration(seconds));
    m_linking = false;
}

void TExportFilm::framesChanged(int frames)
{
    if (m_linking)
        return;
    m_linking = true;
    // Frames to seconds at 25 a second: 200 frames are 8 s.
    EditDuree->setValue(FilmDuration(frames));
    m_linking = false;
}

FilmPlan TExportFilm::plan() const
{
    // framesPerSecond keeps the FilmPlan default of FilmFramesPerSecond.
    return FilmPlan{EditDebut->value(), EditFin->value(), EditImages->value()};
}

QSize TExportFilm::frameSize() const
{
    return QSize(EditLargeur->value(), EditHauteur->value());
}

FilmFormat TExportFilm::format() const
{
    return FilmFormat(ComboFormat->currentData().toInt());
}

void TExportFilm::BtnEnregistrerClick()
{
    // Equal dates are refused before any file is asked for.
    if (EditDebut->value() == EditFin->value()) {
        ShowErrorMessage(tr("Les dates de début et de fin sont les mêmes : le film ne montrerait aucun "
                            "mouvement."),
                         this);
        return;
    }
    const FilmFormat chosen = format();
    // The filter, the default extension and the proposed name all follow the format chosen at this
    // moment.
    SaveDialog1.Filter = FilmFormatName(chosen) + QStringLiteral("|*.") + FilmExtension(chosen);
    SaveDialog1.DefaultExt = FilmExtension(chosen);
    SaveDialog1.FilterIndex = 1;
    // The proposed name is the source's fileStem, then the first and last dates as readouts, then
    // the format's extension.
    SaveDialog1.FileName = tr("%1 %2 à %3.%4", "file name of a film: name, first date, last date, extension")
                               .arg(m_source.fileStem, dateReadout(EditDebut->value()), dateReadout(EditFin->value()),
                                    FilmExtension(chosen));
    // Cancelling the file dialog leaves the export dialog open with its choices.
    if (!SaveDialog1.Execute(this))
        return;
    // Only a written film closes the dialog, so after a cancel or failure the user can change the
    // choices and try again.
    if (MakeFilmTo(SaveDialog1.FileName).outcome == FilmResult::Written)
        accept();
}

FilmResult TExportFilm::MakeFilmTo(const QString& fileName)
{
    const FilmPlan filmPlan = plan();
    // The writer lives only for this call and matches the format chosen.
    const std::unique_ptr<FilmWriter> writer = MakeFilmWriter(format());
    QProgressDialog progress(this);
    progress.setObjectName(QStringLiteral("ProgressFilm"));
    progress.setWindowTitle(tr("Exporter un film"));
    progress.setCancelButtonText(tr("Annuler"));
    progress.setRange(0, filmPlan.frameCount);
    // Shown at once, and neither closed nor reset by setValue, so it stays up until the hide
    // below.
    progress.setMinimumDuration(0);
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumWidth(360);
    // m_progress points to this local dialog only while MakeFilm runs, so that progress() can
    // return it. It is cleared before the dialog goes out of scope.
    m_progress = &progress;
    // Without a paintFrame from the source, each frame is a null QImage handed to the writer as
    // is.
    const FilmResult result = MakeFilm(
        *writer, fileName, frameSize(), filmPlan,
        [this](double date, QSize size) { return m_source.paintFrame ? m_source.paintFrame(date, size) : QImage(); },
        [&](int index, double date) {
            // Before each frame, the label names frame index + 1 of frameCount and its date, as in
            // "Image 1 sur 200".
            progress.setLabelText(tr("Image %1 sur %2 : %3")
                                      .arg(index + 1)
                                      .arg(filmPlan.frameCount)
                                      .arg(dateReadout(date)));
            progress.setValue(index); // lets the window answer, and the cancel be pressed
            // False here makes MakeFilm cancel the writer and return Cancelled.
            return !progress.wasCanceled();
        });
    m_progress = nullptr;
    progress.hide();
    // The outcome is told to the user here, so callers need not show it again.
    if (result.outcome == FilmResult::Failed)
        ShowErrorMessage(result.message, this);
    else if (result.outcome == FilmResult::Cancelled)
        ShowMessage(result.message, this);
    return result;
}
