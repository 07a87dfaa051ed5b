#pragma once

#include "platform/film/FilmFile.h"
#include "platform/film/FilmWriter.h"

#include <cstdint>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwsContext;

// An H.264 video in an MP4 file, through FFmpeg's libraries: libswscale
// turns each frame into the encoder's colour layout, libavcodec (x264)
// encodes it and libavformat writes it through our own output, which is
// the film's temporary file.
class VideoFilm : public FilmWriter {
public:
    ~VideoFilm() override;

    bool open(const QString& fileName, QSize frameSize, int framesPerSecond) override;
    bool addFrame(const QImage& frame) override;
    bool finish() override;
    void cancel() override;

private:
    bool failWith(const QString& text);
    // Sends a frame (nullptr: the end) and writes every packet it gives back.
    bool encode(AVFrame* frame);
    void release();

    static int writePacket(void* opaque, uint8_t* data, int size);
    static int64_t seekTo(void* opaque, int64_t offset, int whence);

    FilmFile m_file;
    AVFormatContext* m_format = nullptr;
    AVIOContext* m_output = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVStream* m_stream = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scale = nullptr;
    int64_t m_next = 0; // the next frame's number, its time in frames
};
