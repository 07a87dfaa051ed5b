// Time from the start of the process to the main window on screen, the
// splash's 4-second hold left out, against the floor of the same run: a
// minimal Qt program that opens one window holding one OpenGL view. Each
// sample is a fresh process (this program started again with --child or
// --floor), so dynamic loading is counted; the two kinds alternate.
//
//   bench_startup [samples]
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/startup/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QMainWindow>
#include <QOpenGLWidget>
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

void printFigures()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
                         + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    std::printf("%.1f %.1f\n", msSinceProcessStart(), cpuMs);
    std::fflush(stdout);
}

// The window shown and painted, its OpenGL view with a first frame.
void waitUntilPainted(QWidget& window)
{
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    window.repaint();
    for (QOpenGLWidget* view : window.findChildren<QOpenGLWidget*>())
        view->grabFramebuffer();
}

// The floor: what any Qt program with one OpenGL view pays to show itself.
int floorChild(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QOpenGLWidget);
    window.resize(912, 654);
    window.show();
    waitUntilPainted(window);
    printFigures();
    return 0;
}

int child(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartupOptions options;
    options.splashHoldMs = 0;
    options.instanceKey.clear();
    options.mainShown = [](TQuelmarF1& main) {
        waitUntilPainted(main);
        printFigures();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    };
    return RunQuelmar(app, QStringLiteral(QUELMAR_BIN_DIR "/"), {}, options);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--floor")
        return floorChild(argc, argv);

    QCoreApplication app(argc, argv);
    const int samples = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    struct Figures {
        QList<double> ms, cpu;
        double median(QList<double> v) const
        {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        }
    };
    Figures quelmar, floor;
    for (int i = 0; i < samples; ++i) {
        for (const char* kind : {"--floor", "--child"}) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kind)});
            if (!p.waitForFinished(30000)) {
                std::fprintf(stderr, "sample %d (%s) did not finish\n", i, kind);
                return 1;
            }
            const QList<QByteArray> figures = p.readAllStandardOutput().trimmed().split(' ');
            Figures& f = QByteArray(kind) == "--floor" ? floor : quelmar;
            f.ms << figures.value(0).toDouble();
            f.cpu << figures.value(1).toDouble();
        }
    }
    const double q = quelmar.median(quelmar.ms), f = floor.median(floor.ms);
    std::printf("start-up to the painted main window (splash hold excluded), %d samples each\n", samples);
    std::printf("  Quelmar: min %.1f ms  median %.1f ms  max %.1f ms  processor %.1f ms\n",
                *std::min_element(quelmar.ms.begin(), quelmar.ms.end()), q,
                *std::max_element(quelmar.ms.begin(), quelmar.ms.end()), quelmar.median(quelmar.cpu));
    std::printf("  floor (one window, one OpenGL view): min %.1f ms  median %.1f ms  max %.1f ms  processor %.1f ms\n",
                *std::min_element(floor.ms.begin(), floor.ms.end()), f,
                *std::max_element(floor.ms.begin(), floor.ms.end()), floor.median(floor.cpu));
    std::printf("  ratio of the medians: %.2f (target <= 1.3)\n", q / f);
    // The machine is shared: the figures mean little without its load.
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("  load average: %s\n", load.readAll().trimmed().constData());
    return 0;
}
