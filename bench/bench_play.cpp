// Time playing in the main window with the window "Paléogéographie" open at
// 600 x 600: how many times a second the date and its displays are brought
// up to date, and how many new pictures of the continents are drawn, over
// each second of play. Prints the median and the worst second of each.
// It needs a display (the main window holds the 3D view):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_play [--seconds N] [--speed MA_PER_S]
//     [--without-palaeo]
// The last option leaves the window "Paléogéographie" closed, to tell its
// share of an update from the main window's.
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/palaeo/TPaleogeographie.h"
#include "platform/dialogs/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

struct PerSecond {
    int median = 0, worst = 0;
};

PerSecond perSecond(const std::vector<qint64>& stampsMs, int seconds)
{
    std::vector<int> counts(size_t(seconds), 0);
    for (const qint64 ms : stampsMs)
        if (ms / 1000 < seconds)
            ++counts[size_t(ms / 1000)];
    std::sort(counts.begin(), counts.end());
    return {counts[counts.size() / 2], counts.front()};
}

// The processor time of the process: on a machine shared with other work
// it says what each update costs, where the counts say what a user saw.
double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int seconds = 10;
    double speed = 10;
    bool palaeo = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::max(2, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--speed") == 0 && i + 1 < argc)
            speed = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--without-palaeo") == 0)
            palaeo = false;
    }
    const TMessageBoxHook boxes;
    const QString folder = QStringLiteral(QUELMAR_BIN_DIR "/");
    TQuelmarF1 w(folder, {});
    w.show();
    auto continents = std::make_unique<TPaleogeographie>(folder, QDir::tempPath(), &w);
    continents->resize(600, 644);
    w.Windows().Paleogeographie = continents.get();
    if (palaeo)
        continents->show();
    QCoreApplication::processEvents();

    // From the present towards the past, through the model's ages.
    w.GoToDate(0);
    w.SetPlayDirection(PlayDirection::Backward);
    w.SetPlaySpeed(speed);
    w.Lecture1Click(nullptr);
    std::vector<qint64> updates, pictures;
    QElapsedTimer clock;
    const double cpuStart = processorMs();
    clock.start();
    double lastDate = w.State().CurrentDate;
    int lastPictures = continents->picture().reconstructionCount();
    while (clock.elapsed() < seconds * 1000 && w.Playing()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 now = clock.elapsed();
        if (w.State().CurrentDate != lastDate) {
            lastDate = w.State().CurrentDate;
            updates.push_back(now);
        }
        if (continents->picture().reconstructionCount() != lastPictures) {
            lastPictures = continents->picture().reconstructionCount();
            pictures.push_back(now);
        }
    }
    w.StopPlay();
    const double cpuMs = processorMs() - cpuStart;
    const int played = int(clock.elapsed() / 1000);
    if (played < 1) {
        std::fprintf(stderr, "play stopped before a second had passed\n");
        return 1;
    }
    const PerSecond u = perSecond(updates, played);
    const PerSecond p = perSecond(pictures, played);
    std::printf("play at %g Ma/s for %d s, window \"Paléogéographie\" %s, from 0 to %.3f Ma\n", speed, played,
                palaeo ? "at 600 x 600" : "closed", w.State().CurrentDate);
    std::printf("  date and displays brought up to date: median %d a second, worst second %d\n", u.median, u.worst);
    std::printf("  continents drawn at a new date:       median %d a second, worst second %d\n", p.median, p.worst);
    const double perUpdate = updates.empty() ? 0 : cpuMs / double(updates.size());
    std::printf("  processor time per update (displays, 3D view, continents): %.1f ms, %.0f updates a second "
                "for a whole processor\n",
                perUpdate, perUpdate > 0 ? 1000 / perUpdate : 0);
    return 0;
}
