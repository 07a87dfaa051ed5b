#pragma once

#include "platform/dialogs/TFileDialog.h"
#include "platform/film/FilmWriter.h"
#include "viewer/play/FilmMaker.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QFormLayout;
class QDoubleSpinBox;
class QLabel;
class QProgressDialog;
class QPushButton;
class QSpinBox;

// What a window that films itself gives the dialog: how to paint a frame at
// a date and a size (the date written on it, the layers as shown), and the
// first choices offered.
struct FilmSource {
    std::function<QImage(double date, QSize size)> paintFrame;
    double startDate = -400;
    double endDate = 0;       // the current date
    QSize frameSize{600, 600};
    // What the frames show, in the language in use ("Carte à plat, calques
    // comme affichés ; Modèle : ..."), asked again at each change of language.
    std::function<QString()> viewText;
    QString fileStem;         // the name proposed, before the dates
};

// The dialog "Exporter un film...": the dates of the first and last frames,
// the duration or the number of frames (one sets the other, at 25 frames a
// second), the size of the pictures and the format. "Enregistrer..." asks
// for the file, then makes the film frame by frame under a progress dialog
// that names the frame being made and can cancel.
class TExportFilm : public QDialog {
    Q_OBJECT
public:
    TExportFilm(const QString& documentsFolder, QWidget* owner = nullptr);

    QDoubleSpinBox* EditDebut;
    QDoubleSpinBox* EditFin;
    QDoubleSpinBox* EditDuree;
    QSpinBox* EditImages;
    QSpinBox* EditLargeur;
    QSpinBox* EditHauteur;
    QLabel* LabelVue;
    QComboBox* ComboFormat;
    QPushButton* BtnEnregistrer;
    QPushButton* BtnAnnuler;
    TFileDialog SaveDialog1{TFileDialog::Save, QStringLiteral("SaveDialog1")};

    // Fills the choices from the window filmed; then exec() shows it.
    void setSource(const FilmSource& source);

    FilmPlan plan() const;
    QSize frameSize() const;
    FilmFormat format() const;

    void BtnEnregistrerClick();
    // Makes the film into the file under the progress dialog; what became of
    // it was said to the user (an error or a cancel, in a message box).
    FilmResult MakeFilmTo(const QString& fileName);

    // The progress dialog while a film is being made, else none.
    QProgressDialog* progress() const { return m_progress; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Writes the texts in the language in use: at the making and at each
    // change of language.
    void retranslate();
    void durationChanged(double seconds);
    void framesChanged(int frames);

    FilmSource m_source;
    QProgressDialog* m_progress = nullptr;
    QLabel* m_soit;
    QLabel* m_images;
    QFormLayout* m_form;
    bool m_linking = false;
};
