// Picture loading at the panel's size: every sample picture (each extension
// the programs read, and the pictures of the bundled data set), the largest
// picture each decoder accepts (written here, a row at a time, into a
// temporary folder), then every crafted bomb under every picture extension.
//
//   bench_pictures [--no-samples] [--no-large] [--only KIND] [--no-bombs]
#include "LargePictures.h"

#include "platform/picture/PictureLimits.h"
#include "platform/picture/PictureLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>

namespace {

// Size every picture is loaded to fit; the samples heading prints 316 x 176 as literal text, so
// change both together.
const QSize Panel(316, 176);

// Times one LoadPicture call at the panel's size, in wall-clock milliseconds, and reports through
// shown whether a non-null image came back; a refused picture still returns its time.
double millisecondsToLoad(const QString& path, bool* shown)
{
    QElapsedTimer clock;
    clock.start();
    const Picture picture = LoadPicture(path, Panel);
    const double ms = clock.nsecsElapsed() / 1e6;
    *shown = !picture.Image.isNull();
    return ms;
}

// User plus system time of the whole process, every thread, in milliseconds: seconds times 1000
// plus microseconds divided by 1000.
double processorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// A field of /proc/self/status, in kilobytes.
long statusKilobytes(const char* field)
{
    // Gives 0 when the file cannot be read or the field is absent; a line such as "VmRSS:   12345
    // kB" becomes "12345 kB" once the field name is cut and the rest trimmed, and its first word,
    // 12345, is returned.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The peak of the memory held from now on starts at what is held now.
void resetPeak()
{
    // Writing 5 to clear_refs makes the kernel restart VmHWM from the current resident size; if
    // the file cannot be opened, VmHWM stays the peak of the whole process.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The -1 times mark a child that timed out, ended abnormally or printed something other than four
// fields; callers take ms < 0 as a crash.
struct Measure {
    double ms = -1;
    double processorMs = -1;
    bool shown = false;
    long peakMegabytes = 0;
};

// Decodes in a process of its own, so that its peak memory is its own: the
// peak above what the process held once it had read one sample (and so set
// up every library, by reading a sample of each), the kernel's record of the
// peak being reset just before.
Measure inChild(const QString& self, const QString& sample, const QString& path)
{
    QProcess child;
    // Runs this same executable in the mode main selects when given exactly three arguments
    // starting with --one.
    child.start(self, {QStringLiteral("--one"), sample, path});
    Measure m;
    // Waits at most 60 s; a hung or crashed decoder leaves every field at its default.
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
        return m;
    // Reads the line measureOne prints: wall ms, shown flag, peak kB above the resident size,
    // processor ms.
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 4)
        return m;
    m.ms = fields[0].toDouble();
    m.shown = fields[1] == "1";
    // Kilobytes to megabytes by integer division: 50000 kB gives 48 MB.
    m.peakMegabytes = fields[2].toLong() / 1024;
    m.processorMs = fields[3].toDouble();
    return m;
}

int measureOne(const QString& samples, const QString& path)
{
    bool shown = false;
    // One sample of each of these formats is read first so each decoder's libraries are set up
    // before the resident size is taken, and their memory is not counted in the peak.
    for (const char* name : {"sample.pcx", "sample.png", "sample.gif", "sample.bmp", "sample.jpg", "sample.tif"})
        millisecondsToLoad(samples + u'/' + QLatin1String(name), &shown);
    // The resident size is read before the peak is reset, so the printed figure is the growth
    // above what was held once warmed up: VmHWM 90000 kB over 40000 kB before prints 50000.
    const long before = statusKilobytes("VmRSS:");
    resetPeak();
    const double processor = processorMilliseconds();
    const double ms = millisecondsToLoad(path, &shown);
    const double used = processorMilliseconds() - processor;
    std::printf("%.3f %d %ld %.3f\n", ms, shown ? 1 : 0, statusKilobytes("VmHWM:") - before, used);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Child mode: decode one picture, print its figures and exit without running the benchmarks
    // below.
    if (argc == 4 && QByteArray(argv[1]) == "--one")
        return measureOne(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const QDir pictures(QStringLiteral(QUELMAR_BIN_DIR "/../pictures"));
    QTemporaryDir scratch;

    std::printf("Samples at the panel's size (316 x 176), best of 5 runs:\n");
    double slowest = 0;
    QStringList samples;
    for (const QString& name : QDir(pictures.filePath("samples")).entryList(QDir::Files))
        samples << pictures.filePath("samples/" + name);
    for (const QString& name : QDir(QStringLiteral(QUELMAR_BIN_DIR "/Images")).entryList(QDir::Files))
        samples << QStringLiteral(QUELMAR_BIN_DIR "/Images/") + name;
    for (const QString& path : samples) {
        // The check sits inside the loop, so --no-samples breaks at the first sample; the
        // slowest-sample line is still printed, with 0.
        if (app.arguments().contains("--no-samples"))
            break;
        double best = 1e9;
        bool shown = false;
        // Keeps the fastest of five loads; shown is the result of the last load.
        for (int run = 0; run < 5; ++run)
            best = std::min(best, millisecondsToLoad(path, &shown));
        slowest = std::max(slowest, best);
        std::printf("  %-40s %7.2f ms %s\n", qPrintable(QFileInfo(path).fileName()), best, shown ? "" : "REFUSED");
    }
    std::printf("  slowest sample: %.2f ms (target: under 50 ms)\n\n", slowest);

    const QString self = QCoreApplication::applicationFilePath();
    const QString warmUp = pictures.filePath("samples");
    const QStringList options = app.arguments();
    if (!options.contains("--no-large")) {
        std::printf("The largest picture of each decoder at the panel's size, each in a process of its own\n"
                    "(time, and peak memory above what the process held with every library set up):\n");
        struct Large {
            const char* kind;
            const char* extension;
            int width, height, scans;
        };
        // 16384 x 8192 is MaxPicturePixels; 12288 x 8192 (100 Mpixels) is
        // the largest a picture must be read within a second, measured too
        // for the decoders whose largest picture passes that second.
        const Large larges[] = {
            {"jpg", "jpg", 16384, 8192, 0},
            {"progressive.jpg", "jpg", 4608, 3456, 0},   // through libjpeg
            {"progressive.jpg", "jpg", 16384, 8192, 0},  // through our reduced decoder
            {"progressive.jpg", "jpg", 32767, 2048, 1000},
            {"png", "png", 16384, 8192, 0},
            {"png", "png", 12288, 8192, 0},
            {"gif", "gif", 16384, 8192, 0},
            {"tif", "tif", 16384, 8192, 0},
            {"bmp", "bmp", 16384, 8192, 0},
            {"ppm", "ppm", 16384, 8192, 0},
            {"rla", "rla", 16384, 8192, 0},
            {"cel", "cel", 16384, 8192, 0},
            {"pro.pic", "pic", 16384, 8192, 0},
            {"pro.cel", "cel", 16384, 8192, 0},
            {"psp", "psp", 16384, 8192, 0},
            {"psp", "psp", 12288, 8192, 0},
            {"emf", "emf", 16384, 8192, 0},
            {"tga", "tga", 16384, 8192, 0},
            {"pcx", "pcx", 16384, 8192, 0},
            {"sgi", "sgi", 16384, 8192, 0},
            {"psd", "psd", 16384, 8192, 0},
        };
        // "--only KIND" measures the pictures of that kind alone.
        const qsizetype only = options.indexOf("--only");
        for (const Large& l : larges) {
            // With --only and no word after it, value() gives an empty string that no kind
            // matches, so every large picture is skipped.
            if (only >= 0 && options.value(only + 1) != QLatin1String(l.kind))
                continue;
            const QString path = scratch.filePath(QStringLiteral("large.") + QLatin1String(l.extension));
            // scans is non-zero for one entry only, the progressive JPEG of 32767 x 2048 with 1000
            // scans.
            if (!WriteLargePicture(QLatin1String(l.kind), l.width, l.height, path, l.scans)) {
                std::printf("  %s: cannot be written\n", l.kind);
                continue;
            }
            const qint64 bytes = QFileInfo(path).size();
            Measure best;
            // Best of three children by wall time; a failed run replaces best only while best has
            // no time yet, so best holds a failure only when all three failed.
            for (int run = 0; run < 3; ++run) {
                const Measure m = inChild(self, warmUp, path);
                if (best.ms < 0 || (m.ms >= 0 && m.ms < best.ms))
                    best = m;
            }
            // File size shown in whole mebibytes by integer division, so files under 1 MiB print
            // 0.
            std::printf("  %-16s %5d x %-5d %s%4lld MB file: %7.1f ms (processor %7.1f ms), peak %3ld MB %s\n",
                        l.kind, l.width, l.height,
                        l.scans ? qPrintable(QStringLiteral("%1 scans, ").arg(l.scans)) : "", bytes / (1024 * 1024),
                        best.ms, best.processorMs, best.peakMegabytes, best.shown ? "" : "REFUSED");
            // Each large file is removed before the next one is written, so the temporary folder
            // holds one at a time.
            QFile::remove(path);
        }
        std::printf("  (targets: each under 1000 ms up to 100 Mpixels, and under 64 MB)\n");
        // The machine is shared: the times mean little without its load.
        QFile load(QStringLiteral("/proc/loadavg"));
        if (load.open(QIODevice::ReadOnly))
            std::printf("  load average: %s\n", load.readAll().trimmed().constData());
        std::printf("\n");
    }
    if (options.contains("--no-bombs"))
        return 0;
    std::printf("Bombs under every extension, each in a process of its own (time, and peak memory above\n"
                "what the process held with every library set up):\n");
    double worstMs = 0;
    long worstMb = 0;
    QString worstTime, worstMemory;
    for (const QString& name : QDir(pictures.filePath("bombs")).entryList(QDir::Files)) {
        QFile file(pictures.filePath("bombs/" + name));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        double bombMs = 0;
        long bombMb = 0;
        int shownCount = 0;
        QString slowestAs;
        // The same bytes are copied under each picture extension, so every decoder the loader
        // picks by extension meets every bomb.
        for (const QString& extension : PictureExtensions()) {
            const QString path = scratch.filePath("bomb." + extension);
            QFile copy(path);
            copy.open(QIODevice::WriteOnly);
            copy.write(bytes);
            copy.close();
            const Measure m = inChild(self, warmUp, path);
            // A failed child is reported but still counted: its shown is false and its peak 0, so
            // it adds nothing to the maxima.
            if (m.ms < 0)
                std::printf("  %s as .%s: CRASHED\n", qPrintable(name), qPrintable(extension));
            shownCount += m.shown ? 1 : 0;
            // The slowest extension of this bomb; if every child failed or took no time, slowestAs
            // stays empty.
            if (m.ms > bombMs) {
                bombMs = m.ms;
                slowestAs = extension;
            }
            bombMb = std::max(bombMb, m.peakMegabytes);
            // Worst time and worst memory are tracked separately and may come from different bombs
            // or extensions.
            if (m.ms > worstMs) {
                worstMs = m.ms;
                worstTime = name + " as ." + extension;
            }
            if (m.peakMegabytes > worstMb) {
                worstMb = m.peakMegabytes;
                worstMemory = name + " as ." + extension;
            }
        }
        std::printf("  %-22s %8lld bytes: slowest %7.1f ms (as .%s), peak %4ld MB, shown under %d extensions\n",
                    qPrintable(name), qint64(bytes.size()), bombMs, qPrintable(slowestAs), bombMb, shownCount);
    }
    // Summary over every bomb and extension, printed even when the bombs folder is empty, with
    // zeros and empty names.
    std::printf("  worst time: %.1f ms (%s); worst memory: %ld MB (%s) (targets: 300 ms, 100 MB)\n", worstMs,
                qPrintable(worstTime), worstMb, qPrintable(worstMemory));
    return 0;
}
