#pragma once

#include <QRectF>
#include <optional>
#include <vector>

// Where a label goes beside its dot. `right` is its box on the dot's right;
// when that would leave `area` and the mirror place on the dot's left would
// not, the label goes there. A label that would cover one already placed
// (`taken`) is not written: its dot stays, and its tip still says the text.
// The box given is added to `taken`.
std::optional<QRectF> PlaceLabel(const QRectF& right, double dotX, const QRectF& area, std::vector<QRectF>& taken);
