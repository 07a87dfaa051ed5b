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

    // The whole-pixel distance between dots that fits `chars` characters
    // into `area` (at least 1).
    static QSize pitch(const QRect& area, int chars);

    // Draws `text` left-aligned and vertically centred in `area`, laid out
    // for `chars` characters (the text's length when smaller); with `lit`
    // false every dot is drawn unlit, so nothing can be read.
    static void paint(QPainter& painter, const QRect& area, const QString& text, int chars, bool lit,
                      const QColor& on, const QColor& off);
};
