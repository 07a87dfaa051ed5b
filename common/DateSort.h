#pragma once

#include <QStringList>

// Sorts date texts by the value DateFromText gives them, with the exchange
// sort both programs have always used: for every i, every earlier j whose
// date is greater than item i's is exchanged with it. Equal dates are never
// compared as greater, so the order among them is the one this procedure
// leaves (it is not a stable sort); unreadable texts sort as -1.
// Each text is converted once.
void ExchangeSortByDate(QStringList& dates);

// The same sort applied to a permutation: returns the order in which the
// items of `dates` end up (result[r] = index in `dates` of the r-th item).
QList<qsizetype> ExchangeSortOrder(const QStringList& dates);
