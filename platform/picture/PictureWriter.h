#pragma once

#include <QImage>
#include <QString>

// Writers of exported pictures. Each writes the whole file under a temporary
// name and moves it into place, so a failed write leaves no half-written
// file and an existing file untouched; false on failure.

// 256-colour GIF: the palette and dithering from libimagequant, the file from giflib.
bool WriteGif(const QImage& image, const QString& fileName);
// Baseline JPEG through libjpeg at the given quality (0..100).
bool WriteJpeg(const QImage& image, const QString& fileName, int quality);
// 24-bit BMP.
bool WriteBmp(const QImage& image, const QString& fileName);

// The colour-reduced picture that WriteGif stores (palette indices mapped
// back to colours), to measure the quality of the reduction.
QImage QuantizeForGif(const QImage& image);
