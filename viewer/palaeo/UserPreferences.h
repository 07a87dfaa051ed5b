#pragma once

#include <QSettings>

// The user's preferences of the program, kept between runs (the model and
// the layers chosen in the palaeogeography window).
inline QSettings UserPreferences()
{
    return QSettings(QStringLiteral("Quelmar"), QStringLiteral("Quelmar"));
}
