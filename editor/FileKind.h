#pragma once

#include <QStringList>
#include <array>

// The three kinds of file Tessaron edits; the values are the ones the window
// keeps in `FileKind`.
enum class TFileKind : int {
    Scale = 0,
    Event = 1,
    Catalogue = 2,
};

// The grid always has 13 columns, whatever the kind.
inline constexpr int GridColumnCount = 13;
// Column 0 holds the row's section name, whatever the kind (the columns of
// each kind are named in common/DataKeys.h).
inline constexpr int SectionColumn = 0;

// The header texts of columns 0..12 for a kind (empty for unused columns).
QStringList KindHeaders(TFileKind kind);

// The keys read into columns 1.. and written back from them, in column order.
QStringList KindKeys(TFileKind kind);

// Whether a row written back writes the key of a column even when its cell
// is empty. The place of an event is optional: an empty latitude or
// longitude writes no key, so that files without places keep none.
bool KeyWrittenWhenEmpty(TFileKind kind, int column);

// The widths the texts of each column need, header included, as the grid
// measured them when the file was opened; 0 for a column not measured.
using ColumnContent = std::array<int, GridColumnCount>;

// The column widths for a kind when the grid is `gridWidth` pixels wide.
// Some columns (names, dates, colours, captions, places) are as wide as their
// content; together they take no more than the room they have always had
// or half the grid, whichever is more, the widest narrowed first; a column
// not measured takes the width it has always had. The other columns (files,
// event texts) share the rest of the width alike. No used column is narrower
// than LeastSharedColumnWidth: a narrow grid scrolls. Unused columns are 0
// wide.
std::array<int, GridColumnCount> ColumnWidths(TFileKind kind, int gridWidth, const ColumnContent& content = {});
inline constexpr int LeastSharedColumnWidth = 40;
