// Writing the grid back to its file: the cell events, the row commands,
// opening another file and closing.
#include "editor/EditU1.h"

#include "common/DataKeys.h"
#include "editor/EditorGrid.h"
#include "editor/GridCells.h"
#include "editor/RowStore.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/ini/IniFile.h"

#include <QCloseEvent>
#include <QTimer>

void TForm1::SaveRow(int row)
{
    const QStringList cells = StringGrid1->cells()->rowCells(row);
    IniFile* ini = currentIni();
    if (cells.value(0).isEmpty() || !ini)
        return;
    // Rewriting a row moves its section to the end of the file; a row that
    // was only passed through stays where it is.
    if (row == m_selectedRow && cells == m_selectedCells) {
        RowModified = false;
        return;
    }
    WriteRow(*ini, FileKind, SectionName, cells);
    RowModified = false;
    if (row == m_selectedRow) {
        SectionName = cells.value(0);
        m_selectedCells = cells;
    }
}

void TForm1::StringGrid1KeyDown(QKeyEvent*)
{
    RowModified = true;
}

void TForm1::StringGrid1KeyPress(QChar& Key)
{
    // Dates are typed with a decimal comma.
    if (StringGrid1->Col() == SectionColumn && Key == u'.')
        Key = u',';
}

void TForm1::StringGrid1SetEditText(int, int ARow, const QString&)
{
    EditedRow = ARow;
}

void TForm1::StringGrid1SelectCell(int, int ARow, bool& CanSelect)
{
    if (RowModified) {
        if (!m_dataCopyFolder.isEmpty() && rowNeedsWriting(EditedRow)) {
            // The cell stays where it is until the user has answered.
            CanSelect = false;
            offerDataCopyLater();
            return;
        }
        try {
            SaveRow(EditedRow);
        } catch (const std::runtime_error& error) {
            // The row stays pending and the cell where it is; the next move
            // tries again.
            CanSelect = false;
            showErrorLater(QString::fromUtf8(error.what()));
            return;
        }
    }
    SectionName = StringGrid1->cells()->cell(SectionColumn, ARow);
    rememberSelectedRow(ARow);
}

void TForm1::rememberSelectedRow(int row)
{
    if (row == m_selectedRow)
        return;
    m_selectedRow = row;
    m_selectedCells = StringGrid1->cells()->rowCells(row);
}

void TForm1::showErrorLater(const QString& text)
{
    // The refusal happens inside the grid's own handling of a key or a
    // click; the box waits until that is over, and one box is enough.
    if (m_errorPending)
        return;
    m_errorPending = true;
    QTimer::singleShot(0, this, [this, text] {
        ShowException(text, this);
        m_errorPending = false;
    });
}

bool TForm1::savePendingRow()
{
    if (!RowModified)
        return true;
    if (rowNeedsWriting(EditedRow) && !mayWriteData()) {
        dropPendingRow();
        return true;
    }
    try {
        SaveRow(EditedRow);
    } catch (const std::runtime_error& error) {
        ShowException(QString::fromUtf8(error.what()), this);
        return false;
    }
    return true;
}

void TForm1::saveChosenRow(int row)
{
    try {
        SaveRow(row);
    } catch (const std::runtime_error& error) {
        RowModified = true;
        EditedRow = row;
        ShowException(QString::fromUtf8(error.what()), this);
    }
}

void TForm1::Insreraprs1Click()
{
    StringGrid1->cells()->insertEmptyRow(StringGrid1->Row() + 1);
}

void TForm1::Supprimer1Click()
{
    const QString name = StringGrid1->cells()->cell(SectionColumn, StringGrid1->Row());
    if (name.isEmpty() || !currentIni())
        return;
    if (!ConfirmOkCancel(QStringLiteral("Supprimer la ligne relative à\nla date : ") + name, this))
        return;
    if (!mayWriteData())
        return;
    IniFile* ini = currentIni();
    try {
        ini->eraseSection(name);
    } catch (const std::runtime_error& error) {
        ShowException(QString::fromUtf8(error.what()), this);
        return;
    }
    LoadGrid(ini);
}

void TForm1::EditerlefichierEchelle1Click()
{
    if (!savePendingRow())
        return;
    const QString name = StringGrid1->cells()->cell(ColCatalogueScale, StringGrid1->Row());
    if (name.isEmpty()) {
        ShowErrorMessage(QStringLiteral("Le nom du fichier n'est pas défini !"), this);
        return;
    }
    OpenScaleFile(name);
}

void TForm1::EditerlefichierEvnement1Click()
{
    if (!savePendingRow())
        return;
    const QString name = StringGrid1->cells()->cell(ColCatalogueEvent, StringGrid1->Row());
    if (name.isEmpty()) {
        ShowErrorMessage(QStringLiteral("Le nom du fichier n'est pas défini !"), this);
        return;
    }
    OpenEventFile(name);
}

void TForm1::OuvrirDonnes1Click()
{
    if (!savePendingRow())
        return;
    OpenCatalogue();
}

void TForm1::Quitter1Click()
{
    close();
}

bool TForm1::FormClose()
{
    // A row that cannot be written keeps the window open rather than lose it.
    if (!savePendingRow())
        return false;
    ScaleIni.reset();
    EventIni.reset();
    CatalogueIni.reset();
    return true;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (FormClose())
        event->accept();
    else
        event->ignore();
}
