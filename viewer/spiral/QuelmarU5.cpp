/*
 * Renders the live 3D spiral view into a still picture in colours the user picks, and saves it. At
 * each showing that the program itself makes, FormShow reads the scene's colours into m_saved and
 * keeps the marker's alpha. RenderSpiralImage then puts a colour set into the scene, renders it,
 * and puts m_saved and each event sphere's own material back, so the live view is left as it was
 * found. chooseColour starts from m_chosen, the set last rendered, changes one member and renders
 * again. Saving goes through the replaceable SavePictureDialog1 and ExportTargetFor, which fixes
 * the real name and format, asks before overwriting that name, then calls SavePicture.
 */
#include "viewer/spiral/QuelmarU5.h"

#include "platform/controls/TScrewPanel.h"
#include "platform/controls/WindowPlacement.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/dialogs/TFileDialog.h"
#include "platform/gl/GLSceneViewer.h"
#include "platform/picture/PictureWriter.h"
#include "viewer/spiral/SpiralScene.h"

#include <QColorDialog>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace {
// The sunken frame draws 2 × this on each side, so the panel is 4 × this larger than the view in
// each direction. A 517×413 view gives a 521×417 panel.
constexpr int BevelWidth = 1;
}

TQuelmarImageSpirale::TQuelmarImageSpirale(TSpiralScene& scene, TGLSceneViewer* view,
                                           const QList<TSceneSphere*>& eventSpheres, const QString& documentsFolder,
                                           QWidget* parent)
    : QDialog(parent), m_scene(scene), m_view(view), m_events(eventSpheres), m_documentsFolder(documentsFolder)
{
    setObjectName(QStringLiteral("QuelmarImageSpirale"));
    setModal(true);
    setFixedSize(577, 508);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* panel = new TScrewPanel(this);
    panel->setObjectName(QStringLiteral("ScrewPanel1"));
    panel->setGeometry(0, 0, 577, 508);

    // FormCreate: the picture panel takes the 3D view's size plus its bevels.
    const QSize viewSize = m_view ? m_view->size() : QSize(517, 413);
    Panel1 = new QFrame(panel);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The frame takes 2 px on each side, 4 px per dimension in all, which matches the +4 ×
    // BevelWidth in the geometry below.
    Panel1->setLineWidth(2 * BevelWidth);
    Panel1->setGeometry(24, 24, viewSize.width() + 4 * BevelWidth, viewSize.height() + 4 * BevelWidth);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setScaledContents(true);
    // This is read after Panel1 has its geometry, so the label fills exactly the frame's inside,
    // at the view's own size.
    Image1->setGeometry(Panel1->contentsRect());
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each action carries a pointer to the TSpiralColours member it edits, so chooseColour serves
    // all five entries. The texts stay empty until retranslate.
    auto item = [this](const char* name, QColor TSpiralColours::*which) {
        QAction* a = PopupMenu1->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, which] { chooseColour(which); });
        return a;
    };
    Couleurdufond1 = item("Couleurdufond1", &TSpiralColours::background);
    Couleurspiralepass1 = item("Couleurspiralepass1", &TSpiralColours::past);
    Couleurspiralefutur1 = item("Couleurspiralefutur1", &TSpiralColours::future);
    Couleursphreposition1 = item("Couleursphreposition1", &TSpiralColours::position);
    Couleursphresvenement1 = item("Couleursphresvenement1", &TSpiralColours::events);
    connect(Image1, &QLabel::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Image1->mapToGlobal(p)); });

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QString(), panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(316, 462, 110, 28);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), panel);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(438, 462, 110, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &TQuelmarImageSpirale::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // An empty string means the user cancelled; BitBtn1Click stops on it.
    SavePictureDialog1 = [this]() -> QString {
        TFileDialog dialog(TFileDialog::Save, QStringLiteral("SavePictureDialog1"));
        dialog.Title = tr("Sauvegarde image spirale");
        dialog.Filter = tr("Image BMP|*.bmp|Image GIF|*.gif|Image JPEG|*.jpg;*.jpeg");
        dialog.DefaultExt = QStringLiteral("*.bmp");
        dialog.InitialDir = m_documentsFolder;
        dialog.PathMustExist = true;
        // The file written may have another name than the one chosen (a
        // ".png" is written as ".bmp"): BitBtn1Click asks about that one.
        dialog.OverwritePrompt = false;
        return dialog.Execute(this) ? dialog.FileName : QString();
    };
    // QColorDialog::getColor returns an invalid colour on cancel, which becomes nullopt here.
    ColorDialog1 = [this](const QColor& initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, this);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    // This runs last, because it writes texts into every widget made above.
    retranslate();
}

