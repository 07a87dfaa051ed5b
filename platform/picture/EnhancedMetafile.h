#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Draws a Windows enhanced metafile (".emf") from Microsoft's open "[MS-EMF]"
// format document, at the size it is shown at: the picture's frame (its own
// size, in pixels of the device it was made for) mapped onto the picture
// shown. The records drawn: the mapping of coordinates (map modes, window and
// viewport, world transform, saved states), pens, brushes and palettes (with
// the stock objects), polygons, polylines and Bézier curves (32 and 16-bit
// points, single and in sets), rectangles, rounded rectangles, ellipses,
// moves and lines, paths (filled, stroked, both), and the bitmaps of BitBlt,
// StretchBlt, StretchDIBits and SetDIBitsToDevice (read from the file row by
// row at the size they are drawn at). Other records are skipped. Every
// record's size and the sizes within it are checked against the file; a file
// of another kind, truncated, corrupt, or beyond PictureLimits.h gives a
// null image.
Picture DecodeEnhancedMetafile(QIODevice& device, QSize shownWithin);
