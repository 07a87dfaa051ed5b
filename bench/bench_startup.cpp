// Time from the start of the process to the main window on screen, the
// splash's 4-second hold left out, against the floor of the same run: a
// minimal Qt program that opens one window holding one OpenGL view. Each
// sample is a fresh process (this program started again with --child or
// --floor), so dynamic loading is counted; the two kinds alternate.
//
// With --large, against the same start on a copy of the bundled data set
// whose every period picture is a large one (a 16384 x 4096 PNG, a 32767 x
// 2048 progressive JPEG of 1,000 scans, a 16384 x 4096 GIF, written at bench
// time into a temporary folder).
//
//   bench_startup [samples] [--large]
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/startup/Startup.h"

#include "LargePictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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

int child(int argc, char* argv[], const QString& folder)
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
    return RunQuelmar(app, folder, {}, options);
}

// A copy of the bundled data set whose period pictures are large ones of
// the same extensions; empty when it cannot be made.
QString largeDataSet(const QTemporaryDir& scratch)
{
    const QDir bin(QStringLiteral(QUELMAR_BIN_DIR));
    const QDir copy(scratch.path());
    for (const QFileInfo& entry : bin.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && entry.fileName() != "Images") {
            QFile::link(entry.absoluteFilePath(), copy.filePath(entry.fileName()));
        } else if (entry.isFile() && !entry.isExecutable()) {
            QFile::copy(entry.absoluteFilePath(), copy.filePath(entry.fileName()));
        }
    }
    copy.mkdir("Images");
    struct Large {
        const char* extension;
        const char* kind;
        int width, height, scans;
    };
    const Large larges[] = {{"png", "png", 16384, 4096, 0},
                            {"jpg", "progressive.jpg", 32767, 2048, 1000},
                            {"gif", "gif", 16384, 4096, 0}};
    for (const Large& l : larges) {
        const QString path = copy.filePath(QStringLiteral("large.") + QLatin1String(l.extension));
        if (!WriteLargePicture(QLatin1String(l.kind), l.width, l.height, path, l.scans))
            return {};
    }
    for (const QFileInfo& picture : QDir(bin.filePath("Images")).entryInfoList(QDir::Files)) {
        const QString large = copy.filePath(QStringLiteral("large.") + picture.suffix().toLower());
        const QString target = copy.filePath(QStringLiteral("Images/") + picture.fileName());
        if (!QFileInfo::exists(large) || !QFile::link(large, target))
            QFile::copy(picture.absoluteFilePath(), target);
    }
    return copy.path() + u'/';
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// The start on the bundled data set against the start on its copy with
// large pictures, alternating.
int compareWithLargePictures(int samples)
{
    QTemporaryDir scratch;
    const QString folder = largeDataSet(scratch);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "the large pictures cannot be written\n");
        return 1;
    }
    QList<double> bundledMs, largeMs, bundledCpu, largeCpu;
    for (int i = 0; i < samples; ++i) {
        for (const bool withLarge : {false, true}) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), withLarge ? folder : QStringLiteral(QUELMAR_BIN_DIR "/")});
            if (!p.waitForFinished(60000)) {
                std::fprintf(stderr, "sample %d did not finish\n", i);
                return 1;
            }
            const QList<QByteArray> figures = p.readAllStandardOutput().trimmed().split(' ');
            (withLarge ? largeMs : bundledMs) << figures.value(0).toDouble();
            (withLarge ? largeCpu : bundledCpu) << figures.value(1).toDouble();
        }
    }
    std::printf("start-up to the painted main window (splash hold excluded), %d samples each\n", samples);
    std::printf("  bundled data set: median %.1f ms, processor %.1f ms\n", median(bundledMs), median(bundledCpu));
    std::printf("  its copy with large period pictures (PNG 16384 x 4096, progressive JPEG 32767 x 2048 of\n"
                "  1,000 scans, GIF 16384 x 4096): median %.1f ms, processor %.1f ms\n",
                median(largeMs), median(largeCpu));
    std::printf("  ratio of the medians: %.2f, of the processor times: %.2f (target <= 1.2)\n",
                median(largeMs) / median(bundledMs), median(largeCpu) / median(bundledCpu));
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("  load average: %s\n", load.readAll().trimmed().constData());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QUELMAR_BIN_DIR "/"));
    if (argc > 1 && QByteArray(argv[1]) == "--floor")
        return floorChild(argc, argv);

    QCoreApplication app(argc, argv);
    const bool large = app.arguments().contains(QStringLiteral("--large"));
    const int samples = argc > 1 && QByteArray(argv[1]) != "--large" ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    if (large)
        return compareWithLargePictures(samples);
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
