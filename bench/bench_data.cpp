// Prints the time to load scale files of 200 and 5,000 periods and an event
// file of 100,000 events, as the viewer loads them at start-up.
//
//   bench_data [events]    with "events", only the event file (for a profiler)
#include "viewer/data/Tables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

QString writeScale(const QTemporaryDir& dir, int periods)
{
    QByteArray bytes;
    // Written from the most recent to the oldest, the sort's worst order.
    for (int k = 0; k < periods; ++k) {
        bytes += "[-" + QByteArray::number(k * 0.9, 'f', 1).replace('.', ',') + "]\r\n";
        bytes += "eon=Phan\xe9rozo\xefque\r\nere=Pal\xe9ozo\xefque\r\nsysteme=Cambrien\r\nserie=Terreneuvien\r\n"
                 "etage=Fortunien\r\ncouleur=8388736\r\nlabelbio=Faune\r\nimagebio=Images\\bio.jpg\r\n"
                 "lienbio=Html\\bio.html\r\nlabelpaleo=Continents\r\nimagepaleo=Images\\paleo.png\r\n"
                 "lienpaleo=Html\\paleo.html\r\n";
    }
    const QString path = dir.filePath(QStringLiteral("scale%1.ini").arg(periods));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QString writeEvents(const QTemporaryDir& dir, int events)
{
    QByteArray bytes;
    for (int k = 0; k < events; ++k)
        bytes += "[-" + QByteArray::number(k * 0.04, 'f', 2).replace('.', ',') + "]\r\nEvenement=\xc9v\xe9nement num\xe9ro "
                 + QByteArray::number(k) + "\r\n";
    const QString path = dir.filePath(QStringLiteral("events%1.ini").arg(events));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The median time of `runs` runs; `cpu` receives the median processor
// time, which other programs on a busy machine inflate far less.
template <typename F>
double medianMs(int runs, F&& f, double* cpu = nullptr)
{
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int k = 0; k < runs; ++k) {
        QElapsedTimer t;
        const double c = cpuMs();
        t.start();
        f();
        times.push_back(t.nsecsElapsed() / 1e6);
        cpuTimes.push_back(cpuMs() - c);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    if (cpu)
        *cpu = cpuTimes[cpuTimes.size() / 2];
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const bool eventsOnly = argc > 1 && QByteArray(argv[1]) == "events";
    for (int periods : {200, 5000}) {
        if (eventsOnly)
            break;
        const QString path = writeScale(dir, periods);
        ScaleTable table;
        const double ms = medianMs(5, [&] { LoadScale(path, table); });
        std::printf("LoadScale, %5d periods in the file, %5d listed: %8.2f ms (median of 5)\n", periods,
                    table.rowCount(), ms);
    }
    const QString events = writeEvents(dir, 100000);
    EventTable table;
    double cpu = 0;
    const double ms = medianMs(5, [&] { LoadEvents(events, table); }, &cpu);
    std::printf("LoadEvents, 100000 events in the file, %d listed: %8.2f ms, processor %.2f ms (median of 5; "
                "target < 300 ms, all listed)\n",
                table.count(), ms, cpu);
    if (eventsOnly)
        return 0;
    const QString bigScale = writeScale(dir, 100000);
    ScaleTable scale;
    const double scaleMs = medianMs(3, [&] { LoadScale(bigScale, scale); });
    std::printf("LoadScale, 100000 periods in the file, %d listed: %8.2f ms (median of 3)\n", scale.rowCount(), scaleMs);
    return 0;
}
