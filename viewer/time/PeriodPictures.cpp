#include "viewer/time/PeriodPictures.h"

#include "common/ProgramFolder.h"
#include "platform/controls/TPanel.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/picture/PictureLoader.h"
#include "viewer/time/PeriodPanels.h"

#include <QLabel>
#include <QPixmap>

void TPeriodPictures::LoadPanelPicture(TPanel* panel, QLabel* image, const QString& name)
{
    if (name == m_shown.value(image)) {
        RefusedPictures.remove(image); // another picture than a refused one was asked for
        return;
    }
    image->setScaledContents(false);
    const int bevel = panel->BevelWidth();
    const QSize inner(panel->width() - 2 * bevel, panel->height() - 2 * bevel);
    // Decoded at the size it is shown at: a large picture costs little more
    // than a small one.
    const Picture picture = LoadPicture(FullDataPath(m_programFolder, name), inner);
    if (picture.Image.isNull()) {
        // Said once per name: a knob dragged through the period asks again
        // at every move.
        QString& refused = RefusedPictures[image];
        if (refused != name) {
            refused = name;
            ShowMessage(QStringLiteral("Fichier image : ") + name + QStringLiteral(" non reconnu !"));
        }
        return;
    }
    RefusedPictures.remove(image);
    m_shown[image] = name;

    const PictureFit fit = FitPicture(picture.NaturalSize, inner, bevel);
    image->setGeometry(fit.Geometry);
    image->setPixmap(QPixmap::fromImage(picture.Image));
    image->setScaledContents(fit.Stretched);
}

void TPeriodPictures::ClearPanelPicture(QLabel* image)
{
    image->clear();
    RefusedPictures.remove(image);
    m_shown.remove(image);
}
