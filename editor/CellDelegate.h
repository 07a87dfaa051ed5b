#pragma once

#include <QStyledItemDelegate>

class QKeyEvent;
class QLineEdit;

// What the cell editor tells its grid.
class TCellEditorHost {
public:
    // Every key pressed in the editor, before the editor acts on it.
    virtual void keyDown(QKeyEvent* event) = 0;
    // Every character typed; returns the one to type instead.
    virtual QChar keyPress(QChar typed) = 0;
    virtual void editorTextChanged(const QModelIndex& cell, const QString& text) = 0;
    // The text the cell may hold in place of `text`; `hint` says, in French,
    // what was changed and why (empty when nothing was).
    virtual QString storableText(const QString& text, QString& hint) = 0;
    virtual void editorCreated(QLineEdit* editor, const QModelIndex& cell) = 0;
    virtual void editorDestroyed(QWidget* editor) = 0;
    // A French hint to show under a cell.
    virtual void showHint(const QModelIndex& cell, const QString& hint) = 0;
    // Whether the cell holds a colour: it shows a swatch of it beside its
    // number, and its editor a swatch that opens the colour chooser.
    virtual bool isColourCell(const QModelIndex& cell) const = 0;
    virtual void chooseColour() = 0;

protected:
    ~TCellEditorHost() = default;
};

// The cell editor of the editor's grid: a line edit whose every change goes
// to the cell at once (so the cells always hold what is typed), and which
// reports each key to the grid before it acts, as the grid's own keys are.
// Escape puts back the text the cell had when the editor entered it. A
// character the file cannot hold is replaced or refused as it is typed or
// pasted, with a hint under the editor saying which (also its tool tip). A
// colour cell shows a swatch of its colour beside its number.
class TCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TCellDelegate(TCellEditorHost& host, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // True when the cell is too narrow to show its whole text.
    bool isTextCut(const QStyleOptionViewItem& option, const QModelIndex& index, const QWidget* view) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    TCellEditorHost& m_host;
};