void TQuelmarImageSpirale::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TQuelmarImageSpirale::retranslate()
{
    setWindowTitle(tr("Image Spirale"));
    Image1->setToolTip(tr("Clic droit pour personnaliser les couleurs..."));
    Couleurdufond1->setText(tr("Couleur du fond"));
    Couleurspiralepass1->setText(tr("Couleur spirale passé"));
    Couleurspiralefutur1->setText(tr("Couleur spirale futur"));
    Couleursphreposition1->setText(tr("Couleur sphère position"));
    Couleursphresvenement1->setText(tr("Couleur sphères événement"));
    BitBtn1->setText(tr("Sauvegarder"));
    BitBtn2->setText(tr("Annuler"));
}

void TQuelmarImageSpirale::showEvent(QShowEvent* e)
{
    // Centred on the screen at every showing.
    if (!e->spontaneous())
        CentreOnScreen(this);
    QDialog::showEvent(e);
    // Spontaneous shows, such as a restore from the window system, neither re-centre the dialog
    // nor re-read and re-render the picture.
    if (!e->spontaneous())
        FormShow();
}

void TQuelmarImageSpirale::FormShow()
{
    // m_saved.events is passed as the fallback, so with no event spheres the event colour stays as
    // last read (black before the first read).
    m_saved = ReadSceneColours(m_scene, m_events, m_saved.events);
    // ReadSceneColours keeps only 8-bit RGB. The marker's diffuse alpha is therefore kept here, so
    // PutSceneColours can restore its transparency.
    m_savedAlpha = m_scene.SpherePos->material().diffuse.w();
    RenderSpiralImage(m_saved);
}

void TQuelmarImageSpirale::RenderSpiralImage(const TSpiralColours& colours)
{
    // Each event sphere gets its own material back, so the one under the
    // pointer keeps its highlight in the live view.
    QList<TSceneMaterial> eventMaterials;
    // These are saved before PutSceneColours, which writes one events colour into every sphere and
    // so would wipe a highlight.
    for (const TSceneSphere* sphere : m_events)
        eventMaterials << sphere->material();
    PutSceneColours(m_scene, m_events, colours, m_savedAlpha);
    // With no view, both the picture and the panel use the same 517×413 size.
    const QSize size = m_view ? m_view->size() : QSize(517, 413);
    m_picture = m_view ? m_view->renderToImage(size) : QImage();
    if (m_picture.isNull()) {
        // No OpenGL: an empty picture in the background colour.
        m_picture = QImage(size, QImage::Format_RGB32);
        m_picture.fill(colours.background);
    }
    Image1->setPixmap(QPixmap::fromImage(m_picture));
    // m_chosen is set only after rendering, so chooseColour and chosenColours always see the set
    // that is shown.
    m_chosen = colours;
    // The scene gets m_saved back first, then each sphere its own material. The indices match
    // because eventMaterials was built from m_events in the same order.
    PutSceneColours(m_scene, m_events, m_saved, m_savedAlpha);
    for (int i = 0; i < m_events.size(); ++i)
        m_events[i]->setMaterial(eventMaterials[i]);
}

void TQuelmarImageSpirale::chooseColour(QColor TSpiralColours::*which)
{
    // The colour dialog opens on the colour now shown for that member.
    const std::optional<QColor> c = ColorDialog1(m_chosen.*which);
    if (!c)
        return;
    TSpiralColours next = m_chosen;
    // Rebuilt from red, green and blue only, so the stored colour is opaque, like those read by
    // ReadSceneColours.
    next.*which = QColor(c->red(), c->green(), c->blue());
    RenderSpiralImage(next);
}

void TQuelmarImageSpirale::BitBtn1Click()
{
    const QString chosen = SavePictureDialog1();
    if (chosen.isEmpty())
        return;
    // The check is on the name actually written: choosing "spiral.png" checks "spiral.bmp". For
    // this reason the file dialog's own overwrite prompt is off.
    const QFileInfo written(ExportTargetFor(chosen).fileName);
    if (written.exists()
        && AskQuestion(tr("%1 existe déjà.\nVoulez-vous le remplacer ?").arg(written.fileName()),
                       TQuestionButtons::YesNo, this)
               != TMessageAnswer::Yes)
        return;
    // The dialog closes only on success; after a failed write it stays open with the error box
    // shown.
    if (SavePicture(chosen))
        accept();
}

bool TQuelmarImageSpirale::SavePicture(const QString& chosenFileName)
{
    const TExportTarget target = ExportTargetFor(chosenFileName);
    bool ok = false;
    switch (target.format) {
    case TExportFormat::Gif:
        ok = WriteGif(m_picture, target.fileName);
        break;
    case TExportFormat::Jpeg:
        // JPEG is written at quality 90.
        ok = WriteJpeg(m_picture, target.fileName, 90);
        break;
    case TExportFormat::Bmp:
        ok = WriteBmp(m_picture, target.fileName);
        break;
    }
    if (!ok)
        ShowErrorMessage(tr("Impossible d'écrire dans %1").arg(target.fileName), this);
    return ok;
}
