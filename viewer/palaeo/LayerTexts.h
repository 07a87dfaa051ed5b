#pragma once

#include <QString>

// The texts of the layers of the palaeogeographic picture, in the language in
// use: numbers with their thousands apart as the language writes them ("1 204"
// in French, "1,204" in English), ages and places with its decimal mark.
QString GroupedNumber(qint64 n);
// "1 trouvaille", "1 204 trouvailles".
QString FindCountText(qint64 n);
// An age in Ma with at most three decimals: "200", "66,04" ("66.04" in English).
QString MaText(double age);
// A latitude or longitude rounded to `decimals`: "30° N", "12,5° S", "0°";
// "107,08° O" (ouest), "2,35° E".
QString LatitudeText(double latitude, int decimals = 0);
QString LongitudeText(double longitude, int decimals = 0);
// "47,54° N, 107,08° O".
QString PlaceText(double latitude, double longitude);
