// A film of the palaeogeography window's picture: 400 frames at 600 x 600
// from -400 Ma to the present, painted, encoded and written one after
// another, as the export does.
//   bench_film [gif|mp4] [--frames N] [--size S]
// Prints the time taken, the time per frame and the peak memory of the
// process (each format in a run of its own gives its own peak).
#include "platform/film/FilmWriter.h"
#include "viewer/palaeo/PalaeoPicture.h"
#include "viewer/play/FilmMaker.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The processor time of the process, all threads: what the film costs on a
// machine shared with other work, where the wall-clock time says what a
// user would have waited.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QList<FilmFormat> formats{FilmFormat::Gif, FilmFormat::Mp4};
    int frames = 400;
    int side = 600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "gif") == 0)
            formats = {FilmFormat::Gif};
        else if (std::strcmp(argv[i], "mp4") == 0)
            formats = {FilmFormat::Mp4};
        else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
            side = std::atoi(argv[++i]);
    }
    PalaeoPicture picture;
    const QString error = picture.loadModel(QStringLiteral(QUELMAR_BIN_DIR "/"));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Each frame painted off screen as the window's export paints it.
    const auto paint = [&picture](double date, QSize size) { return picture.frameImage(date, size); };
    QTemporaryDir dir;
    const double startPeak = peakMegabytes();
    for (const FilmFormat format : formats) {
        const std::unique_ptr<FilmWriter> writer = MakeFilmWriter(format);
        const QString name = dir.filePath(u"film." + FilmExtension(format));
        QElapsedTimer timer;
        const double cpuStart = processorSeconds();
        timer.start();
        const FilmResult result = MakeFilm(*writer, name, QSize(side, side), FilmPlan{-400, 0, frames}, paint, {});
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double cpu = processorSeconds() - cpuStart;
        if (result.outcome != FilmResult::Written) {
            std::fprintf(stderr, "%s\n", qPrintable(result.message));
            return 1;
        }
        std::printf("%s: %d frames at %d x %d in %.1f s (%.1f ms a frame; processor %.1f s), %.1f MB, "
                    "peak memory %.0f MB (%.0f MB before)\n",
                    qPrintable(FilmExtension(format)), frames, side, side, seconds, seconds * 1e3 / frames, cpu,
                    double(QFileInfo(name).size()) / 1e6, peakMegabytes(), startPeak);
    }
    return 0;
}
