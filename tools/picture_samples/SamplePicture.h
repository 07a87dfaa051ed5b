#pragma once

#include <QColor>
#include <QImage>

// The picture every sample file holds: its left half blue, its right half
// red. Each decoder must give back its size and, within the loss of the
// format, these two colours.
inline constexpr int SampleWidth = 64;
inline constexpr int SampleHeight = 40;
inline const QColor SampleLeft(20, 40, 220);
inline const QColor SampleRight(200, 30, 40);

inline QImage SamplePicture(int width = SampleWidth, int height = SampleHeight)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(SampleRight);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, SampleLeft.rgb());
    return image;
}
