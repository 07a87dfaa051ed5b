#pragma once

#include <QItemSelectionModel>
#include <functional>

// The selection of the editor's grid, with a say in every move of the current
// cell: `allowMove` is asked before the current cell goes to another cell, by
// keyboard, mouse or program, and may refuse. After a refused move the
// selection stays as it was too, until the current cell moves again.
class TGridSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    using QItemSelectionModel::QItemSelectionModel;

    std::function<bool(const QModelIndex& from, const QModelIndex& to)> allowMove;

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;

private:
    bool m_refused = false;
};
