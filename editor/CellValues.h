#pragma once

#include "editor/FileKind.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

// What the cells of each column hold, and whether a typed value reads as
// that: the viewer reads a date, a colour or a place by its own rule, and a
// value it cannot read would mislead it (a colour that is not a number, a
// section named by a text that is not a date).

enum class TValueKind {
    Text,      // anything the file can hold
    Date,      // the date text rule of the data files (DateText.h)
    Colour,    // the integer text rule (IntText.h), a colour reference
    Latitude,  // decimal degrees, -90 to 90 (PlaceText.h)
    Longitude, // decimal degrees, -180 to 180
};

TValueKind ValueKindOf(TFileKind kind, int column);

// Empty when `text` reads as a value of its kind (an empty text is no value
// and always accepted); otherwise the French hint that says why it is
// refused and what to type.
QString RefusalHint(TValueKind kind, const QString& text);

// Raised when a row is to be written with a cell whose value does not read
// as its column's kind; what() is the hint, ready to show.
class CellValueRefused : public std::runtime_error {
public:
    CellValueRefused(int column, const QString& hint);
    int column() const { return m_column; }
    QString hint() const { return QString::fromUtf8(what()); }

private:
    int m_column;
};

// Checks the cells of a row that differ from `before` (every cell when
// `before` is empty: the row is new), in column order; raises
// CellValueRefused for the first that does not read. A value that was
// already in the file is left as it is.
void CheckRowValues(TFileKind kind, const QStringList& cells, const QStringList& before);
