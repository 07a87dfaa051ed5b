#pragma once

#include <QStringView>
#include <optional>

// The integer text rule of the data files (colours, interface settings):
// leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "x", "X", "0x" or "0X". The value must fit a signed 32-bit integer.
// Anything else is not an integer: no value, never a guess.
std::optional<qint32> IntFromText(QStringView text);
