#pragma once

#include <QString>

// The numeric displays of a date in Ma: the sign, the whole millions of years
// and the thousandths. A date is written with the digits of the decimal it
// stands for, cut after the third decimal, never rounded up: the binary noise
// of a decimal date is taken away first (-143.1 is stored as -143.0999...,
// and reads 143,100), while a date between two thousandths keeps the lower
// one (a dragged -0.9995 reads 0,999).
struct DateDigits {
    QString Signe;       // "+" from 0 on, "-" before
    qint64 Whole = 0;    // the whole millions of years, without sign
    int Thousandths = 0; // the first three decimals
    bool Future = false; // strictly after the present: " FUTUR" is shown
};

DateDigits DigitsOfDate(double date);

// |date| counted in thousandths of Ma as every text of a date writes it:
// |date| x 1000 rounded to the nearest millionth, then truncated. Whole
// numbers beyond what a display could show are held at 10^15 Ma.
qint64 ThousandthsOfDate(double date);

// The gauge's value: the date rounded to the nearest whole Ma, halves to the
// even neighbour. The gauge itself holds it within its range.
int GaugeValue(double date);

// The date as the displays read together, for a screen reader: the sign, the
// whole Ma without leading zeros, a comma and the thousandths, e.g. "-65,500 Ma".
QString DateReadout(const DateDigits& digits);
