#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>

class QPainter;

// A 5 x 7 dot font and the drawing of a text as lit dots, apart from any
// widget: the calendar label shows words as well as digits, so plain seven
// segments would not read.
class DotMatrix {
public:
    static constexpr int Columns = 5;
    static constexpr int Rows = 7;

    // Seven rows of five dots, bit 4 the leftmost. Accented letters use their
    // base letter; characters without a glyph are blank.
    static std::array<uint8_t, Rows> glyph(QChar c);

    // Draws `text` left-aligned and vertically centred in `area`; with `lit`
    // false every dot is drawn unlit, so nothing can be read.
    static void paint(QPainter& painter, const QRectF& area, const QString& text, bool lit,
                      const QColor& on, const QColor& off);
};
