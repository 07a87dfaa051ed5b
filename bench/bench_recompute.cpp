// The one recompute under a knob drag: 10,000 knob moves across the whole
// range of dates, on the bundled data set and on a 5,000-period scale.
// Prints the median and the 99th percentile of one recompute. The pictures a
// move asks for are decoded off the user-interface thread and shown in a
// later turn of the event loop, so every move is counted. A second figure drives the real middle
// knob with pointer events: knob arithmetic, its immediate repaint and the
// recompute. The bundled data set is measured a second time with the window
// "Paléogéographie" open, following the date: its repaints happen in the event
// loop (here every 50 moves), apart from the recompute, and are counted apart;
// its plate model is read (on a worker thread) before the moves start.
// It needs a display (the window holds the 3D view):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_recompute [--events | --palaeo]
// The bundled data set is also measured with 1,000 and 10,000 events
// (--events: those cases alone). --palaeo measures the bundled data set with
// the window "Paléogéographie" closed then open, three times, and prints how
// the open window's recompute compares.
#include "common/ProgramFolder.h"
#include "platform/dialogs/MessageBoxes.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/palaeo/TLayerPanel.h"
#include "viewer/palaeo/TPaleogeographie.h"
#include "viewer/time/KnobDate.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Moves = 10000;

struct Figures {
    double median = 0, p99 = 0, max = 0;
    int count = 0;
};

Figures figuresOf(std::vector<double> us)
{
    Figures f;
    f.count = int(us.size());
    if (us.empty())
        return f;
    std::sort(us.begin(), us.end());
    f.median = us[us.size() / 2];
    f.p99 = us[size_t(std::ceil(0.99 * double(us.size()))) - 1];
    f.max = us.back();
    return f;
}

void print(const char* what, const Figures& f)
{
    std::printf("  %-44s %6d moves  median %8.1f us  p99 %8.1f us  max %9.1f us\n", what, f.count, f.median, f.p99,
                f.max);
}

// The palaeogeography window open or not; open, with its default layers or
// every layer on.
enum class Palaeo { Closed, Open, EveryLayer };

