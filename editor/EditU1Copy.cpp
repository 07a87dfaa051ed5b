// Editing an installed data set, which its users cannot write: the first
// change offers to copy the data set into the user's own data folder, and
// the editing goes on in the copy, which Quelmar then reads.
#include "editor/EditU1.h"

#include "common/DataFolder.h"
#include "editor/EditorGrid.h"
#include "editor/FileKind.h"
#include "editor/GridCells.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/ini/IniFile.h"

#include <QTimer>

bool TForm1::mayWriteData()
{
    if (m_dataCopyFolder.isEmpty())
        return true;
    if (AskQuestion(tr("Les données du programme ne sont pas modifiables. "
                       "Copier le jeu de données dans votre dossier personnel ?"),
                    TQuestionButtons::YesNo, this)
        != TMessageAnswer::Yes)
        return false;
    QString error;
    if (!CopyDataSet(folder(), m_dataCopyFolder, &error)) {
        ShowErrorMessage(error, this);
        return false;
    }
    moveToDataCopy(m_dataCopyFolder);
    return true;
}

void TForm1::moveToDataCopy(const QString& copyFolder)
{
    const QString from = folder();
    m_programFolder = copyFolder;
    m_dataCopyFolder.clear();
    const QString to = folder();
    // The same files, by the same names, now in the copy; the grid shows the
    // same rows, which the copy holds too.
    for (std::unique_ptr<IniFile>* slot : {&ScaleIni, &EventIni, &CatalogueIni}) {
        if (!*slot)
            continue;
        const QString name = (*slot)->fileName();
        if (name.startsWith(from))
            *slot = std::make_unique<IniFile>(to + name.mid(from.size()));
    }
}

void TForm1::offerDataCopyLater()
{
    // The move that needs the write happens inside the grid's own handling
    // of a key or a click: the question waits until that is over.
    if (m_copyQuestionPending)
        return;
    m_copyQuestionPending = true;
    QTimer::singleShot(0, this, [this] {
        m_copyQuestionPending = false;
        if (!RowModified)
            return;
        if (mayWriteData())
            savePendingRow();
        else
            dropPendingRow();
    });
}

void TForm1::dropPendingRow()
{
    const int col = StringGrid1->Col();
    int row = StringGrid1->Row();
    LoadGrid(currentIni());
    row = std::min(row, StringGrid1->cells()->rowCount() - 1);
    StringGrid1->setCurrentCellQuietly(col, row);
    SectionName = StringGrid1->cells()->cell(SectionColumn, row);
    rememberSelectedRow(row);
}

bool TForm1::rowNeedsWriting(int row) const
{
    const QStringList cells = StringGrid1->cells()->rowCells(row);
    return currentIni() && !cells.value(SectionColumn).isEmpty() && !(row == m_selectedRow && cells == m_selectedCells);
}
