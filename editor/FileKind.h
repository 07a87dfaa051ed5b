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

// The column widths for a kind when the grid is `gridWidth` pixels wide:
// fixed widths for some columns, the rest of the width shared by the others,
// which are never narrower than LeastSharedColumnWidth (a narrow grid
// scrolls). Unused columns are 0 wide; every used column has a width.
std::array<int, GridColumnCount> ColumnWidths(TFileKind kind, int gridWidth);
inline constexpr int LeastSharedColumnWidth = 40;
