// Plate reconstruction of the bundled model: loading it, reconstructing all
// its outlines at one age (what a knob move asks for), and projecting them on
// the globe and on the flat map.
//   bench_palaeo [--runs N]
// Each figure is given in wall-clock time and in the processor time of the
// thread: on a machine shared with other work the second one says what the
// code costs, the first what a user would have waited.
#include "viewer/palaeo/GlobeView.h"
#include "viewer/palaeo/MapView.h"
#include "viewer/palaeo/PlateModel.h"
#include "viewer/palaeo/Reconstruction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Figures {
    double median, p99, cpuMedian;
};

double median(std::vector<double>& ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

template <typename F>
Figures timed(int runs, F&& work)
{
    std::vector<double> wall, cpu;
    wall.reserve(size_t(runs));
    cpu.reserve(size_t(runs));
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        const double cpuStart = threadMs();
        timer.start();
        work(i);
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(threadMs() - cpuStart);
    }
    const double wallMedian = median(wall);
    return {wallMedian, wall[std::min(wall.size() - 1, size_t(double(wall.size()) * 0.99))], median(cpu)};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 500;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    QElapsedTimer timer;
    timer.start();
    const PlateModel model = LoadPlateModel(QStringLiteral(QUELMAR_BIN_DIR "/"));
    std::printf("model \"%s\": %d plates, %zu features, %zu rings, %zu points, loaded in %.1f ms\n",
                qPrintable(model.name), model.rotations.plateCount(), model.features.features.size(),
                model.features.rings.size(), model.features.points.size(), double(timer.nsecsElapsed()) / 1e6);

    PlateReconstructor reconstructor(model.rotations, model.features);
    Reconstruction out;
    std::printf("%d runs per figure, milliseconds: wall median / wall 99th percentile / thread processor median\n", runs);
    for (double age : {0.0, 65.0, 200.0, 300.0, 400.0}) {
        const Figures f = timed(runs, [&](int) { reconstructor.reconstruct(age, out); });
        std::printf("reconstruct at %5.0f Ma: %6.3f / %6.3f / %6.3f   (%zu points in %zu rings shown, %d features without rotation)\n",
                    age, f.median, f.p99, f.cpuMedian, out.points.size(), out.rings.size(), out.featuresWithoutRotation);
    }
    // A knob drag: a new age every time, so nothing is left from the last one.
    const Figures drag = timed(runs, [&](int i) { reconstructor.reconstruct(400.0 * i / runs, out); });
    std::printf("reconstruct, a new age each time (0..400 Ma): %6.3f / %6.3f / %6.3f\n", drag.median, drag.p99, drag.cpuMedian);

    reconstructor.reconstruct(200.0, out);
    ProjectedShape shape;
    const auto project = [&](auto&& one) {
        shape.clear();
        for (const auto& ring : out.rings)
            one(out.points.data() + ring.firstPoint, ring.pointCount);
    };
    const GlobeView view(-20.0, 10.0);
    const Figures globe = timed(runs, [&](int) {
        project([&](const Vec3* p, int n) { ProjectOnGlobe(view, p, n, true, shape); });
    });
    std::printf("project on the globe at 200 Ma: %6.3f / %6.3f / %6.3f   (%zu areas)\n", globe.median, globe.p99, globe.cpuMedian, shape.areas.size());
    const Figures map = timed(std::max(1, runs / 5), [&](int) {
        project([&](const Vec3* p, int n) { ProjectOnMap(p, n, true, shape); });
    });
    std::printf("project on the map at 200 Ma:   %6.3f / %6.3f / %6.3f   (%zu areas)\n", map.median, map.p99, map.cpuMedian, shape.areas.size());
    return 0;
}
