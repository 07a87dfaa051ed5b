#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The cells of the editor's grid: rows of texts under a header of column
// titles. Row r of the model is data row r (the header is the view's own
// header, it is not a row of the model). Every cell can be edited.
class TGridCells : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TGridCells(int columnCount, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    // All the texts of a row, one per column.
    QStringList rowCells(int row) const;

    // Replaces every row and the header; there is always at least one row,
    // empty when `rows` is empty. Shorter rows are completed with empty texts.
    void reset(const QStringList& headers, QList<QStringList> rows);
    // The column titles alone, the rows kept.
    void setHeaders(const QStringList& headers);
    // Inserts an empty row so that it becomes row `row`.
    void insertEmptyRow(int row);

private:
    QStringList emptyRow() const;

    int m_columns;
    QStringList m_headers;
    // A row may be shorter than the grid is wide: its missing cells are empty.
    QList<QStringList> m_rows;
};
