/*
 * Turns a scale table into a frieze image. Runs of consecutive rows that share one name become
 * bands, each lasting from its first start to the next band's start. The bands sit on a linear Ma
 * axis from left to right. Eons fill the top two fifths of the image and eras fill the rest. A
 * band with no colour of its own takes the colour of the eon it starts in. Labels are shortened to
 * fit, or left out when nothing fits.
 */
#include "Frieze.h"

#include "common/DateText.h"
#include "viewer/data/Tables.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

struct Band {
    QString name;
    double start;
    double end;
};

// Consecutive rows with the same name in `column` make one band.
QList<Band> bandsOf(const ScaleTable& scale, int column, double right)
{
    QList<Band> bands;
    for (int r = 0; r < scale.ListBox1.size(); ++r) {
        const QString& name = scale.cell(column, r);
        const double start = DateFromText(scale.ListBox1[r]);
        // Names A, A, B at -100, -99 and -98 with right 0 give A from -100 to -98 and B from -98
        // to 0.
        if (!bands.isEmpty() && bands.last().name == name)
            continue;
        if (!bands.isEmpty())
            bands.last().end = start;
        bands.append({name, start, right});
    }
    return bands;
}

QString fittingLabel(const QString& name, const QFontMetrics& fm, double room)
{
    // Tried longest first, with 4 pixels to spare: "Phanérozoïque" falls back to "Phané." and then
    // to "Pha.".
    const QStringList candidates = {name, name.left(5) + u'.', name.left(3) + u'.'};
    for (const QString& text : candidates)
        if (fm.horizontalAdvance(text) + 4 <= room)
            return text;
    return {};
}

void drawBands(QPainter& p, const QList<Band>& bands, const QHash<QString, QColor>& colours,
               const QList<Band>& parents, QRectF row, double left, double right)
{
    // Clamping cuts any band that reaches past left or right at the edge of the image.
    const auto xOf = [&](double ma) { return row.left() + (qBound(left, ma, right) - left) / (right - left) * row.width(); };
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(row.height() * 0.62));
    font.setBold(true);
    p.setFont(font);
    const QFontMetrics fm(font);
    for (const Band& band : bands) {
        QColor colour = colours.value(band.name);
        // When several parents qualify, the last one whose half-open span holds the band's start
        // wins.
        if (!colour.isValid()) // a row without this level (the Hadean has no era): its parent's colour
            for (const Band& parent : parents)
                if (parent.start <= band.start && band.start < parent.end)
                    colour = colours.value(parent.name, Qt::lightGray);
        const QRectF box(QPointF(xOf(band.start), row.top()), QPointF(xOf(band.end), row.bottom()));
        p.fillRect(box, colour);
        p.setPen(QColor(40, 40, 40));
        p.drawLine(box.topLeft(), box.bottomLeft());
        const QString label = band.name.isEmpty() ? QString() : fittingLabel(band.name, fm, box.width());
        if (label.isEmpty())
            continue;
        const bool dark = qGray(colour.rgb()) < 120;
        p.setPen(dark ? Qt::white : QColor(20, 20, 20));
        p.drawText(box, Qt::AlignCenter, label);
    }
}

} // namespace

QImage DrawFrieze(const ScaleTable& scale, const QHash<QString, QColor>& colours,
                  int width, int height, double left, double right)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QList<Band> eons = bandsOf(scale, ColEon, right);
    const QList<Band> eras = bandsOf(scale, ColEre, right);
    // A 30-pixel frieze gives 12 pixels of eons and 18 pixels of eras.
    const int eonHeight = height * 2 / 5;
    drawBands(p, eons, colours, {}, QRectF(0, 0, width, eonHeight), left, right);
    drawBands(p, eras, colours, eons, QRectF(0, eonHeight, width, height - eonHeight), left, right);
    p.setPen(QColor(40, 40, 40));
    p.drawLine(QPointF(0, eonHeight), QPointF(width, eonHeight));
    p.drawRect(QRectF(0, 0, width - 1, height - 1));
    return image;
}
