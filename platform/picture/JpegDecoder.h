#pragma once

#include "platform/picture/Picture.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>

// Decodes a JPEG file with libjpeg, read from `device` as it goes. Any fault
// of the data (not a JPEG, a truncated file, corrupt tables, a size beyond
// PictureLimits.h) gives a null image: libjpeg's errors come back here, never
// end the process.
//
// The picture is decoded at the smallest of libjpeg's scales (n/8) that still
// covers the size it is shown at within `shownWithin` (DecodedSize), and its
// rows brought down to that size as they come. A progressive file shows the
// picture its scans give up to the bounds of PictureLimits.h. libjpeg holds a
// progressive picture's coefficients whole (two bytes each): one whose
// coefficients pass three quarters of the memory bound (some 16 Mpixels in
// colour, 24 in grey) is read by ProgressiveJpeg, which keeps only what the
// size shown needs.
// CMYK pictures (as written by print software) are turned into RGB.
Picture DecodeJpeg(QIODevice& device, QSize shownWithin = QSize());

// The same from the file's bytes.
QImage DecodeJpeg(const QByteArray& data, QSize shownWithin = QSize(), QSize* naturalSize = nullptr);
