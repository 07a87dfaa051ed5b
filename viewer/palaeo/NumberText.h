#pragma once

#include <optional>
#include <string_view>

// Numbers of the plate model's files: the plain decimal form (optional sign,
// digits, optional fraction and exponent) whatever the user's locale, finite,
// and nothing else in the text. Blanks around the number are the caller's.
std::optional<double> ReadModelNumber(std::string_view text);

// A plate number: a whole number from 0 to 999999999 in the same form, starting
// with a digit; "701.0", as attribute tables may store it, is plate 701.
std::optional<int> ReadPlateNumber(std::string_view text);
