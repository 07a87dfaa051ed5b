#pragma once

#include <QImage>
#include <QString>

// Saves a picture in the format its extension names: JPEG, PNG, BMP (with an
// 8-bit palette, to keep the file small) or GIF (through giflib, since Qt
// reads GIF but does not write it). Returns false with `error` set on failure.
bool SavePicture(const QImage& image, const QString& path, QString& error);
