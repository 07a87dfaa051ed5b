// Plate reconstruction of the bundled model: loading it, reconstructing all
// its outlines at one age (what a knob move asks for), and projecting them on
// the globe and on the flat map, and the whole picture of the palaeogeography
// window painted at 600 x 600 pixels by the software renderer.
//   bench_palaeo [--runs N]
// Each figure is given in wall-clock time and in the processor time of the
// thread: on a machine shared with other work the second one says what the
// code costs, the first what a user would have waited.
#include "viewer/palaeo/GlobeView.h"
#include "viewer/palaeo/MapView.h"
#include "viewer/palaeo/PalaeoPicture.h"
#include "viewer/palaeo/PlateModel.h"
#include "viewer/palaeo/Reconstruction.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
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
    // The picture's texts need fonts, so a GUI application; without a
    // display it paints off screen, as it does anyway into an image.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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

    // Frames of the window's picture at 600 x 600 on the software renderer.
    PalaeoPicture picture;
    picture.loadModel(QStringLiteral(QUELMAR_BIN_DIR "/"));
    QImage image(600, 600, QImage::Format_RGB32);
    const QRectF area(0, 0, 600, 600);
    const auto frame = [&] {
        QPainter painter(&image);
        picture.paint(painter, area);
    };
    const int frames = std::max(1, runs / 5);
    std::printf("%d frames per figure, 600 x 600 pixels, milliseconds as above\n", frames);
    for (bool flat : {false, true}) {
        picture.setFlat(flat);
        const char* name = flat ? "map  " : "globe";
        // A knob drag: a new date every frame, reconstructed, projected and painted.
        const Figures dates = timed(frames, [&](int i) {
            picture.setDate(-400.0 * i / frames);
            frame();
        });
        std::printf("frame, %s, a new date each frame (0..-400 Ma): %6.3f / %6.3f / %6.3f\n", name, dates.median,
                    dates.p99, dates.cpuMedian);
        picture.setDate(-200.0);
        frame();
        const Figures again = timed(frames, [&](int) { frame(); });
        std::printf("frame, %s, the same date again (-200 Ma):     %6.3f / %6.3f / %6.3f\n", name, again.median,
                    again.p99, again.cpuMedian);
    }
    picture.setFlat(false);
    picture.setDate(-200.0);
    const Figures turned = timed(frames, [&](int) {
        picture.dragGlobe(area, QPointF(300, 300), QPointF(303, 301));
        frame();
    });
    std::printf("frame, globe, turned by a drag each frame (-200 Ma): %6.3f / %6.3f / %6.3f\n", turned.median,
                turned.p99, turned.cpuMedian);
    return 0;
}
