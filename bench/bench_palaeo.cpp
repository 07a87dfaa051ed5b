// Plate reconstruction of the bundled models: reading the GPML outlines of
// the 1,000 Ma model, loading each model, reconstructing all its outlines at
// one age (what a knob move asks for), and projecting them on the globe and on
// the flat map, and the whole picture of the palaeogeography window painted
// at 600 x 600 pixels by the software renderer.
//   bench_palaeo [--runs N] [--pictures FOLDER [--size PIXELS]]
// --pictures writes, instead of measuring, the picture of each model at 0,
// -250, -500, -750, -900 and -1000 Ma on the globe (seen as the window first
// shows it and from the south) and on the map, 600 x 600 (or PIXELS square),
// as PNG files into FOLDER, to be looked at.
// Each figure is given in wall-clock time and in the processor time of the
// thread: on a machine shared with other work the second one says what the
// code costs, the first what a user would have waited.
#include "viewer/palaeo/GlobeView.h"
#include "viewer/palaeo/GpmlFile.h"
#include "viewer/palaeo/MapView.h"
#include "viewer/palaeo/PalaeoPicture.h"
#include "viewer/palaeo/PlateModel.h"
#include "viewer/palaeo/Reconstruction.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <optional>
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
    double median, p90, p99, cpuMedian, cpuP90;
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
    const double wallMedian = median(wall), cpuMedian = median(cpu);
    const auto percentile = [](const std::vector<double>& sorted, double p) {
        return sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * p))];
    };
    return {wallMedian, percentile(wall, 0.9), percentile(wall, 0.99), cpuMedian, percentile(cpu, 0.9)};
}

// Reconstructing, projecting and painting one model.
void measureModel(const std::shared_ptr<const PlateModel>& model, int runs)
{
    PlateReconstructor reconstructor(model->rotations, model->features);
    Reconstruction out;
    const double oldest = model->oldestAge;
    for (double age : {0.0, oldest * 0.16, oldest / 2, oldest * 0.75, oldest}) {
        const Figures f = timed(runs, [&](int) { reconstructor.reconstruct(age, out); });
        std::printf("reconstruct at %5.0f Ma: %6.3f / %6.3f / %6.3f   (%zu points in %zu rings shown, %d features without rotation)\n",
                    age, f.median, f.p99, f.cpuMedian, out.points.size(), out.rings.size(), out.featuresWithoutRotation);
    }
    // A knob drag: a new age every time, so nothing is left from the last one.
    const Figures drag = timed(runs, [&](int i) { reconstructor.reconstruct(oldest * i / runs, out); });
    std::printf("reconstruct, a new age each time (0..%.0f Ma): %6.3f / %6.3f / %6.3f\n", oldest, drag.median, drag.p99,
                drag.cpuMedian);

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
    picture.setModel(model);
    QImage image(600, 600, QImage::Format_RGB32);
    const QRectF area(0, 0, 600, 600);
    const auto frame = [&] {
        QPainter painter(&image);
        picture.paint(painter, area);
    };
    const int frames = std::max(1, runs / 5);
    std::printf("%d frames per figure, 600 x 600 pixels, milliseconds: wall median / wall 90th percentile / wall 99th percentile / thread processor median / thread processor 90th percentile\n", frames);
    for (bool flat : {false, true}) {
        picture.setFlat(flat);
        const char* name = flat ? "map  " : "globe";
        // A knob drag: a new date every frame, reconstructed, projected and painted.
        const Figures dates = timed(frames, [&](int i) {
            picture.setDate(-oldest * i / frames);
            frame();
        });
        std::printf("frame, %s, a new date each frame (0..-%.0f Ma): %6.3f / %6.3f / %6.3f / %6.3f / %6.3f\n", name, oldest,
                    dates.median, dates.p90, dates.p99, dates.cpuMedian, dates.cpuP90);
        picture.setDate(-200.0);
        frame();
        const Figures again = timed(frames, [&](int) { frame(); });
        std::printf("frame, %s, the same date again (-200 Ma):     %6.3f / %6.3f / %6.3f / %6.3f / %6.3f\n", name,
                    again.median, again.p90, again.p99, again.cpuMedian, again.cpuP90);
    }
    picture.setFlat(false);
    picture.setDate(-200.0);
    const Figures turned = timed(frames, [&](int) {
        picture.dragGlobe(area, QPointF(300, 300), QPointF(303, 301));
        frame();
    });
    std::printf("frame, globe, turned by a drag each frame (-200 Ma): %6.3f / %6.3f / %6.3f / %6.3f / %6.3f\n",
                turned.median, turned.p90, turned.p99, turned.cpuMedian, turned.cpuP90);
}

