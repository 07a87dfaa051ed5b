#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Decodes a JPEG file's bytes with libjpeg. Any fault of the data (not a
// JPEG, a truncated file, corrupt tables, a size beyond PictureLimits.h, too
// many progressive scans, more memory than one picture may take) gives a null
// image: libjpeg's errors come back
// here, never end the process.
//
// With a valid `shownWithin`, the picture is decoded at the smallest of
// libjpeg's scales (n/8) that still covers the size it is shown at there,
// which spares most of the work and memory of a large picture.
// `naturalSize`, when given, receives the size the file declares.
//
// Grey pictures come out as Grayscale8, colour ones as RGB888; CMYK ones
// (as written by print software) are turned into RGB32.
QImage DecodeJpeg(const QByteArray& data, QSize shownWithin = QSize(), QSize* naturalSize = nullptr);
