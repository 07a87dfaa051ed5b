// Time from the start of the process to the main window on screen, the
// splash's 4-second hold left out. Each sample is a fresh process (this
// program started again with --child), so dynamic loading is counted.
//
//   bench_startup [samples]
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/startup/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Milliseconds since this process was started, from the kernel's record of
// its start (in clock ticks since boot) and the boot-time clock.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Field 22, counted after the command name in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

int child(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartupOptions options;
    options.splashHoldMs = 0;
    options.instanceKey.clear();
    options.mainShown = [](TQuelmarF1& main) {
        while (!main.windowHandle() || !main.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        main.repaint();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
                             + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
        std::printf("%.1f %.1f\n", msSinceProcessStart(), cpuMs);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    };
    return RunQuelmar(app, QStringLiteral(QUELMAR_BIN_DIR "/"), {}, options);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const int samples = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    QList<double> ms, cpu;
    for (int i = 0; i < samples; ++i) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        if (!p.waitForFinished(30000)) {
            std::fprintf(stderr, "sample %d did not finish\n", i);
            return 1;
        }
        const QList<QByteArray> figures = p.readAllStandardOutput().trimmed().split(' ');
        ms << figures.value(0).toDouble();
        cpu << figures.value(1).toDouble();
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("start-up to main window shown (splash hold excluded), %d samples\n", samples);
    std::printf("  min %.1f ms  median %.1f ms  max %.1f ms  (target < 500 ms)\n", ms.first(), ms[ms.size() / 2], ms.last());
    std::printf("  processor time of the process (all its threads): median %.1f ms\n", cpu[cpu.size() / 2]);
    // The machine is shared: the figures mean little without its load.
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("  load average: %s\n", load.readAll().trimmed().constData());
    return 0;
}
