#pragma once

#include <QHash>
#include <QImage>
#include <QString>

struct ScaleTable;

// The frieze under the date slider: the eons in a thin upper band and the
// eras below, in their official colours (`colours`, by French name), from
// `left` to `right` Ma, linear in time as the slider is. Names are written
// where they fit, shortened when needed.
QImage DrawFrieze(const ScaleTable& scale, const QHash<QString, QColor>& colours,
                  int width, int height, double left, double right);
