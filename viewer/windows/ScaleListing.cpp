#include "viewer/windows/ScaleListing.h"

#include "viewer/time/PeriodFinder.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace {

// The five names of a row, compared name by name.
bool sameNames(const ScaleRow& a, const ScaleRow& b)
{
    for (int c = ColEon; c <= ColEtage; ++c)
        if (a[size_t(c)] != b[size_t(c)])
            return false;
    return true;
}

} // namespace

QList<int> ListedScaleRows(const ScaleTable& scale)
{
    const QList<ScaleRow>& rows = scale.StringGrid1;
    QList<int> listed;
    for (int r = int(rows.size()) - 1; r >= 0; --r)
        if (r == 0 || !sameNames(rows[r], rows[r - 1]))
            listed.append(r);
    return listed;
}

std::optional<int> ListedLineOfDate(const ScaleTable& scale, const QList<int>& listed, double date)
{
    const std::optional<int> row = ScanPeriodRow(scale.ListBox1, date);
    if (!row)
        return std::nullopt;
    // A run is listed by its oldest row, and the lines run from the most
    // recent: the first line at or before the row is the row's run.
    for (int line = 0; line < listed.size(); ++line)
        if (listed[line] <= *row)
            return line;
    return std::nullopt;
}

std::array<int, ScaleGridColumns> ScaleColumnWidths(int gridWidth, int clientWidth)
{
    std::array<int, ScaleGridColumns> widths{};
    // Whole percentages of a whole width: integer arithmetic cuts the
    // fraction off exactly.
    const int percent[] = {9, 16, 23, 14, 16};
    int used = 0;
    for (int c = 0; c < 5; ++c) {
        widths[size_t(c)] = gridWidth * percent[c] / 100;
        used += widths[size_t(c)];
    }
    widths[5] = clientWidth - used - 21;
    widths[6] = 0;
    return widths;
}

void PaintScaleCell(QPainter& painter, const QRect& cell, const QString& text, const QColor& fill, bool selected,
                    const QFont& font)
{
    painter.save();
    painter.setClipRect(cell);
    painter.fillRect(cell, fill);
    const QPoint at = cell.topLeft() + QPoint(2, 2);
    const auto drawAt = [&](const QFont& f, const QColor& pen) {
        painter.setFont(f);
        painter.setPen(pen);
        const QFontMetrics metrics(f);
        const QRect extent(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
        painter.drawText(extent, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        return extent;
    };
    drawAt(font, Qt::black);
    if (selected && !text.isEmpty()) {
        QFont bold = font;
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        painter.fillRect(QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height())), Qt::black);
        drawAt(bold, Qt::white);
    }
    painter.restore();
}
