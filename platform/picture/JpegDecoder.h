#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG file's bytes with libjpeg. Any fault of the data (not a
// JPEG, truncated headers, corrupt tables, a size beyond PictureLimits.h)
// gives a null image: libjpeg's errors come back here, never end the process.
// Grey pictures come out as Grayscale8, colour ones as RGB888; CMYK ones
// (as written by print software) are turned into RGB32.
QImage DecodeJpeg(const QByteArray& data);
