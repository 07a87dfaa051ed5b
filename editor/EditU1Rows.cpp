// Writing the grid back to its file: the cell events, the row commands,
// opening another file and closing.
#include "editor/EditU1.h"

#include "common/DataKeys.h"
#include "editor/CellValues.h"
#include "editor/EditorGrid.h"
#include "editor/FileKind.h"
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
    // A value the viewer could not read is not written.
    CheckRowValues(FileKind, cells, row == m_selectedRow ? m_selectedCells : QStringList());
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
        } catch (const CellValueRefused& refused) {
            // Said under the cell; the cell stays where it is for the
            // value to be mended, and nothing is written.
            CanSelect = false;
            StringGrid1->showCellHint(refused.column(), EditedRow, refused.hint());
            return;
        } catch (const std::runtime_error& error) {
            // The row stays pending and the cell where it is, unless the
            // user abandons the row's changes; else the next move tries again.
            CanSelect = false;
            offerToAbandonRowLater(QString::fromUtf8(error.what()));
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

void TForm1::offerToAbandonRowLater(const QString& error)
{
    // The refusal happens inside the grid's own handling of a key or a
    // click; the question waits until that is over, and one is enough.
    if (m_abandonQuestionPending)
        return;
    m_abandonQuestionPending = true;
    QTimer::singleShot(0, this, [this, error] {
        m_abandonQuestionPending = false;
        if (RowModified)
            offerToAbandonRow(error, TRowWriteFor::Move);
    });
}

QStringList TForm1::changedColumnsOfPendingRow() const
{
    const QStringList cells = StringGrid1->cells()->rowCells(EditedRow);
    // A row other than the one selected last (a choice written into it) is
    // compared with nothing: all its texts count.
    const QStringList before = EditedRow == m_selectedRow ? m_selectedCells : QStringList();
    const QStringList headers = KindHeaders(FileKind);
    QStringList changed;
    for (qsizetype c = 0; c < cells.size(); ++c)
        if (cells[c] != before.value(c) && !headers.value(c).isEmpty())
            changed.append(headers[c]);
    return changed;
}

bool TForm1::offerToAbandonRow(const QString& error, TRowWriteFor purpose)
{
    const QString name = StringGrid1->cells()->cell(SectionColumn, EditedRow);
    const QStringList changed = changedColumnsOfPendingRow();
    const QString lost = changed.isEmpty()
        ? tr("Les modifications de la ligne « %1 » ne sont pas enregistrées.").arg(name)
        : (changed.size() == 1 ? tr("Les modifications de la ligne « %1 » (colonne %2) ne sont pas enregistrées.")
                               : tr("Les modifications de la ligne « %1 » (colonnes %2) ne sont pas enregistrées."))
              .arg(name, changed.join(QStringLiteral(", ")));
    QString ok;
    switch (purpose) {
    case TRowWriteFor::Move:
        ok = tr("OK : les abandonner et relire la ligne dans le fichier.");
        break;
    case TRowWriteFor::OpenFile:
        ok = tr("OK : les abandonner et ouvrir l'autre fichier.");
        break;
    case TRowWriteFor::Quit:
        ok = tr("OK : les abandonner et quitter.");
        break;
    }
    const QString text = error + QStringLiteral("\n\n") + lost + u'\n' + ok
        + tr("\nAnnuler : continuer la saisie.");
    if (!ConfirmOkCancel(text, this))
        return false;
    if (purpose == TRowWriteFor::Move)
        dropPendingRow();
    else
        RowModified = false; // the grid is left at once
    return true;
}

bool TForm1::savePendingRow(TRowWriteFor purpose)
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
        return offerToAbandonRow(QString::fromUtf8(error.what()), purpose);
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
    if (!ConfirmOkCancel(tr("Supprimer la ligne relative à\nla date : %1").arg(name), this))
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
    openDataSetFile(TFileKind::Scale);
}

void TForm1::EditerlefichierEvnement1Click()
{
    openDataSetFile(TFileKind::Event);
}

void TForm1::openDataSetFile(TFileKind kind)
{
    if (!savePendingRow(TRowWriteFor::OpenFile))
        return;
    const QString name = StringGrid1->cells()->cell(kind == TFileKind::Scale ? ColCatalogueScale : ColCatalogueEvent,
                                                    StringGrid1->Row());
    if (name.isEmpty()) {
        ShowErrorMessage(tr("Le nom du fichier n'est pas défini !"), this);
        return;
    }
    openFile(kind, name);
}

void TForm1::OuvrirDonnes1Click()
{
    if (!savePendingRow(TRowWriteFor::OpenFile))
        return;
    OpenCatalogue();
}

void TForm1::Quitter1Click()
{
    close();
}

bool TForm1::FormClose()
{
    // A row that cannot be written is lost only when the user says so.
    if (!savePendingRow(TRowWriteFor::Quit))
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
