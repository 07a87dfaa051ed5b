#pragma once

#include <QString>

// The numeric displays of a date in Ma: the sign, the whole millions of years
// and the thousandths, each truncated toward zero, never rounded.
struct DateDigits {
    QString Signe;      // "+" from 0 on, "-" before
    qint64 Whole = 0;   // |trunc(date)|
    int Thousandths = 0; // int(|frac(date) x 1000|): the first three decimals
    bool Future = false; // strictly after the present: " FUTUR" is shown
};

DateDigits DigitsOfDate(double date);

// The gauge's value: the date rounded to the nearest whole Ma, halves to the
// even neighbour. The gauge itself holds it within its range.
int GaugeValue(double date);

// The date as the displays read together, for a screen reader: the sign, the
// whole Ma without leading zeros, a comma and the thousandths, e.g. "-65,500 Ma".
QString DateReadout(const DateDigits& digits);
