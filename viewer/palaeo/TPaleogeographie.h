#pragma once

#include "platform/dialogs/TFileDialog.h"
#include "viewer/palaeo/PalaeoExport.h"
#include "viewer/palaeo/PalaeoPicture.h"

#include <QPoint>
#include <QWidget>

class QCheckBox;
class QMouseEvent;
class QPushButton;
class TPaintBox;
class TScrewPanel;

// The tool window "Paléogéographie": the continents at the main window's
// date, on a globe turned by dragging it or on a flat map of the whole world,
// saved as PNG or SVG. The main window hands it the date through FollowDate;
// it draws only when shown, the last date given, and reads the plate model
// the first time it is shown.
class TPaleogeographie : public QWidget {
    Q_OBJECT
public:
    TPaleogeographie(const QString& programFolder, const QString& documentsFolder, QWidget* mainWindow = nullptr);
    ~TPaleogeographie() override;

    TPaintBox* PaintBox1;
    TScrewPanel* Panel1;
    QCheckBox* CheckBox1;  // "Carte à plat"
    QPushButton* BitBtn2;  // "Origine": the globe's first view
    QPushButton* BitBtn1;  // "Exporter..."
    TFileDialog SaveDialog1{TFileDialog::Save, QStringLiteral("SaveDialog1")};

    // The date (Ma) to show. Costs nothing while hidden; while shown the
    // picture is redrawn at the next paint, with the last date given.
    void FollowDate(double date);

    void FormShow();
    void PaintBox1Paint(QPainter& painter);
    void PaintBox1MouseDown(QMouseEvent* event);
    void PaintBox1MouseMove(QMouseEvent* event);
    void PaintBox1MouseUp(QMouseEvent* event);
    void CheckBox1Click();
    void BitBtn2Click();
    void BitBtn1Click();
    // Saves the view as shown; false, after the error box, when it failed.
    bool SaveView(const QString& fileName, PalaeoFileFormat format);

    const PalaeoPicture& picture() const { return m_picture; }

Q_SIGNALS:
    // The window was closed by its own close button.
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateCursor();

    QString m_programFolder;
    QWidget* m_mainWindow;
    PalaeoPicture m_picture;
    bool m_modelRead = false;
    bool m_placed = false;
    bool m_dragging = false;
    QPoint m_lastMouse;
};
