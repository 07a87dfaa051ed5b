#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// How a row of seven-segment digits looks: the cell of one digit, the
// thickness of a segment, and the lit and unlit colours.
struct SevenSegmentStyle {
    qreal digitHeight = 25;
    qreal digitWidth = 16;
    qreal lineWidth = 3;
    qreal spacing = 5;          // between two digit cells
    bool bevelled = true;       // pointed segment ends instead of square ones
    QColor lit = QColor(0, 255, 255);
    QColor unlit = QColor(0, 100, 100);
};

// Drawing of seven-segment digits, apart from any widget.
class SevenSegment {
public:
    // Segments a..g as bits 0..6 (a top, b top right, c bottom right,
    // d bottom, e bottom left, f top left, g middle). Characters other than
    // digits, '-' and ' ' light nothing.
    static int segmentsOf(QChar c);

    // Width taken by `count` digit cells.
    static qreal rowWidth(const SevenSegmentStyle& style, int count);

    // Draws `text` centred in `area`, one cell per character; every segment
    // is drawn, in the lit colour or the unlit one.
    static void paint(QPainter& painter, const QRectF& area, const QString& text, const SevenSegmentStyle& style);
};
