#pragma once

#include <QList>
#include <QStringList>
#include <optional>

// Finds the period of a date in the scale table's start texts (ListBox1).
// A period runs from its own start, included, to the next start, excluded;
// the last one runs on without end. The starts are read with DateFromText
// (an unreadable text counts as -1).

// The row as a visit of the rows from the first gives it: row r is the
// period when start(r) <= date and r is the last row or start(r + 1) > date.
// None when the table is empty or the date lies before every start.
std::optional<int> ScanPeriodRow(const QStringList& startTexts, double date);

// The same lookup with the starts converted once per table and searched by
// halves. It finds the row the scan finds: for starts in increasing order
// that is the last row whose start is not later than the date; for any other
// order it falls back to the scan.
class PeriodFinder {
public:
    std::optional<int> FindPeriodRow(const QStringList& startTexts, double date);

private:
    void refresh(const QStringList& startTexts);

    // A copy that shares the table's list: while it is held, any change to
    // the table's list gives that list new storage, so comparing the storage
    // tells whether the starts must be converted again.
    QStringList m_texts;
    QList<double> m_starts;
    bool m_sorted = true;
    bool m_built = false;
};
