#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes a picture of Autodesk Animator, told apart by its first bytes:
// those of Animator Pro (its PIC and FLC-style CEL files, AnimatorPro.h),
// and those of the original Animator (".pic" screens and ".cel" cut-outs, one
// format): a 32-byte header, a 256-colour palette of 6-bit components, then
// one byte a pixel, uncompressed. A file of another
// kind, truncated, or beyond PictureLimits.h gives a null image.
Picture DecodeAnimatorPicture(QIODevice& device, QSize shownWithin);
