#pragma once

#include "editor/CellDelegate.h"
#include "editor/FileKind.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <functional>

class QLabel;
class QMenu;
class TGridCells;
class TGridSelectionModel;

// The editor's string grid: a table of texts whose current cell always shows
// its editor. Its events are hooks the window sets, called as they happen:
//   OnKeyDown     every key pressed in the grid or in its cell editor;
//   OnKeyPress    every character typed, which the hook may change;
//   OnSetEditText the editor gave a cell its text (when it enters the cell
//                 and at every change);
//   OnSelectCell  the current cell is about to go to another cell; the hook
//                 may refuse the move;
//   OnStorableText the text a cell may hold in place of the one typed or
//                 pasted, with a French hint when it differs;
//   OnChooseColour the swatch of a colour cell's editor was clicked.
// Rows are the rows of the cells model; the header is the view's own.
// A right click opens the pop-up menu and leaves the current cell where it is.
class TEditorGrid : public QTableView, private TCellEditorHost {
    Q_OBJECT
public:
    explicit TEditorGrid(int columnCount, QWidget* parent = nullptr);

    TGridCells* cells() const { return m_cells; }
    int Col() const;
    int Row() const;
    // Moves the current cell without asking OnSelectCell (used when loading).
    void setCurrentCellQuietly(int col, int row);
    // The open cell editor, if any.
    QLineEdit* cellEditor() const { return m_editor; }
    void setPopupMenu(QMenu* menu) { m_popup = menu; }
    // Opens the editor on the current cell when none is open.
    void showEditor();
    // The column whose cells are colours (-1: none).
    void setColourColumn(int column) { m_colourColumn = column; }
    // A French hint under a cell, until its text changes or the current cell
    // moves. Its label is the child "CellHint" of the viewport.
    void showCellHint(int col, int row, const QString& hint);
    void hideCellHint();
    // The width each column's texts and header need, over the rows the grid
    // measures (the first thousand or so, as the view's own fitting does).
    ColumnContent contentWidths() const;

    std::function<void(QKeyEvent*)> OnKeyDown;
    std::function<void(QChar&)> OnKeyPress;
    std::function<void(int col, int row, const QString& text)> OnSetEditText;
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    std::function<QString(const QString& text, QString& hint)> OnStorableText;
    std::function<void()> OnChooseColour;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void keyDown(QKeyEvent* event) override;
    QChar keyPress(QChar typed) override;
    void editorTextChanged(const QModelIndex& cell, const QString& text) override;
    QString storableText(const QString& text, QString& hint) override;
    void editorCreated(QLineEdit* editor, const QModelIndex& cell) override;
    void editorDestroyed(QWidget* editor) override;
    void showHint(const QModelIndex& cell, const QString& hint) override;
    bool isColourCell(const QModelIndex& cell) const override;
    void chooseColour() override;
    void showEditorLater();

    TGridCells* m_cells;
    TGridSelectionModel* m_selection;
    TCellDelegate* m_delegate;
    QPointer<QLineEdit> m_editor;
    QMenu* m_popup = nullptr;
    QLabel* m_hint;
    int m_colourColumn = -1;
    bool m_quiet = false;
};
