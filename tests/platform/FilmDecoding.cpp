/*
 * Decodes a film file so tests can check it: GIFs through giflib and other videos through FFmpeg.
 * Each function fills a DecodedFilm with the frame count, the size, and the first and last frames
 * as RGB32 images. If the file cannot be opened, the film comes back as constructed. For video,
 * each frame is converted through a single scaling context that is reused and freed at the end.
 */
#include "tests/platform/FilmDecoding.h"

#include <QFile>

extern "C" {
#include <gif_lib.h>
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

DecodedFilm DecodeGifFilm(const QString& fileName)
{
    DecodedFilm film;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(fileName).constData(), &error);
    if (!gif)
        return film;
    // DGifSlurp reads every frame into memory. If it fails, ok stays unset but the file is still
    // closed.
    if (DGifSlurp(gif) == GIF_OK) {
        film.frameCount = gif->ImageCount;
        film.size = QSize(gif->SWidth, gif->SHeight);
        const auto picture = [gif](int index) {
            const SavedImage& saved = gif->SavedImages[index];
            // The colour map is the frame's own if it has one, else the screen's. With neither,
            // the loop below sets no pixel.
            const ColorMapObject* map = saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
            QImage image(saved.ImageDesc.Width, saved.ImageDesc.Height, QImage::Format_RGB32);
            for (int y = 0; map && y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    // RasterBits holds one colour index per pixel, row by row. With width 160,
                    // pixel (2, 1) is index 162.
                    const GifColorType c = map->Colors[saved.RasterBits[y * image.width() + x]];
                    image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
                }
            return image;
        };
        if (film.frameCount > 0) {
            film.first = picture(0);
            film.last = picture(film.frameCount - 1);
            film.ok = true;
        }
    }
    DGifCloseFile(gif, &error);
    return film;
}

namespace {

QImage pictureOf(const AVFrame* frame, SwsContext*& scale)
{
    QImage image(frame->width, frame->height, QImage::Format_RGB32);
    // The cached context is reused while the frame parameters match. The output size equals the
    // input, so only the pixel format changes.
    scale = sws_getCachedContext(scale, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                 frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    uint8_t* planes[1] = {image.bits()};
    const int strides[1] = {int(image.bytesPerLine())};
    sws_scale(scale, frame->data, frame->linesize, 0, frame->height, planes, strides);
    return image;
}

} // namespace

DecodedFilm DecodeVideoFilm(const QString& fileName)
{
    DecodedFilm film;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(fileName).constData(), nullptr, nullptr) < 0)
        return film;
    const AVCodec* codec = nullptr;
    const int stream = avformat_find_stream_info(format, nullptr) >= 0
        ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0)
        : -1;
    AVCodecContext* context = stream >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scale = nullptr;
    bool ok = context && avcodec_parameters_to_context(context, format->streams[stream]->codecpar) >= 0
        && avcodec_open2(context, codec, nullptr) >= 0;
    const auto receive = [&] {
        // Drains every frame the decoder has ready. The first one decoded is kept as first, and
        // each one replaces last.
        while (avcodec_receive_frame(context, frame) >= 0) {
            const QImage image = pictureOf(frame, scale);
            if (film.frameCount++ == 0)
                film.first = image;
            film.last = image;
            film.size = image.size();
        }
    };
    while (ok && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream)
            ok = avcodec_send_packet(context, packet) >= 0;
        av_packet_unref(packet);
        receive();
    }
    if (ok) {
        // A null packet tells the decoder the stream has ended, so it gives out the frames it
        // still holds.
        avcodec_send_packet(context, nullptr);
        receive();
    }
    film.ok = ok && film.frameCount > 0;
    sws_freeContext(scale);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return film;
}
