#pragma once

#include <QString>

// The French texts of the layers of the palaeogeographic picture: numbers
// with their thousands apart as the program writes them ("1 204"), ages and
// places.
QString GroupedNumber(qint64 n);
// "1 trouvaille", "1 204 trouvailles".
QString FindCountText(qint64 n);
// An age in Ma with at most three decimals, a decimal comma: "200", "66,04".
QString MaText(double age);
// A latitude or longitude rounded to `decimals`: "30° N", "12,5° S", "0°";
// "107,08° O" (ouest), "2,35° E".
QString LatitudeText(double latitude, int decimals = 0);
QString LongitudeText(double longitude, int decimals = 0);
// "47,54° N, 107,08° O".
QString PlaceText(double latitude, double longitude);
