#pragma once

#include <QFont>

// Fonts as the windows were designed with them. "Arial" and "MS Sans Serif"
// are not found here: both stand for Liberation Sans, whose letters have
// Arial's widths (the old bitmap "MS Sans Serif" at 8 points is 11 pixels
// high and of the same family of shapes). Sizes are in pixels, so a desktop
// font setting does not rescale the fixed layouts.
QFont DesignFont(const QString& family, int pixelSize, bool bold = false);

// `font` made smaller pixel by pixel until `lines` lines of it fit in
// `height` pixels, for a text whose every line must show in a fixed box.
QFont FontForLines(QFont font, int lines, int height);

// The windows' own font: "MS Sans Serif", 8 points.
QFont WindowFont();

// Records the stand-ins with the font database; DesignFont does it too.
void InstallFontSubstitutes();
