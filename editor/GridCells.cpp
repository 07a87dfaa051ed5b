/*
 * Holds the grid's texts as a list of rows of strings plus a list of column titles, and serves
 * them to the view through the table-model methods, which read through cell() and write through
 * setCell(). A row may be shorter than the column count: reads fill its missing cells with empty
 * text, and a write widens only the row it touches. reset() and insertEmptyRow() wrap their
 * changes in the model's begin/end calls so attached views and selections follow, and the model
 * never has zero rows.
 */
#include "editor/GridCells.h"

TGridCells::TGridCells(int columnCount, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columnCount)
{
    // The model starts with one empty row, as reset() also ensures, so it is never empty.
    m_rows.append(emptyRow());
}

int TGridCells::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TGridCells::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant TGridCells::data(const QModelIndex& index, int role) const
{
    // Only the display and edit roles carry text, and both give the same string.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(index.column(), index.row());
}

bool TGridCells::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setCell(index.column(), index.row(), value.toString());
    return true;
}

QVariant TGridCells::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Titles past the end of the list read as empty text; vertical headers keep the base class's
    // row numbers.
    return m_headers.value(section);
}

Qt::ItemFlags TGridCells::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QString TGridCells::cell(int col, int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows[row].value(col);
}

void TGridCells::setCell(int col, int row, const QString& text)
{
    // Skipping an unchanged text means no dataChanged is emitted when the editor writes back what
    // the cell already held.
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_columns || m_rows[row].value(col) == text)
        return;
    QStringList& cells = m_rows[row];
    // With 13 columns, a stored row of 3 cells written at column 5 grows to 13 cells, the new text
    // at index 5 and the rest empty.
    if (cells.size() <= col)
        cells.resize(m_columns);
    cells[col] = text;
    const QModelIndex at = index(row, col);
    Q_EMIT dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
}

QStringList TGridCells::rowCells(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return emptyRow();
    // A resized copy, so callers get one text per column even when the stored row is short.
    QStringList cells = m_rows[row];
    cells.resize(m_columns);
    return cells;
}

void TGridCells::reset(const QStringList& headers, QList<QStringList> rows)
{
    beginResetModel();
    m_headers = headers;
    // The rows are kept as they are given: the columns past a row's end are
    // empty, and a row is widened only when one of them is written.
    for (QStringList& row : rows)
        if (row.size() > m_columns)
            row.resize(m_columns);
    m_rows = std::move(rows);
    if (m_rows.isEmpty())
        m_rows.append(emptyRow());
    endResetModel();
}

void TGridCells::insertEmptyRow(int row)
{
    // Clamped into 0..rowCount: -1 inserts at the top, and 9 with 5 rows appends as row 5.
    row = qBound(0, row, int(m_rows.size()));
    beginInsertRows({}, row, row);
    m_rows.insert(row, emptyRow());
    endInsertRows();
}

QStringList TGridCells::emptyRow() const
{
    QStringList row;
    row.reserve(m_columns);
    for (int c = 0; c < m_columns; ++c)
        row.append(QString());
    return row;
}

void TGridCells::setHeaders(const QStringList& headers)
{
    m_headers = headers;
    // Signals the full column range, whatever the length of the new list.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}
