// Picture loading at the panel's size: every sample picture (each extension
// the programs read, and the pictures of the bundled data set), then every
// crafted bomb under every picture extension.
#include "platform/picture/PictureLoader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

namespace {

const QSize Panel(316, 176);

double millisecondsToLoad(const QString& path, bool* shown)
{
    QElapsedTimer clock;
    clock.start();
    const Picture picture = LoadPicture(path, Panel);
    const double ms = clock.nsecsElapsed() / 1e6;
    *shown = !picture.Image.isNull();
    return ms;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Measure {
    double ms = -1;
    bool shown = false;
    long peakMegabytes = 0;
};

// Decodes in a process of its own, so that its peak memory is its own: the
// peak above what the process held once it had read one sample (and so set
// up every library, by reading a sample of each).
Measure inChild(const QString& self, const QString& sample, const QString& path)
{
    QProcess child;
    child.start(self, {QStringLiteral("--one"), sample, path});
    Measure m;
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
        return m;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3)
        return m;
    m.ms = fields[0].toDouble();
    m.shown = fields[1] == "1";
    m.peakMegabytes = fields[2].toLong() / 1024;
    return m;
}

int measureOne(const QString& samples, const QString& path)
{
    bool shown = false;
    for (const char* name : {"sample.pcx", "sample.png", "sample.gif", "sample.bmp", "sample.jpg", "sample.tif"})
        millisecondsToLoad(samples + u'/' + QLatin1String(name), &shown);
    const long before = peakKilobytes();
    const double ms = millisecondsToLoad(path, &shown);
    std::printf("%.3f %d %ld\n", ms, shown ? 1 : 0, peakKilobytes() - before);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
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
        double best = 1e9;
        bool shown = false;
        for (int run = 0; run < 5; ++run)
            best = std::min(best, millisecondsToLoad(path, &shown));
        slowest = std::max(slowest, best);
        std::printf("  %-40s %7.2f ms %s\n", qPrintable(QFileInfo(path).fileName()), best, shown ? "" : "REFUSED");
    }
    std::printf("  slowest sample: %.2f ms (target: under 50 ms)\n\n", slowest);

    const QString self = QCoreApplication::applicationFilePath();
    const QString warmUp = pictures.filePath("samples");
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
        for (const QString& extension : PictureExtensions()) {
            const QString path = scratch.filePath("bomb." + extension);
            QFile copy(path);
            copy.open(QIODevice::WriteOnly);
            copy.write(bytes);
            copy.close();
            const Measure m = inChild(self, warmUp, path);
            if (m.ms < 0)
                std::printf("  %s as .%s: CRASHED\n", qPrintable(name), qPrintable(extension));
            shownCount += m.shown ? 1 : 0;
            if (m.ms > bombMs) {
                bombMs = m.ms;
                slowestAs = extension;
            }
            bombMb = std::max(bombMb, m.peakMegabytes);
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
    std::printf("  worst time: %.1f ms (%s); worst memory: %ld MB (%s) (targets: 300 ms, 100 MB)\n", worstMs,
                qPrintable(worstTime), worstMb, qPrintable(worstMemory));
    return 0;
}
