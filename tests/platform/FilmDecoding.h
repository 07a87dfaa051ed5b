#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A film read back by the libraries that play it: giflib for a GIF,
// FFmpeg's for a video. Every frame as a picture, in order.
struct DecodedFilm {
    int frameCount = 0;
    QSize size;
    QImage first, last;
    bool ok = false;
};

DecodedFilm DecodeGifFilm(const QString& fileName);
DecodedFilm DecodeVideoFilm(const QString& fileName);
