#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

// The kinds of film the program writes.
enum class FilmFormat {
    Gif, // animated GIF: plays in every browser, slide and message
    Mp4, // H.264 video in an MP4 file: small, plays in slides and players
};

// The name's extension of a format, without the dot ("gif", "mp4"), and
// its name for the user ("GIF animé").
QString FilmExtension(FilmFormat format);
QString FilmFormatName(FilmFormat format);

// A film written a frame at a time: each frame is encoded and written as it
// comes, so memory does not grow with the length of the film. The film goes
// to a temporary file beside the chosen name, which takes that name at
// `finish`; a writer destroyed or cancelled before leaves nothing.
class FilmWriter {
public:
    virtual ~FilmWriter() = default;

    // Starts a film of frames of this size shown at this rate. A video's
    // sides are made even, as its colour layout needs.
    virtual bool open(const QString& fileName, QSize frameSize, int framesPerSecond) = 0;
    // Encodes the next frame; one of another size is scaled to the film's.
    virtual bool addFrame(const QImage& frame) = 0;
    // Ends the film and gives it its name.
    virtual bool finish() = 0;
    // Drops the film: nothing stays on the disk.
    virtual void cancel() = 0;

    // The size of the film's frames, as open made it.
    QSize frameSize() const { return m_size; }
    // Why the last call failed, in French.
    QString errorText() const { return m_error; }

protected:
    QSize m_size;
    QString m_error;
};

std::unique_ptr<FilmWriter> MakeFilmWriter(FilmFormat format);
