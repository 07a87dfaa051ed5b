#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a picture of the original Autodesk Animator (".pic" screens and
// ".cel" cut-outs, one format): a 32-byte header, a 256-colour palette of
// 6-bit components, then one byte a pixel, uncompressed. A file of another
// kind, truncated, or beyond PictureLimits.h gives a null image.
QImage DecodeAnimatorPicture(const QByteArray& data);
