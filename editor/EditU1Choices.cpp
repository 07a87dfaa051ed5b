// The commands that fill a cell from a dialog: colour, pictures, links and
// the files of a data set. Each writes the row at once. A read-only data set
// is offered for copying before the dialog opens, so that the dialog starts
// in the folder that the chosen name will be relative to.
#include "editor/EditU1.h"

#include "common/ColourText.h"
#include "common/DataKeys.h"
#include "editor/EditorGrid.h"
#include "editor/GridCells.h"
#include "editor/RelativePath.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/dialogs/OpenPictureDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Runs a file dialog from `directory` with no file name; the chosen file, or
// empty when cancelled.
QString chooseFile(QFileDialog* dialog, const QString& directory, const QString& title)
{
    dialog->setWindowTitle(title);
    dialog->setDirectory(directory);
    dialog->selectFile(QString());
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

} // namespace

QString TForm1::storedNameOf(const QString& chosenFile) const
{
    // Both paths as the file system knows them, links resolved, so that the
    // shared folders are found.
    const QString programFolder = QFileInfo(folder()).canonicalFilePath();
    const QFileInfo file(chosenFile);
    const QString fileFolder = file.absoluteDir().canonicalPath();
    const QString filePath = (fileFolder.isEmpty() ? file.absolutePath() : fileFolder) + u'/' + file.fileName();
    return RelativeDataPath(programFolder.isEmpty() ? folder() : programFolder, QDir::cleanPath(filePath));
}

void TForm1::Choisircouleur1Click()
{
    const int row = StringGrid1->Row();
    const QString text = StringGrid1->cells()->cell(ColCouleur, row);
    quint32 rgb = 0;
    if (!text.isEmpty()) {
        const std::optional<quint32> colour = RgbOfColourText(text);
        if (!colour) {
            ShowException(tr("'%1' n'est pas une valeur entière correcte").arg(text), this);
            return;
        }
        rgb = *colour;
    }
    if (!mayWriteData())
        return;
    ColorDialog1->setCurrentColor(QColor::fromRgb(QRgb(rgb)));
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    StringGrid1->cells()->setCell(ColCouleur, row, ColourTextOfRgb(ColorDialog1->selectedColor().rgb() & 0xFFFFFF));
    saveChosenRow(row);
}

void TForm1::chooseFileForCell(QFileDialog* dialog, const QString& directory, const QString& title, int column)
{
    const int row = StringGrid1->Row();
    if (!mayWriteData())
        return;
    const QString file = chooseFile(dialog, directory, title.arg(StringGrid1->cells()->cell(SectionColumn, row)));
    if (file.isEmpty())
        return;
    StringGrid1->cells()->setCell(column, row, storedNameOf(file));
    saveChosenRow(row);
}

void TForm1::Choisirimage1Click(QObject* Sender)
{
    const bool biosphere = Sender == Choisirimage1 || Sender == ChoisirImage2;
    chooseFileForCell(OpenPictureDialog1, folder() + QStringLiteral("Images"),
                      biosphere ? tr("Image biosphère pour %1") : tr("Image Paléo. pour %1"),
                      biosphere ? ColImageBio : ColImagePaleo);
}

void TForm1::ChoisirLienBiosphre1Click(QObject* Sender)
{
    const bool biosphere = Sender == ChoisirLienBiosphre1 || Sender == ChoisirlienBiosphre2;
    chooseFileForCell(OpenDialog1, folder() + QStringLiteral("Html"),
                      biosphere ? tr("Lien pour image biosphère%1") : tr("Lien pour Image Paléo.%1"),
                      biosphere ? ColLienBio : ColLienPaleo);
}

void TForm1::ChoisirfichierEchelle1Click(QObject* Sender)
{
    const bool scale = Sender == ChoisirfichierEchelle1 || Sender == ChoisirFichierEchelle2;
    chooseFileForCell(OpenDialog2, folder(),
                      scale ? tr("Fichier Echelle pour %1") : tr("Fichier Evénement pour %1"),
                      scale ? ColCatalogueScale : ColCatalogueEvent);
}
