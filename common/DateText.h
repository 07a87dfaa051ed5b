#pragma once

#include <QStringView>
#include <optional>

#include <optional>

// Result of reading a text in the plain decimal form.
struct PlainReal {
    bool ok = false;
    double value = 0.0;
    int errorPos = 0; // 1-based position of the first character that does not fit; 0 when ok
};

// Reads the plain decimal form: leading spaces, optional sign, digits, optional
// "." and digits, optional exponent. The whole text must be used up.
PlainReal ReadPlainReal(QStringView text);

// The one rule by which both programs turn a date text (Ma) into a number:
// the plain form; else the character at the failure position swapped between
// "," and "." and read again. Nothing when neither reading succeeds.
std::optional<double> ReadDateText(QStringView text);

// The date of a text by that rule; -1 for a text that cannot be read.
double DateFromText(QStringView text);

