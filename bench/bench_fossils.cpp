// The fossil finds of the data set: loading every group (what the
// palaeogeography window pays the first time it shows them), the memory they
// hold, and the selection of the finds of one date.
//   bench_fossils [--runs N]
// Times are wall-clock and processor time of the thread: on a shared
// machine the second one says what the code costs.
#include "viewer/palaeo/FossilGroups.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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

// The resident memory of the process, kB.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString folder = QStringLiteral(QUELMAR_BIN_DIR "/");

    // The first load, as the window meets it, with the growth of the process.
    const long before = residentKb();
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadMs();
    auto groups = LoadFossilGroups(folder);
    const double firstWall = double(timer.nsecsElapsed()) / 1e6, firstCpu = threadMs() - cpuStart;
    const long after = residentKb();
    size_t bytes = 0;
    int finds = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        std::printf("%-22s %6d finds, %6.2f MB\n", FossilGroups[g].layerName, groups[g].count(),
                    double(groups[g].memoryBytes()) / 1e6);
        bytes += groups[g].memoryBytes();
        finds += groups[g].count();
    }
    std::printf("every group: %d finds, %.2f MB held (resident memory grew by %.2f MB)\n", finds, double(bytes) / 1e6,
                double(after - before) / 1e3);
    std::printf("first load: %.1f ms, processor %.1f ms\n", firstWall, firstCpu);

    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        const double c = threadMs();
        timer.start();
        groups = LoadFossilGroups(folder);
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(threadMs() - c);
    }
    std::printf("load of every group: median %.1f ms, p90 %.1f ms, processor median %.1f ms (%d runs)\n", median(wall),
                percentile90(wall), median(cpu), runs);

    // The finds of -70 Ma in every group: their runs of consecutive finds.
    const double age = 70.0;
    std::vector<FossilFinds::Span> spans;
    std::vector<double> selectUs;
    int shown = 0;
    for (int i = 0; i < 10000; ++i) {
        timer.start();
        shown = 0;
        for (const FossilFinds& g : groups) {
            g.selectAt(age, spans);
            for (const FossilFinds::Span& s : spans)
                shown += int(s.count);
        }
        selectUs.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    std::printf("selection at -70 Ma in every group: %d finds shown, median %.2f us, p90 %.2f us\n", shown,
                median(selectUs), percentile90(selectUs));
    for (size_t g = 0; g < groups.size(); ++g)
        std::printf("  %-22s %6d\n", FossilGroups[g].layerName, groups[g].countAt(age));
    return 0;
}
