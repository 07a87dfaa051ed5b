#pragma once

#include <QImage>
#include <QSize>

// The size a picture of `natural` size is shown at within `bounds`: the
// largest that fits keeping its proportions, never enlarged. An invalid or
// empty `bounds` means no bound: the natural size.
QSize ShownSize(QSize natural, QSize bounds);

// The picture reduced to the size it is shown at within `bounds` (smooth
// scaling), or the picture itself when it already fits. A large reduction
// goes through a quick sampling first, so that its cost follows the size
// shown rather than the picture's.
QImage ReduceToShow(const QImage& picture, QSize bounds);
