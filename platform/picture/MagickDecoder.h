#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Decodes the picture formats no decoder of ours reads with ImageMagick,
// each through the one coder named by the caller ("PCD", "FAX", "CUT",
// "WMF"): the library never guesses
// the format from the content, never runs another program, never opens a
// file or an address, and stays within the bounds of PictureLimits.h (pixel
// area, memory, time). Only those coders may run, and only to read.
//
// A fault of the data, a truncated file the coder notices, or a picture past
// the bounds gives a null image. With a valid `shownWithin` the picture comes
// back reduced to the size it is shown at there. `naturalSize`, when given,
// receives the picture's own size.
QImage DecodeWithMagick(const QByteArray& data, const char* coder, QSize shownWithin = QSize(),
                        QSize* naturalSize = nullptr);
