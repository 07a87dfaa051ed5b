#pragma once

#include "viewer/data/Tables.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// What the period panels show for a row of the scale table.

// The period text: one line " EON : text" (then ERE, SYSTEME, SERIE,
// ETAGE) for each non-empty level, joined by a single carriage return.
QString PeriodText(const ScaleRow& row);

// The conventional colour of a `couleur` text: a whole number read by the
// integer text rule, red in the low byte, then green, then blue. None for an
// empty text (the panel takes the button face). A text that is not a whole
// number gives white, as the scale window paints it: the panel never keeps
// the colour of another period.
std::optional<QColor> PeriodColour(const QString& couleur);

// The same reading where no colour is simply none: an empty text or one that
// is not a whole number.
std::optional<QColor> ColourOfText(const QString& couleur);

// Where a picture goes in its frame: fitted inside keeping its proportions,
// never enlarged, centred.
struct PictureFit {
    QRect Geometry;  // the picture control, in the frame's coordinates
    bool Stretched;  // drawn at the control's size (false: natural size)
};

// `picture` is the picture's natural size (not empty); `inner` the frame's
// size less twice its bevel; sizes rounded to the nearest pixel, halves to
// even, and the centring offsets truncated.
PictureFit FitPicture(QSize picture, QSize inner, int bevel);
