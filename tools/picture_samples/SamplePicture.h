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

// A picture whose four quarters differ, for the formats whose rows may be
// stored bottom first or right to left: blue, red over green, yellow. With
// `alpha`, the bottom quarters are partly transparent.
inline QColor QuarterColour(bool right, bool bottom, bool alpha = false)
{
    QColor colour = !bottom ? (right ? SampleRight : SampleLeft) : (right ? QColor(230, 200, 40) : QColor(30, 170, 60));
    if (alpha && bottom)
        colour.setAlpha(right ? 128 : 64);
    return colour;
}

inline QImage QuarterPicture(bool alpha = false)
{
    QImage image(SampleWidth, SampleHeight, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < SampleHeight; ++y)
        for (int x = 0; x < SampleWidth; ++x)
            image.setPixel(x, y, QuarterColour(x >= SampleWidth / 2, y >= SampleHeight / 2, alpha).rgba());
    return image;
}