// The pictures of every model at the ages that show the supercontinents.
void writePictures(const std::vector<PlateModelEntry>& entries, const QString& folder, int pixels)
{
    QDir().mkpath(folder);
    for (const PlateModelEntry& entry : entries) {
        PalaeoPicture picture;
        picture.setModelList(entries);
        picture.setModel(std::make_shared<const PlateModel>(LoadPlateModel(entry)));
        // The globe as the window first shows it, the same seen from the
        // south (where Gondwana lies at 500 Ma), and the map.
        const std::pair<const char*, std::optional<GlobeView>> views[] = {
            {"globe", PalaeoPicture::initialView()}, {"globe-sud", GlobeView(-55.0, 30.0)}, {"carte", std::nullopt}};
        for (const auto& [view, globe] : views) {
            picture.setFlat(!globe);
            if (globe)
                picture.setGlobeView(*globe);
            for (int age : {0, 250, 500, 750, 900, 1000}) {
                const QString name = QStringLiteral("%1/%2-%3-%4.png").arg(folder, entry.id, QLatin1String(view)).arg(age, 4, 10, QChar(u'0'));
                picture.frameImage(-age, QSize(pixels, pixels)).save(name);
                std::printf("%s\n", qPrintable(name));
            }
        }
    }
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

    const QString folder = QStringLiteral(QUELMAR_BIN_DIR "/");
    const std::vector<PlateModelEntry> entries = ReadPlateModelList(folder);
    if (const qsizetype at = args.indexOf(QStringLiteral("--pictures")); at > 0 && at + 1 < args.size()) {
        const qsizetype size = args.indexOf(QStringLiteral("--size"));
        writePictures(entries, args[at + 1], size > 0 && size + 1 < args.size() ? std::max(100, args[size + 1].toInt()) : 600);
        return 0;
    }
    std::printf("%d runs per figure, milliseconds: wall median / wall 99th percentile / thread processor median\n", runs);

    // The outlines of the 1,000 Ma model: gzip-compressed GPML, read streaming.
    for (const PlateModelEntry& entry : entries) {
        if (!entry.featureFile.endsWith(QLatin1String(".gpmlz")))
            continue;
        size_t points = 0;
        const Figures read = timed(std::max(3, runs / 50), [&](int) { points = ReadGpmlFeatures(entry.featureFile).points.size(); });
        std::printf("read %s (%zu points): %6.1f / %6.1f / %6.1f\n", qPrintable(QFileInfo(entry.featureFile).fileName()),
                    points, read.median, read.p99, read.cpuMedian);
    }

    for (const PlateModelEntry& entry : entries) {
        QElapsedTimer timer;
        timer.start();
        const auto model = std::make_shared<const PlateModel>(LoadPlateModel(entry));
        std::printf("\nmodel \"%s\": %d plates, %zu features, %zu rings, %zu points, loaded in %.1f ms\n",
                    qPrintable(PlateModelTitle(*model)), model->rotations.plateCount(), model->features.features.size(),
                    model->features.rings.size(), model->features.points.size(), double(timer.nsecsElapsed()) / 1e6);
        measureModel(model, runs);
    }
    return 0;
}
