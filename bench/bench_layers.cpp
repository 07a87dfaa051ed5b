// The layers of the palaeogeography window at -70 Ma with every layer on, on
// a globe of 600 x 600 pixels: the finds of the date selected, carried back
// and drawn, a new date each frame (what a knob drag costs), then the whole
// picture with its continents; the picking under the pointer.
//   bench_layers [--frames N]
#include "viewer/palaeo/CitiesLayer.h"
#include "viewer/palaeo/EventPlacesLayer.h"
#include "viewer/palaeo/FossilLayer.h"
#include "viewer/palaeo/FossilStore.h"
#include "viewer/palaeo/LegendLayer.h"
#include "viewer/palaeo/MyPlaceLayer.h"
#include "viewer/palaeo/PalaeoPicture.h"
#include "viewer/data/Tables.h"
#include "common/DateText.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile90(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * 0.9))];
}

// Processor time of this thread: on a shared machine it says what the code
// costs, where the wall clock also counts the other processes.
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void print(const char* what, const std::vector<double>& ms)
{
    std::printf("  %-52s median %7.3f ms  p90 %7.3f ms  (%zu runs)\n", what, median(ms), percentile90(ms), ms.size());
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    int frames = 60;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--frames"))
            frames = std::max(1, args[i + 1].toInt());
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString folder = QStringLiteral(QUELMAR_BIN_DIR "/");

    PalaeoPicture picture;
    const QString error = picture.loadModel(folder);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    FossilStore store(folder);
    QElapsedTimer timer;
    timer.start();
    store.group(0);
    std::printf("every group loaded in %.1f ms\n", double(timer.nsecsElapsed()) / 1e6);

    std::vector<FossilLayer*> fossils;
    std::vector<const MarkLayer*> all;
    const QColor colours[] = {Qt::red, Qt::magenta, Qt::green, Qt::yellow};
    for (size_t g = 0; g < FossilGroups.size(); ++g) {
        auto* layer = static_cast<FossilLayer*>(picture.addLayer(std::make_unique<FossilLayer>(
            QString::number(g), QString::fromUtf8(FossilGroups[g].layerName), colours[g],
            [&store, g] { return store.group(g); })));
        fossils.push_back(layer);
        all.push_back(layer);
    }
    auto* cities = static_cast<CitiesLayer*>(
        picture.addLayer(std::make_unique<CitiesLayer>(QStringLiteral("V"), QStringLiteral("Villes"), Qt::black)));
    cities->setCities(ReadCities(folder + QLatin1String(CitiesFileName)));
    auto* events = static_cast<EventPlacesLayer*>(
        picture.addLayer(std::make_unique<EventPlacesLayer>(QStringLiteral("E"), QStringLiteral("Événements"), Qt::white)));
    EventTable table;
    LoadEvents(folder + QStringLiteral("Evenement.ini"), table);
    QList<EventPlacesLayer::Event> placed;
    for (int i = 0; i < table.count(); ++i)
        if (const auto place = table.place(i))
            placed.append({DateFromText(table.ListBox2[i]), table.ListBox3[i], *place});
    // Every event of the data set placed at -70 Ma, so that all of them show.
    for (auto& e : placed)
        e.date = -70.0;
    events->setEvents(placed);
    auto* mine = static_cast<MyPlaceLayer*>(
        picture.addLayer(std::make_unique<MyPlaceLayer>(QStringLiteral("M"), QStringLiteral("Mon lieu"), Qt::yellow)));
    mine->setPlace(MyPlace{QStringLiteral("Paris"), {48.8566, 2.3522}});
    all.push_back(cities);
    all.push_back(events);
    all.push_back(mine);
    picture.addLayer(std::make_unique<LegendLayer>(all));

    QImage image(600, 600, QImage::Format_RGB32);
    const QRectF area(0, 0, 600, 600);
    // Warm up: the model's outlines at the date, the plates of the events.
    picture.setDate(-70.0);
    {
        QPainter painter(&image);
        picture.paint(painter, area);
    }
    int finds = 0, marks = 0, leftOut = 0;
    for (FossilLayer* layer : fossils) {
        finds += layer->placedCount();
        leftOut += layer->leftOutCount();
        marks += layer->marks().count();
    }
    std::printf("at -70 Ma: %d finds carried back (%d without a position), drawn as %d marks; %zu events, %d cities\n",
                finds, leftOut, marks, placed.size(), int(cities->drawn().size()));

    // The layers alone, each frame at a new date near -70 Ma: select, carry
    // back, gather and draw. The continents are left out by painting the
    // layers directly over the frame the picture painted last.
    std::vector<double> layersMs, layersCpu, wholeMs, wholeCpu, continentsCpu;
    for (int i = 0; i < frames; ++i) {
        const double date = -70.0 - 0.001 * (i + 1);
        picture.setDate(date);
        // The whole picture: continents reconstructed and projected anew too.
        QPainter painter(&image);
        timer.start();
        const double cpu = threadMs();
        picture.paint(painter, area);
        wholeCpu.push_back(threadMs() - cpu);
        wholeMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // The layers' own share: the same frames with the continents' cost
    // measured apart (the picture at an unchanged date repaints the
    // continents from its cache, the layers recompute when told a new date).
    for (int i = 0; i < frames; ++i) {
        for (FossilLayer* layer : fossils) {
            layer->setShown(false);
            QPainter p(&image);
            layer->paint(p, PalaeoFrame());
            layer->setShown(true);
        }
        QPainter painter(&image);
        timer.start();
        const double cpu = threadMs();
        picture.paint(painter, area);
        layersCpu.push_back(threadMs() - cpu);
        layersMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // The continents and the graticule alone, every layer off.
    std::vector<bool> wasShown;
    for (const MarkLayer* layer : all)
        wasShown.push_back(layer->shown());
    for (const MarkLayer* layer : all)
        const_cast<MarkLayer*>(layer)->setShown(false);
    for (int i = 0; i < frames; ++i) {
        QPainter painter(&image);
        const double cpu = threadMs();
        picture.paint(painter, area);
        continentsCpu.push_back(threadMs() - cpu);
    }
    for (size_t i = 0; i < all.size(); ++i)
        const_cast<MarkLayer*>(all[i])->setShown(wasShown[i]);
    {
        QPainter painter(&image);
        picture.paint(painter, area);
    }
    std::printf("a frame of 600 x 600 at -70 Ma, every layer on:\n");
    print("layers recomputed, outlines kept: wall clock", layersMs);
    print("layers recomputed, outlines kept: processor", layersCpu);
    print("the same frame without layers: processor", continentsCpu);
    std::printf("  => select + carry back + gather + draw every layer: %.3f ms median, %.3f ms p90 (processor)\n",
                median(layersCpu) - median(continentsCpu), percentile90(layersCpu) - median(continentsCpu));
    print("whole picture, a new date each frame: wall clock", wholeMs);
    print("whole picture, a new date each frame: processor", wholeCpu);

    // Picking: the pointer anywhere over the globe, every layer asked.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> across(0.0, 600.0);
    std::vector<double> pickMs;
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        const QPointF at(across(random), across(random));
        timer.start();
        bool hit = false;
        for (auto it = all.rbegin(); it != all.rend() && !hit; ++it)
            hit = !(*it)->tipAt(at).text.isEmpty();
        pickMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        hits += hit;
    }
    std::printf("hover picking, %d of 2000 points on a mark:\n", hits);
    print("tooltip under the pointer", pickMs);
    return 0;
}
