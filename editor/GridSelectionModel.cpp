#include "editor/GridSelectionModel.h"

void TGridSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    const QModelIndex from = currentIndex();
    if (allowMove && from.isValid() && index.isValid() && index != from && !allowMove(from, index)) {
        // The view goes on to select the cell it aimed at; that must not
        // happen either.
        m_refused = true;
        return;
    }
    m_refused = false;
    QItemSelectionModel::setCurrentIndex(index, command);
}

void TGridSelectionModel::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    if (!m_refused)
        QItemSelectionModel::select(index, command);
}

void TGridSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    if (!m_refused)
        QItemSelectionModel::select(selection, command);
}
