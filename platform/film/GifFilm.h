#pragma once

#include "platform/film/FilmFile.h"
#include "platform/film/FilmWriter.h"

struct GifFileType;

// An animated GIF that loops for ever: each frame gets its own 256-colour
// palette from libimagequant, and giflib writes it straight to the file.
class GifFilm : public FilmWriter {
public:
    ~GifFilm() override;

    bool open(const QString& fileName, QSize frameSize, int framesPerSecond) override;
    bool addFrame(const QImage& frame) override;
    bool finish() override;
    void cancel() override;

private:
    bool failWith(const QString& text);
    static int writeBytes(GifFileType* gif, const unsigned char* data, int length);

    FilmFile m_file;
    GifFileType* m_gif = nullptr;
    int m_delay = 4; // hundredths of a second per frame
};
