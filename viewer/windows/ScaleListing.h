#pragma once

#include "viewer/data/Tables.h"

#include <QList>
#include <array>
#include <optional>

class QColor;
class QFont;
class QPainter;
class QRect;
class QString;

// What the scale window shows of the scale table, with no window in it.

// The rows of the scale table that the window lists, from the most recent
// to the oldest. A run of consecutive rows with the same five names (rows
// that differ only in their pictures or links) is listed once, by its oldest
// row, whose start is the start of the whole run; the oldest row of the
// table is always listed.
QList<int> ListedScaleRows(const ScaleTable& scale);

// The line of the listing (an index into `listed`, which ListedScaleRows
// gave) that holds the period of a date: the line of the run its row is in.
// None for a date before every period.
std::optional<int> ListedLineOfDate(const ScaleTable& scale, const QList<int>& listed, double date);

// The widths of the grid's seven columns from its outer width W and its
// client width: 9 %, 16 %, 23 %, 14 % and 16 % of W (fractions cut off),
// then what the client width leaves of it less 21 pixels, then 0 for the
// hidden colour column.
inline constexpr int ScaleGridColumns = 7;
std::array<int, ScaleGridColumns> ScaleColumnWidths(int gridWidth, int clientWidth);

// Paints one cell of a listed period: the cell filled with the period's
// colour, its text in black 2 pixels right of and below the cell's corner;
// selected, the same text in white and bold on a black bar as long as the
// text, the rest of the cell keeping the colour. The text stays black on
// dark colours too.
void PaintScaleCell(QPainter& painter, const QRect& cell, const QString& text, const QColor& fill, bool selected,
                    const QFont& font);
