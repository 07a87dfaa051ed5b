// Frame time of the 3D view with the bundled events and with 1,000 and
// 10,000 events, the hover picking under the pointer, and the cost of one
// marker move plus collision test.
//   bench_spiral [--frames N] [--shot DIR] [--only bundled|1000|10000]
// Run under a display (xvfb-run -a); --shot also saves one picture per case.
#include "common/DateText.h"
#include "platform/gl/GLSceneViewer.h"
#include "platform/scene/Picking.h"
#include "viewer/data/Tables.h"
#include "viewer/spiral/SpiralGeometry.h"
#include "viewer/spiral/SpiralScene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Median and 99th percentile, in milliseconds, of one timed step repeated many times.
struct Figures {
    double median, p99;
};

// Sorts its own copy, then takes element size/2 as the median and element floor(size × 0.99), held
// to the last index, as the 99th percentile: for 300 frames that is element 297 of 0..299. It
// expects at least one value.
Figures summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))]};
}

// Adds one event sphere per date, numbered by its place in the list, then builds the spiral's
// pipes and puts the marker at -65 Ma, in the same argument slot that the marker timing below
// fills with its date.
void fillScene(TSpiralScene& s, const std::vector<double>& dates)
{
    for (size_t i = 0; i < dates.size(); ++i)
        s.CreateEventSphere(int(i), dates[i]);
    BuildSpiralPipes(s, SpiralTurns, SpiralPitch, SpiralRadius);
    PlaceSphereOnSpiral(*s.SpherePos, SpiralTurns, -65, SpiralPitch, SpiralRadius);
}

// The fixed seed gives each case of a given size the same dates on every run, so figures from
// different runs compare. The dates fall in [-4569, +30) Ma, because -4569 + 4599 = 30.
std::vector<double> randomDates(int n)
{
    QRandomGenerator rng(42);
    std::vector<double> d;
    for (int i = 0; i < n; ++i)
        d.push_back(-4569.0 + rng.generateDouble() * 4599.0);
    return d;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int frames = 300;
    QString shotDir, only;
    const QStringList args = app.arguments();
    // Each option reads the argument after it, so the loop stops one short of the end: an option
    // given last, without a value, is ignored, and so is any unknown word.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--frames"))
            frames = args[i + 1].toInt();
        if (args[i] == QLatin1String("--shot"))
            shotDir = args[i + 1];
        if (args[i] == QLatin1String("--only"))
            only = args[i + 1];
    }

    EventTable events;
    LoadEvents(QStringLiteral(QUELMAR_BIN_DIR "/Evenement.ini"), events);
    std::vector<double> bundled;
    for (const QString& t : std::as_const(events.ListBox2))
        bundled.push_back(DateFromText(t));

    // --only keeps the case whose name matches exactly; the names are also the labels printed and
    // the picture names saved.
    const struct {
        const char* name;
        std::vector<double> dates;
    } cases[] = {{"bundled", bundled}, {"1000", randomDates(1000)}, {"10000", randomDates(10000)}};

    std::setvbuf(stdout, nullptr, _IOLBF, 0); // figures appear as they are measured
    std::printf("3D view 517 x 413, %d frames per case\n", frames);
    for (const auto& c : cases) {
        if (!only.isEmpty() && only != QLatin1String(c.name))
            continue;
        TSpiralScene scene;
        fillScene(scene, c.dates);
        TGLSceneViewer view;
        view.setScene(&scene.GLScene1, scene.GLCamera1);
        view.setContextOptions(FullContextOptions());
        view.resize(517, 413);
        view.show();
        QApplication::processEvents();
        // The first read-back is left out of the timings, so the meshes' upload does not weigh on
        // the first frame.
        view.grabFramebuffer(); // uploads the meshes
        std::vector<double> grab, repaint;
        QElapsedTimer t;
        for (int f = 0; f < frames; ++f) {
            scene.BaseSpirale->setTurnAngle(float(f)); // every frame differs
            t.start();
            // The grab renders the frame and reads its pixels back. The repaint below paints it on
            // screen, with processEvents inside the timing to run what the repaint leaves queued.
            view.grabFramebuffer();
            grab.push_back(double(t.nsecsElapsed()) / 1e6);
            t.start();
            view.repaint();
            QApplication::processEvents();
            repaint.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const Figures g = summarise(grab), r = summarise(repaint);
        std::printf("%-8s events %6zu: render+read back median %7.2f ms, p99 %7.2f ms; "
                    "repaint on screen median %7.2f ms, p99 %7.2f ms\n",
                    c.name, c.dates.size(), g.median, g.p99, r.median, r.p99);
        if (!shotDir.isEmpty()) {
            // Every case is saved at turn angle 0, so the pictures can be set side by side; each
            // goes to DIR/spiral_<case>.png.
            scene.BaseSpirale->setTurnAngle(0);
            view.grabFramebuffer().save(shotDir + QStringLiteral("/spiral_%1.png").arg(QLatin1String(c.name)));
        }
    }

    // Hover picking at points over the whole view, as the pointer passes.
    for (const auto& c : cases) {
        TSpiralScene scene;
        fillScene(scene, c.dates);
        const QSize size(517, 413);
        std::vector<double> ms;
        int hits = 0;
        QElapsedTimer t;
        // A point every 8 pixels from (2, 2): for 517 × 413 that is 65 columns (2..514) by 52 rows
        // (2..410), so 3,380 picks a case.
        for (int y = 2; y < size.height(); y += 8)
            for (int x = 2; x < size.width(); x += 8) {
                t.start();
                const TSceneObject* o = PickNearest(scene.GLScene1, *scene.GLCamera1, size, QPoint(x, y));
                ms.push_back(double(t.nsecsElapsed()) / 1e6);
                // A pick counts as a hit only if it finds an object whose tag is not 0.
                hits += o && o->tag != 0;
            }
        const Figures f = summarise(ms);
        std::printf("%-8s events %6zu: hover pick median %.4f ms, p99 %.4f ms (%zu points, %d on an event)\n", c.name,
                    c.dates.size(), f.median, f.p99, ms.size(), hits);
    }

    // Marker move plus collision test, as the recompute does it.
    for (const auto& c : cases) {
        TSpiralScene scene;
        fillScene(scene, c.dates);
        int touched = -1;
        // The collided object's tag minus one is kept as the event index; it is set back to -1
        // before each move.
        scene.CollisionManager1.onCollision = [&](TSceneObject*, TSceneObject* b) { touched = b->tag - 1; };
        const int moves = 20000;
        std::vector<double> ms;
        ms.reserve(moves);
        QElapsedTimer t;
        for (int i = 0; i < moves; ++i) {
            // 1,000 steps of 4.599 Ma cover the range, so the 20,000 moves sweep it 20 times and
            // each date comes back 20 times.
            const double date = -4569.0 + 4599.0 * (i % 1000) / 1000.0;
            t.start();
            touched = -1;
            PlaceSphereOnSpiral(*scene.SpherePos, SpiralTurns, date, SpiralPitch, SpiralRadius);
            scene.CollisionManager1.CheckCollisions();
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const Figures f = summarise(ms);
        std::printf("%-8s events %6zu: marker move + collision median %.4f ms, p99 %.4f ms\n", c.name,
                    c.dates.size(), f.median, f.p99);
    }
    return 0;
}
