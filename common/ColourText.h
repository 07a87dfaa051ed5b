#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The colours of the data files (a scale's `couleur`): a whole number read
// by the integer text rule, the Windows colour reference, red in the lowest
// byte, then green, then blue.

// The colour of a text as 0xRRGGBB; none for a text that is not a whole
// number (an empty text included).
std::optional<quint32> RgbOfColourText(QStringView text);

// The text written for a colour given as 0xRRGGBB.
QString ColourTextOfRgb(quint32 rgb);
