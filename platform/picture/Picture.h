#pragma once

#include <QImage>
#include <QSize>

// A decoded picture, at the size it is shown at.
struct Picture {
    QImage Image;      // null when the file is refused
    QSize NaturalSize; // the picture's own size, whatever size Image has
};
