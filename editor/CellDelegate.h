#pragma once

#include <QStyledItemDelegate>

class TEditorGrid;

// The cell editor of the editor's grid: a line edit whose every change goes
// to the cell at once (so the cells always hold what is typed), and which
// reports each key to the grid before it acts, as the grid's own keys are.
// Escape puts back the text the cell had when the editor entered it.
class TCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TCellDelegate(TEditorGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    TEditorGrid* m_grid;
};
