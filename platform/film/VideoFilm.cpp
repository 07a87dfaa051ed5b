/*
 * Writes a run of QImage frames as an H.264 stream in an MP4 file, with every byte the muxer
 * produces going through writePacket and seekTo into m_file. open must succeed first: it builds
 * the format, the custom output, the encoder, the frame and the packet, and writes the header.
 * Each addFrame scales the image into the one reused m_frame, numbers it and drains the encoder;
 * finish flushes the encoder, writes the trailer and commits the file. Any failure goes through
 * failWith, which frees everything, so later calls find m_codec null and return false.
 */
#include "platform/film/VideoFilm.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace {

constexpr int OutputBufferSize = 64 * 1024;

// A frame on the screen for a second at most, so that a player can start
// anywhere in a long film without decoding it from the start.
int keyFrameInterval(int framesPerSecond)
{
    // open refuses rates of 0 or below, so this gives one key frame per second, e.g. every 25
    // frames at 25 fps.
    return std::max(1, framesPerSecond);
}

QString noEncoder()
{
    return QCoreApplication::translate("VideoFilm", "L'encodeur vidéo H.264 de FFmpeg n'est pas disponible sur ce système.");
}

} // namespace

VideoFilm::~VideoFilm()
{
    cancel();
}

int VideoFilm::writePacket(void* opaque, uint8_t* data, int size)
{
    auto* film = static_cast<VideoFilm*>(opaque);
    // A negative result makes libavformat record the failure in the context's error field, which
    // finish checks after flushing.
    return film->m_file.write(data, size) ? size : AVERROR(EIO);
}

int64_t VideoFilm::seekTo(void* opaque, int64_t offset, int whence)
{
    auto* film = static_cast<VideoFilm*>(opaque);
    if (whence & AVSEEK_SIZE)
        return -1; // the muxer does without the size
    // Only the SEEK_SET, SEEK_CUR or SEEK_END value reaches the file once AVSEEK_FORCE is masked
    // off; a negative position becomes EIO.
    const qint64 at = film->m_file.seek(offset, whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(EIO) : at;
}

bool VideoFilm::failWith(const QString& text)
{
    // The file's own error wins over the given text, so callers pass an empty text where only the
    // file can have failed.
    m_error = m_file.failed() ? m_file.errorText() : text;
    cancel();
    return false;
}

bool VideoFilm::open(const QString& fileName, QSize frameSize, int framesPerSecond)
{
    // Drops any film still in progress, so one object can write several films in turn.
    cancel();
    m_error.clear();
    // 4:2:0 colour takes its samples from squares of two by two pixels.
    m_size = QSize(frameSize.width() & ~1, frameSize.height() & ~1);
    // After rounding down to even sizes, 641 x 481 becomes 640 x 480, while a width of 1 becomes 0
    // and is refused here.
    if (m_size.isEmpty() || framesPerSecond <= 0) {
        m_error = QCoreApplication::translate("VideoFilm", "Taille ou cadence d'images impossible pour une vidéo.");
        return false;
    }
    // The encoder's own report of each film is no business of the user's.
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) {
        m_error = noEncoder();
        return false;
    }
    if (!m_file.open(fileName))
        return failWith({});

    const QString notStarted = QCoreApplication::translate("VideoFilm", "La vidéo n'a pas pu être commencée.");
    if (avformat_alloc_output_context2(&m_format, nullptr, "mp4", nullptr) < 0 || !m_format)
        return failWith(notStarted);
    auto* buffer = static_cast<unsigned char*>(av_malloc(OutputBufferSize));
    // The 1 makes the context writable, and passing this as opaque is how the static callbacks
    // reach m_file.
    m_output = buffer ? avio_alloc_context(buffer, OutputBufferSize, 1, this, nullptr, writePacket, seekTo) : nullptr;
    if (!m_output) {
        // If only the context failed, nothing owns the buffer yet, so it is freed here.
        av_free(buffer);
        return failWith(notStarted);
    }
    m_format->pb = m_output;
    m_format->flags |= AVFMT_FLAG_CUSTOM_IO;

    m_stream = avformat_new_stream(m_format, nullptr);
    m_codec = avcodec_alloc_context3(codec);
    if (!m_stream || !m_codec)
        return failWith(notStarted);
    m_codec->width = m_size.width();
    m_codec->height = m_size.height();
    // One tick is one frame, so a frame's number in m_next is its pts as it stands.
    m_codec->time_base = AVRational{1, framesPerSecond};
    m_codec->framerate = AVRational{framesPerSecond, 1};
    m_codec->gop_size = keyFrameInterval(framesPerSecond);
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    m_codec->thread_count = std::max(1, QThread::idealThreadCount());
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Maps are flat colours and thin lines: a fast preset at a constant
    // quality keeps them sharp in a small file.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", "veryfast", 0);
    av_dict_set(&options, "crf", "20", 0);
    const int opened = avcodec_open2(m_codec, codec, &options);
    av_dict_free(&options);
    if (opened < 0)
        return failWith(noEncoder());
    // Must follow avcodec_open2, as the encoder sets up its headers only when opened.
    if (avcodec_parameters_from_context(m_stream->codecpar, m_codec) < 0)
        return failWith(notStarted);
    // avformat_write_header may change the stream's time base, which is why encode rescales each
    // packet.
    m_stream->time_base = m_codec->time_base;

    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_frame || !m_packet)
        return failWith(notStarted);
    m_frame->format = m_codec->pix_fmt;
    m_frame->width = m_codec->width;
    m_frame->height = m_codec->height;
    if (av_frame_get_buffer(m_frame, 0) < 0)
        return failWith(notStarted);
    if (avformat_write_header(m_format, nullptr) < 0)
        return failWith(notStarted);
    m_next = 0;
    return true;
}

