#pragma once

#include "viewer/spiral/SpiralColours.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QAction;
class QFrame;
class QPushButton;
class TGLSceneViewer;
class TSceneSphere;
class TSpiralScene;

// The modal window "Image Spirale": a picture of the current 3D view in
// colours the user may change, saved as BMP, GIF or JPEG.
class TQuelmarImageSpirale : public QDialog {
    Q_OBJECT
public:
    // `eventSpheres` is the main window's list, read at each showing.
    TQuelmarImageSpirale(TSpiralScene& scene, TGLSceneViewer* view, const QList<TSceneSphere*>& eventSpheres,
                         const QString& documentsFolder, QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* Image1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QMenu* PopupMenu1;
    QAction* Couleurdufond1;
    QAction* Couleurspiralepass1;
    QAction* Couleurspiralefutur1;
    QAction* Couleursphreposition1;
    QAction* Couleursphresvenement1;

    // The save and colour dialogs; replaceable so that tests answer them.
    std::function<QString()> SavePictureDialog1;
    std::function<std::optional<QColor>(const QColor&)> ColorDialog1;

    void FormShow();
    void RenderSpiralImage(const TSpiralColours& colours);
    void BitBtn1Click();
    // Writes the picture for the chosen name; false (after the error box) when it failed.
    bool SavePicture(const QString& chosenFileName);

    const QImage& picture() const { return m_picture; }
    const TSpiralColours& chosenColours() const { return m_chosen; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    // The texts in the language in use, written at the making of the window
    // and at every change of language.
    void retranslate();
    void chooseColour(QColor TSpiralColours::*which);

    TSpiralScene& m_scene;
    TGLSceneViewer* m_view;
    const QList<TSceneSphere*>& m_events;
    QString m_documentsFolder;
    TSpiralColours m_saved{QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0)};
    float m_savedAlpha = 1.0f;
    TSpiralColours m_chosen = m_saved;
    QImage m_picture;
};
