#include "editor/EditorGrid.h"

#include "editor/GridCells.h"
#include "editor/GridSelectionModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

TEditorGrid::TEditorGrid(int columnCount, QWidget* parent)
    : QTableView(parent),
      m_cells(new TGridCells(columnCount, this)),
      m_selection(new TGridSelectionModel(m_cells, this)),
      m_delegate(new TCellDelegate(*this, this))
{
    setModel(m_cells);
    setSelectionModel(m_selection);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);

    m_selection->allowMove = [this](const QModelIndex& from, const QModelIndex& to) {
        Q_UNUSED(from);
        bool canSelect = true;
        if (!m_quiet && OnSelectCell)
            OnSelectCell(to.column(), to.row(), canSelect);
        if (!canSelect)
            showEditorLater();
        return canSelect;
    };
}

int TEditorGrid::Col() const
{
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

int TEditorGrid::Row() const
{
    return currentIndex().isValid() ? currentIndex().row() : 0;
}

void TEditorGrid::setCurrentCellQuietly(int col, int row)
{
    m_quiet = true;
    setCurrentIndex(m_cells->index(row, col));
    m_quiet = false;
    showEditorLater();
}

void TEditorGrid::showEditor()
{
    const QModelIndex current = currentIndex();
    if (!m_editor && current.isValid() && isVisible() && !isColumnHidden(current.column()))
        edit(current);
}

void TEditorGrid::showEditorLater()
{
    QMetaObject::invokeMethod(this, &TEditorGrid::showEditor, Qt::QueuedConnection);
}

void TEditorGrid::keyPressEvent(QKeyEvent* event)
{
    keyDown(event);
    QTableView::keyPressEvent(event);
}

void TEditorGrid::mousePressEvent(QMouseEvent* event)
{
    // The right button is for the pop-up menu: its commands work on the
    // current row, which the click must not change.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TEditorGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_popup)
        m_popup->popup(event->globalPos());
    event->accept();
}

void TEditorGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // The current cell always shows its editor, also after Enter or a move
    // that was refused.
    showEditorLater();
}

void TEditorGrid::keyDown(QKeyEvent* event)
{
    if (OnKeyDown)
        OnKeyDown(event);
}

QChar TEditorGrid::keyPress(QChar typed)
{
    if (OnKeyPress)
        OnKeyPress(typed);
    return typed;
}

void TEditorGrid::editorTextChanged(const QModelIndex& cell, const QString& text)
{
    m_cells->setCell(cell.column(), cell.row(), text);
    if (OnSetEditText)
        OnSetEditText(cell.column(), cell.row(), text);
}

QString TEditorGrid::storableText(const QString& text, QString& hint)
{
    return OnStorableText ? OnStorableText(text, hint) : text;
}

void TEditorGrid::editorCreated(QLineEdit* editor, const QModelIndex& cell)
{
    m_editor = editor;
    // Entering a cell hands the grid the cell's text, as every change does.
    if (OnSetEditText)
        OnSetEditText(cell.column(), cell.row(), m_cells->cell(cell.column(), cell.row()));
}

void TEditorGrid::editorDestroyed(QWidget* editor)
{
    if (m_editor == editor)
        m_editor = nullptr;
}
