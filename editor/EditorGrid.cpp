/*
 * A table view over TGridCells that keeps an editor open on the current cell and hands keys,
 * edited texts and cell moves to the OnKeyDown, OnKeyPress, OnSetEditText, OnSelectCell,
 * OnStorableText and OnChooseColour callbacks. Each move goes through the selection model's
 * allowMove, which asks OnSelectCell and, on refusal, leaves the cell where it is and reopens its
 * editor once the event is over. m_quiet silences OnSelectCell for moves made by code. m_editor,
 * set by editorCreated and cleared by editorDestroyed, keeps showEditor from opening a second
 * editor.
 */
#include "editor/EditorGrid.h"

#include "editor/GridCells.h"
#include "editor/GridSelectionModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>

// The model is made first because the selection model takes m_cells, and the delegate takes the
// grid itself.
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
    // A zero minimum lets a column be sized down to no width at all.
    horizontalHeader()->setMinimumSectionSize(0);

    // The hint of a cell, in the colours of a tool tip, which stays until
    // the user acts on it.
    m_hint = new QLabel(viewport());
    m_hint->setObjectName(QStringLiteral("CellHint"));
    m_hint->setWordWrap(true);
    m_hint->setFrameShape(QFrame::Box);
    m_hint->setMargin(3);
    m_hint->setAutoFillBackground(true);
    m_hint->setForegroundRole(QPalette::ToolTipText);
    m_hint->setBackgroundRole(QPalette::ToolTipBase);
    m_hint->hide();
    // The hint sits at a fixed place in the viewport, so any move, reset or scroll that could take
    // its cell away hides it.
    connect(m_selection, &QItemSelectionModel::currentChanged, this, &TEditorGrid::hideCellHint);
    connect(m_cells, &QAbstractItemModel::modelReset, this, &TEditorGrid::hideCellHint);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TEditorGrid::hideCellHint);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TEditorGrid::hideCellHint);

    m_selection->allowMove = [this](const QModelIndex& from, const QModelIndex& to) {
        Q_UNUSED(from);
        bool canSelect = true;
        // Moves made by setCurrentCellQuietly skip the callback and are always allowed.
        if (!m_quiet && OnSelectCell)
            OnSelectCell(to.column(), to.row(), canSelect);
        if (!canSelect)
            showEditorLater();
        return canSelect;
    };
}

int TEditorGrid::Col() const
{
    // Column 0 when there is no current cell, as in an empty grid.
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
    // Reopened later because setting the index closes the editor that was open.
    showEditorLater();
}

void TEditorGrid::showEditor()
{
    const QModelIndex current = currentIndex();
    // A hidden column gets no editor, nor does a grid not yet shown.
    if (!m_editor && current.isValid() && isVisible() && !isColumnHidden(current.column()))
        edit(current);
}

void TEditorGrid::showCellHint(int col, int row, const QString& hint)
{
    const QRect cell = visualRect(m_cells->index(row, col));
    const QRect room = viewport()->rect();
    m_hint->setText(hint);
    // At least 320 pixels wide, but never wider than the viewport: a 120-pixel cell in an
    // 800-pixel viewport gets 320, and in a 250-pixel viewport it gets 250.
    m_hint->setFixedWidth(std::min(std::max(cell.width(), 320), room.width()));
    m_hint->setFixedHeight(m_hint->heightForWidth(m_hint->width()));
    // Under the cell, or over it when there is no room below; within the
    // grid sideways.
    QPoint at(cell.left(), cell.bottom() + 1);
    // Moved above the cell only when it would pass the viewport's bottom and there is room above.
    if (at.y() + m_hint->height() > room.bottom() && cell.top() - m_hint->height() >= 0)
        at.setY(cell.top() - m_hint->height());
    // Clamped so that the hint's right edge stays inside the viewport, and its left edge never
    // goes below 0.
    at.setX(std::max(0, std::min(at.x(), room.right() + 1 - m_hint->width())));
    m_hint->move(at);
    m_hint->raise();
    m_hint->show();
}

void TEditorGrid::hideCellHint()
{
    m_hint->hide();
}

ColumnContent TEditorGrid::contentWidths() const
{
    ColumnContent widths{};
    // Bounded by both counts so that the index stays inside ColumnContent; columns with an empty
    // header keep the width 0.
    for (int c = 0; c < m_cells->columnCount() && c < GridColumnCount; ++c) {
        if (m_cells->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty())
            continue;
        widths[size_t(c)] = std::max(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c));
    }
    return widths;
}

void TEditorGrid::showHint(const QModelIndex& cell, const QString& hint)
{
    showCellHint(cell.column(), cell.row(), hint);
}

bool TEditorGrid::isColourCell(const QModelIndex& cell) const
{
    return cell.isValid() && cell.column() == m_colourColumn;
}

void TEditorGrid::chooseColour()
{
    if (OnChooseColour)
        OnChooseColour();
}

void TEditorGrid::showEditorLater()
{
    // Queued so that it runs after the current key, click or editor closing has been handled.
    QMetaObject::invokeMethod(this, &TEditorGrid::showEditor, Qt::QueuedConnection);
}

void TEditorGrid::keyPressEvent(QKeyEvent* event)
{
    // The callback sees the key before the base class moves the cell or edits its text.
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
    // The callback gets the character by reference and may replace it; the returned character is
    // the one that is typed.
    if (OnKeyPress)
        OnKeyPress(typed);
    return typed;
}

void TEditorGrid::editorTextChanged(const QModelIndex& cell, const QString& text)
{
    // A change of the text answers the hint; the editor given the cell's
    // own text again (it is made anew after Tab or Enter) does not.
    if (m_cells->cell(cell.column(), cell.row()) != text)
        hideCellHint();
    // The cell takes every change of the text at once, not only when the editor closes.
    m_cells->setCell(cell.column(), cell.row(), text);
    if (OnSetEditText)
        OnSetEditText(cell.column(), cell.row(), text);
}

QString TEditorGrid::storableText(const QString& text, QString& hint)
{
    // With no callback, the text is stored as typed and the hint is left untouched.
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
    // An older editor destroyed after a newer one was created leaves the newer one recorded.
    if (m_editor == editor)
        m_editor = nullptr;
}
