// The commands that fill a cell from a dialog: colour, pictures, links and
// the files of a data set. Each writes the row at once. A read-only data set
// is offered for copying before the dialog opens, so that the dialog starts
// in the folder that the chosen name will be relative to.
#include "editor/EditU1.h"

#include "common/DataKeys.h"
#include "common/IntText.h"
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

// Colours are stored as the Windows colour reference: red in the lowest byte,
// then green, then blue.
QColor colorFromReference(qint32 reference)
{
    const auto bits = quint32(reference);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

qint32 referenceFromColor(const QColor& color)
{
    return qint32(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}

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
    qint32 reference = 0;
    if (!text.isEmpty()) {
        const std::optional<qint32> value = IntFromText(text);
        if (!value) {
            ShowException(tr("'%1' n'est pas une valeur entière correcte").arg(text), this);
            return;
        }
        reference = *value;
    }
    if (!mayWriteData())
        return;
    ColorDialog1->setCurrentColor(colorFromReference(reference));
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    StringGrid1->cells()->setCell(ColCouleur, row, QString::number(referenceFromColor(ColorDialog1->selectedColor())));
    saveChosenRow(row);
}

void TForm1::Choisirimage1Click(QObject* Sender)
{
    const int row = StringGrid1->Row();
    const bool biosphere = Sender == Choisirimage1 || Sender == ChoisirImage2;
    const QString title = (biosphere ? tr("Image biosphère pour %1") : tr("Image Paléo. pour %1"))
                              .arg(StringGrid1->cells()->cell(SectionColumn, row));
    if (!mayWriteData())
        return;
    const QString file = chooseFile(OpenPictureDialog1, folder() + QStringLiteral("Images"), title);
    if (file.isEmpty())
        return;
    StringGrid1->cells()->setCell(biosphere ? ColImageBio : ColImagePaleo, row, storedNameOf(file));
    saveChosenRow(row);
}

void TForm1::ChoisirLienBiosphre1Click(QObject* Sender)
{
    const int row = StringGrid1->Row();
    const bool biosphere = Sender == ChoisirLienBiosphre1 || Sender == ChoisirlienBiosphre2;
    const QString title = (biosphere ? tr("Lien pour image biosphère%1") : tr("Lien pour Image Paléo.%1"))
                              .arg(StringGrid1->cells()->cell(SectionColumn, row));
    if (!mayWriteData())
        return;
    const QString file = chooseFile(OpenDialog1, folder() + QStringLiteral("Html"), title);
    if (file.isEmpty())
        return;
    StringGrid1->cells()->setCell(biosphere ? ColLienBio : ColLienPaleo, row, storedNameOf(file));
    saveChosenRow(row);
}

void TForm1::ChoisirfichierEchelle1Click(QObject* Sender)
{
    const int row = StringGrid1->Row();
    const bool scale = Sender == ChoisirfichierEchelle1 || Sender == ChoisirFichierEchelle2;
    const QString title = (scale ? tr("Fichier Echelle pour %1") : tr("Fichier Evénement pour %1"))
                              .arg(StringGrid1->cells()->cell(SectionColumn, row));
    if (!mayWriteData())
        return;
    const QString file = chooseFile(OpenDialog2, folder(), title);
    if (file.isEmpty())
        return;
    StringGrid1->cells()->setCell(scale ? ColCatalogueScale : ColCatalogueEvent, row, storedNameOf(file));
    saveChosenRow(row);
}