// Measures the recomputes of a sweep of knob moves; returns the figures of
// the recomputes that loaded no picture.
Figures recomputes(const char* label, const QString& folder, const ScaleTable* scale = nullptr,
                   Palaeo palaeo = Palaeo::Closed, const EventTable* events = nullptr)
{
    TQuelmarF1 w(folder, {});
    if (scale)
        w.State().Scale = *scale;
    if (events) {
        w.FreeEventSpheres();
        w.State().Events = *events;
        w.CreateEventSpheres();
    }
    w.show();
    auto* middle = w.findChild<TBtnRot*>(QStringLiteral("BtnRot2"));
    std::unique_ptr<TPaleogeographie> continents;
    if (palaeo != Palaeo::Closed) {
        continents = std::make_unique<TPaleogeographie>(folder, QDir::tempPath(), &w);
        continents->resize(600, 644);
        if (palaeo == Palaeo::EveryLayer) {
            for (MarkLayer* layer : continents->Panel2->layers())
                continents->Panel2->checkBox(layer->id())->setChecked(true);
            continents->Panel2->setMyPlace(MyPlace{QStringLiteral("Paris"), {48.8566, 2.3522}});
            continents->SetEvents(w.State().Events);
        }
        w.Windows().Paleogeographie = continents.get();
        continents->show();
        while (continents->modelLoading())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QCoreApplication::processEvents();
    std::printf("%s: %lld periods, %d events\n", label, qint64(w.State().Scale.ListBox1.size()), w.State().Events.count());

    std::vector<double> plain, eventLoop;
    QElapsedTimer clock;
    for (int i = 0; i < Moves; ++i) {
        // A sweep from the formation to the far future with a little jitter,
        // as a hand on the middle knob would go.
        const double date = -4569.0 + 4599.0 * i / (Moves - 1) - 0.37 * (i % 3);
        middle->SetAngleBtn(KnobAngleOfDate(TimeKnob::Middle, date));
        clock.start();
        w.BtnRot1AngleChange(middle);
        plain.push_back(double(clock.nsecsElapsed()) / 1000.0);
        if (i % 50 == 0) {
            clock.start();
            // Paint now and then, and show the pictures decoded since, as the
            // event loop would.
            QCoreApplication::processEvents();
            eventLoop.push_back(double(clock.nsecsElapsed()) / 1000.0);
        }
    }
    const Figures recompute = figuresOf(plain);
    print("recompute", recompute);
    print("event loop turn (repaints), every 50 moves", figuresOf(eventLoop));
    if (continents)
        std::printf("  Paléogéographie: %d dates reconstructed for %d moves\n",
                    continents->picture().reconstructionCount(), Moves);

    // The real middle knob under the pointer, small clockwise steps.
    middle->SetAngleBtn(KnobAngleOfDate(TimeKnob::Middle, -4000));
    w.BtnRot1AngleChange(middle);
    std::vector<double> moves;
    QTest::mousePress(middle, Qt::LeftButton, {}, QPoint(70, 40));
    for (int i = 1; i <= 2000; ++i) {
        const double a = i * 2.0 * M_PI / 90; // 4 degrees a move
        const QPoint p(40 + int(std::lround(30 * std::cos(a))), 40 + int(std::lround(30 * std::sin(a))));
        clock.start();
        QTest::mouseMove(middle, p);
        moves.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    QTest::mouseRelease(middle, Qt::LeftButton, {}, QPoint(70, 40));
    print("pointer move on BtnRot2 (knob + recompute)", figuresOf(moves));
    return recompute;
}

// The recompute with the window "Paléogéographie" closed and open, in turn,
// three times: the open window's median and 99th percentile as a share of
// the closed one's.
void palaeoComparison()
{
    const QString folder = QStringLiteral(QUELMAR_BIN_DIR "/");
    for (int run = 1; run <= 3; ++run) {
        const Figures closed = recomputes("bundled data set, Paléogéographie closed", folder);
        const Figures open = recomputes("bundled data set, Paléogéographie open", folder, nullptr, Palaeo::Open);
        std::printf("run %d: recompute with the window open / closed: median %.1f / %.1f us (%+.1f %%), "
                    "p99 %.1f / %.1f us (%+.1f %%)\n\n",
                    run, open.median, closed.median, 100.0 * (open.median / closed.median - 1.0), open.p99, closed.p99,
                    100.0 * (open.p99 / closed.p99 - 1.0));
    }
}

// A scale of `periods` periods over the whole range, with the bundled
// pictures (each one shared by a run of periods) and links. It is built in
// memory, so that the figures are those of the recompute alone.
ScaleTable bigScale(int periods)
{
    const QStringList pictures = QDir(QStringLiteral(QUELMAR_BIN_DIR "/Images")).entryList(QDir::Files);
    ScaleTable table;
    table.StringGrid1.clear();
    for (int i = 0; i < periods; ++i) {
        const QString n = QString::number(i);
        const QString picture = pictures.isEmpty() ? QString() : "Images/" + pictures[(i * 117 / periods) % pictures.size()];
        const QString start = QString::number(-4569.0 + 4569.0 * i / periods, 'f', 4);
        table.ListBox1 << start;
        table.StringGrid1 << ScaleRow{start, "Eon " + n, "Ere " + n, "Systeme " + n, "Serie " + n, "Etage " + n,
                                      QString::number((i * 2654435761u) & 0xFFFFFF), "Bio " + n, picture,
                                      "Html/p.html", "Paleo " + n, picture, "Html/p.html"};
    }
    return table;
}

// Events at dates spread over the whole range, with date texts as an event
// file holds them.
EventTable manyEvents(int n)
{
    EventTable table;
    for (int i = 0; i < n; ++i) {
        const double date = -4569.0 + 4599.0 * ((i * 7919) % n) / n;
        table.ListBox2 << QString::number(date, 'f', 3).replace(u'.', u',');
        table.ListBox3 << QStringLiteral("Événement %1").arg(i + 1);
    }
    return table;
}

} // namespace

int main(int argc, char* argv[])
{
    // The window holds the 3D view, which needs a real display: run it as
    // xvfb-run -a build/bench/bench_recompute when there is none.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "bench_recompute needs a display; run it under xvfb-run -a\n");
        return 1;
    }
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the layers turned on here are not the user's choice
    const TMessageBoxHook noBoxes;
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // figures appear as they are measured
    std::printf("One recompute per knob move, %d moves from -4569 to +30 Ma\n", Moves);
    // --events: only the bundled data set and the many events (the spiral's figures).
    const bool eventsOnly = app.arguments().contains(QStringLiteral("--events"));
    if (app.arguments().contains(QStringLiteral("--palaeo"))) {
        palaeoComparison();
        return 0;
    }
    recomputes("bundled data set", QStringLiteral(QUELMAR_BIN_DIR "/"));
    if (!eventsOnly) {
        recomputes("bundled data set, Paléogéographie open", QStringLiteral(QUELMAR_BIN_DIR "/"), nullptr, Palaeo::Open);
        recomputes("bundled data set, Paléogéographie open, every layer on", QStringLiteral(QUELMAR_BIN_DIR "/"),
                   nullptr, Palaeo::EveryLayer);
        const ScaleTable big = bigScale(5000);
        recomputes("5,000-period scale", QStringLiteral(QUELMAR_BIN_DIR "/"), &big);
    }
    for (int n : {1000, 10000}) {
        const EventTable events = manyEvents(n);
        recomputes(n == 1000 ? "1,000 events" : "10,000 events", QStringLiteral(QUELMAR_BIN_DIR "/"), nullptr,
                   Palaeo::Closed, &events);
    }
    return 0;
}
