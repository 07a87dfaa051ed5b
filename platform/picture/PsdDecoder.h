#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <QSize>

// Decodes the composite picture of a Photoshop file (".psd", ".pdd", and the
// large document format): bitmap, grey, duotone (as grey), indexed, RGB,
// CMYK, multichannel (its first channel, as grey) and Lab pictures, 1, 8,
// 16 or 32 bits a channel (32 only in grey and RGB), raw or run-length
// encoded, with the alpha of a channel after the colour channels, row by row
// at the size shown (only the rows shown are read). The layers are not
// read: the composite is what Photoshop shows. A file of another kind,
// truncated, corrupt, or beyond PictureLimits.h gives a null image.
Picture DecodePsd(QIODevice& device, QSize shownWithin);
