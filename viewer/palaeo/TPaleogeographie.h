#pragma once

#include "platform/dialogs/TFileDialog.h"
#include "viewer/palaeo/PalaeoExport.h"
#include "viewer/palaeo/PalaeoPicture.h"

#include "common/PlaceText.h"

#include <QFutureWatcher>
#include <QPoint>
#include <optional>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class TLayerPanel;
class TMonLieu;
struct EventTable;
class QComboBox;
class QMouseEvent;
class QPushButton;
class TPaintBox;
class TScrewPanel;

// The tool window "Paléogéographie": the continents at the main window's
// date, after one of the plate models of "Plaques.ini", on a globe turned by
// dragging it or on a flat map of the whole world, with layers of fossil
// finds, events and places carried back to the date (hovering a mark says
// what it is, a click keeps that said), saved as PNG or SVG, or filmed
// between two dates. The main window hands it the date through FollowDate;
// it draws only when shown, the last date given. The list of models is read
// the first time it is shown, and each model the first time it is chosen, in
// the background: the globe says so meanwhile, and the knobs never wait for
// it. The model chosen stays whatever the date, and is the first one shown at
// the next run.
class TPaleogeographie : public QWidget {
    Q_OBJECT
public:
    TPaleogeographie(const QString& programFolder, const QString& documentsFolder, QWidget* mainWindow = nullptr);
    ~TPaleogeographie() override;

    TPaintBox* PaintBox1;
    TScrewPanel* Panel1;
    TLayerPanel* Panel2;   // the layers' check boxes
    QLabel* LabelInfo;     // what lies under the pointer, over the picture
    QCheckBox* CheckBox1;  // "Carte à plat"
    QComboBox* ComboBox1;  // the plate model shown
    QPushButton* BitBtn2;  // "Origine": the globe's first view
    QPushButton* BitBtn1;  // "Exporter..."
    QPushButton* BtnFilm;  // "Exporter un film..."
    TFileDialog SaveDialog1{TFileDialog::Save, QStringLiteral("SaveDialog1")};

    // The date (Ma) to show. Costs nothing while hidden; while shown the
    // picture is redrawn at the next paint, with the last date given.
    void FollowDate(double date);
    // The events of the data set in use: those with a place show on the globe.
    void SetEvents(const EventTable& events);

    void FormShow();
    void PaintBox1Paint(QPainter& painter);
    void PaintBox1MouseDown(QMouseEvent* event);
    void PaintBox1MouseMove(QMouseEvent* event);
    void PaintBox1MouseUp(QMouseEvent* event);
    void CheckBox1Click();
    void ComboBox1Change(int index);
    void BitBtn2Click();
    void BtnMonLieuClick();
    void BitBtn1Click();
    // The dialog "Exporter un film", over the picture as shown.
    void BtnFilmClick();
    // Saves the view as shown; false, after the error box, when it failed.
    bool SaveView(const QString& fileName, PalaeoFileFormat format);

    // Adds a layer over the continents: drawn on screen, in the exported
    // pictures and in the films.
    PalaeoLayer* AddLayer(std::unique_ptr<PalaeoLayer> layer);
    const PalaeoPicture& picture() const { return m_picture; }
    // Whether a model is being read.
    bool modelLoading() const { return m_loading.isRunning(); }

Q_SIGNALS:
    // The window was closed by its own close button.
    void FormClose();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Writes the texts in the language in use: at the making and at each
    // change of language.
    void retranslate();
    void updateCursor();
    void clickAt(QPoint at);
    void showTip(const QString& text, QPoint at);
    // The place of today under a pixel of the globe at 0 Ma; none elsewhere.
    std::optional<GeoPlace> placeTodayAt(QPoint at) const;
    bool globeShowsToday() const;
    void showModel(int index);
    void modelLoaded();

    QString m_programFolder;
    QString m_documentsFolder;
    QWidget* m_mainWindow;
    PalaeoPicture m_picture;
    bool m_modelRead = false;
    std::vector<PlateModelEntry> m_models;
    int m_chosen = -1;
    // Models read, and why those that could not be were not, by their id.
    std::map<QString, std::shared_ptr<const PlateModel>> m_loaded;
    struct Failure {
        QString error;
        bool said = false; // in the error box
    };
    std::map<QString, Failure> m_failed;
    QFutureWatcher<LoadedPlateModel> m_loading;
    bool m_placed = false;
    bool m_dragging = false;
    QPoint m_lastMouse;
    QPoint m_pressedAt;
    bool m_moved = false;    // since the button went down: a drag, not a click
    bool m_tipKept = false;  // a click keeps the tip until the next click
    bool m_placing = false;  // the next click on the globe sets "Mon lieu"
    TMonLieu* m_monLieu = nullptr;
};