bool VideoFilm::encode(AVFrame* frame)
{
    // With nullptr the encoder starts draining, and receive_packet ends with AVERROR_EOF once its
    // delayed packets are out.
    if (avcodec_send_frame(m_codec, frame) < 0)
        return false;
    for (;;) {
        const int received = avcodec_receive_packet(m_codec, m_packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return true;
        if (received < 0)
            return false;
        // Each frame lasts one tick of the frame rate; without it the last
        // frame has no length and players drop it.
        if (m_packet->duration == 0)
            m_packet->duration = 1;
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        // Takes the packet's data and leaves it blank.
        if (av_interleaved_write_frame(m_format, m_packet) < 0)
            return false;
    }
}

bool VideoFilm::addFrame(const QImage& frame)
{
    if (!m_codec)
        return false;
    if (frame.isNull())
        return failWith(QCoreApplication::translate("VideoFilm", "Une image du film n'a pas pu être peinte."));
    // Every frame as 32-bit pixels in the byte order libswscale calls BGRA.
    const QImage source = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32
        ? frame
        : frame.convertToFormat(QImage::Format_RGB32);
    // The cached context is rebuilt only when the source size changes; any source size is scaled
    // to m_size.
    m_scale = sws_getCachedContext(m_scale, source.width(), source.height(), AV_PIX_FMT_BGRA, m_size.width(),
                                   m_size.height(), AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    // The encoder may still hold the last frame's pixels.
    if (!m_scale || av_frame_make_writable(m_frame) < 0)
        return failWith(QCoreApplication::translate("VideoFilm", "Une image du film n'a pas pu être convertie."));
    const uint8_t* planes[1] = {source.constBits()};
    const int strides[1] = {int(source.bytesPerLine())};
    sws_scale(m_scale, planes, strides, 0, source.height(), m_frame->data, m_frame->linesize);
    // At 30 fps the third frame gets pts 2, two thirtieths of a second.
    m_frame->pts = m_next++;
    return encode(m_frame) || failWith(QCoreApplication::translate("VideoFilm", "Une image du film n'a pas pu être encodée."));
}

bool VideoFilm::finish()
{
    if (!m_codec)
        return false;
    // Draining sends the delayed packets before the trailer, which may seek back through seekTo.
    if (!encode(nullptr) || av_write_trailer(m_format) < 0)
        return failWith(QCoreApplication::translate("VideoFilm", "La fin de la vidéo n'a pas pu être écrite."));
    avio_flush(m_output);
    if (m_output->error < 0)
        return failWith(QCoreApplication::translate("VideoFilm", "La vidéo n'a pas pu être écrite."));
    // The FFmpeg objects go before commit; a failed commit reports the file's own error.
    release();
    return m_file.commit() || failWith({});
}

void VideoFilm::release()
{
    sws_freeContext(m_scale);
    m_scale = nullptr;
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_codec);
    if (m_output) {
        // Freed through the context, since libavformat may have replaced the buffer given in open.
        av_freep(&m_output->buffer);
        avio_context_free(&m_output);
    }
    if (m_format) {
        // pb is this object's custom output, freed just above, so the format context must not free
        // it again.
        m_format->pb = nullptr;
        avformat_free_context(m_format);
        m_format = nullptr;
    }
    m_stream = nullptr;
}

void VideoFilm::cancel()
{
    release();
    // Runs after release, so nothing more is written once the file is abandoned.
    m_file.abandon();
}
