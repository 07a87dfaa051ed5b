/*
 * Maps a film format to its extension, its name for the user and its writer: GifFilm for Gif and
 * VideoFilm for any other value.
 */
#include "platform/film/FilmWriter.h"

#include "platform/film/GifFilm.h"
#include "platform/film/VideoFilm.h"

#include <QCoreApplication>

QString FilmExtension(FilmFormat format)
{
    // Every format except Gif gets "mp4".
    return format == FilmFormat::Gif ? QStringLiteral("gif") : QStringLiteral("mp4");
}

QString FilmFormatName(FilmFormat format)
{
    return format == FilmFormat::Gif ? QCoreApplication::translate("FilmWriter", "GIF animé") : QCoreApplication::translate("FilmWriter", "Vidéo MP4 (H.264)");
}

std::unique_ptr<FilmWriter> MakeFilmWriter(FilmFormat format)
{
    if (format == FilmFormat::Gif)
        return std::make_unique<GifFilm>();
    return std::make_unique<VideoFilm>();
}
