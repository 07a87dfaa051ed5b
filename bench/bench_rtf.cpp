// Reading the credits' RTF: time against the number of formatting changes in
// one paragraph and against the file's size. Each document has a layout
// attached, as the credits window's text box has. The processor time of the
// reading is printed beside the elapsed time: on a shared machine it is the
// steadier figure. Then the credits window itself with the same files and
// with hostile ones: the time to make it (it reads the file) and to show it,
// the longest pause of its event loop in the 1.5 s after it is shown (while
// its text is laid out), and the program's peak memory so far (the cases run
// from the smallest file to the largest).
//
//   bench_rtf [repetitions]
#include "platform/text/RtfReader.h"
#include "viewer/windows/QuelmarU4.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

QByteArray toggles(int count)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    rtf.reserve(count * 10 + 16);
    for (int i = 0; i < count / 2; ++i)
        rtf += "\\b x\\b0 y";
    return rtf + '}';
}

// The bundled credits repeated to about `bytes`, one paragraph per copy.
QByteArray largeFile(qsizetype bytes)
{
    QFile file(QStringLiteral(QUELMAR_SOURCE_DIR "/data/Credits.rtf"));
    file.open(QIODevice::ReadOnly);
    QByteArray credits = file.readAll();
    const qsizetype start = credits.indexOf("{\\pard");
    const QByteArray body = credits.mid(start, credits.lastIndexOf('}') - start);
    QByteArray rtf = credits.left(start);
    while (rtf.size() < bytes)
        rtf += body;
    return rtf + '}';
}

void measure(const char* what, const QByteArray& rtf, int repetitions)
{
    QList<double> ms, cpu;
    qsizetype characters = 0;
    for (int i = 0; i < repetitions; ++i) {
        QTextDocument doc;
        doc.documentLayout();
        QElapsedTimer t;
        t.start();
        const double cpu0 = threadCpuMs();
        RtfReader::read(rtf, doc);
        ms << t.nsecsElapsed() / 1e6;
        cpu << threadCpuMs() - cpu0;
        characters = doc.characterCount();
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("  %-22s %8lld bytes %8lld chars  median %8.1f ms, processor %8.1f ms  (target < 200 ms)\n", what,
                qlonglong(rtf.size()), qlonglong(characters), ms[ms.size() / 2], cpu[cpu.size() / 2]);
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The longest time the event loop does not answer while it runs for `ms`.
double longestPauseMs(int ms)
{
    QElapsedTimer clock, sinceTick;
    clock.start();
    sinceTick.start();
    double longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    tick.start(5);
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return longest;
}

// The credits window made over a program folder holding `rtf` as its
// credits, then shown until its text box has been painted.
void measureWindow(const char* what, const QByteArray& rtf, int repetitions)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Credits.rtf")));
    file.open(QIODevice::WriteOnly);
    file.write(rtf);
    file.close();
    QList<double> made, shown, pauses;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer t;
        t.start();
        TQuelmarRTF window(folder.path() + u'/');
        made << t.nsecsElapsed() / 1e6;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::printf("  %s: the window was not shown\n", what);
        window.RichEdit1->viewport()->repaint();
        QCoreApplication::processEvents();
        shown << t.nsecsElapsed() / 1e6;
        pauses << longestPauseMs(1500);
    }
    std::sort(made.begin(), made.end());
    std::sort(shown.begin(), shown.end());
    std::sort(pauses.begin(), pauses.end());
    std::printf("  %-26s %9lld bytes: made in %7.1f ms, shown after %7.1f ms, longest pause %6.1f ms (median), "
                "peak memory %6.1f MB  (targets: 1000 ms, 200 MB)\n",
                what, qlonglong(rtf.size()), made[made.size() / 2], shown[shown.size() / 2], pauses[pauses.size() / 2],
                peakMegabytes());
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int repetitions = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    std::printf("RTF reading, median of %d\n", repetitions);
    measure("2,000 bold toggles", toggles(2000), repetitions);
    measure("20,000 bold toggles", toggles(20000), repetitions);
    measure("200,000 bold toggles", toggles(200000), repetitions);
    measure("4 MB of credits", largeFile(4 << 20), repetitions);
    std::printf("Credits window, median of %d\n", repetitions);
    QFile bundled(QStringLiteral(QUELMAR_SOURCE_DIR "/data/Credits.rtf"));
    bundled.open(QIODevice::ReadOnly);
    measureWindow("bundled credits", bundled.readAll(), repetitions);
    measureWindow("200,000 bold toggles", toggles(200000), repetitions);
    measureWindow("500,000 empty paragraphs", "{\\rtf1 " + QByteArray("\\par").repeated(500000) + '}', repetitions);
    measureWindow("500,000 short paragraphs", "{\\rtf1 " + QByteArray("x\\par ").repeated(500000) + '}', repetitions);
    measureWindow("4 MB of credits", largeFile(4 << 20), repetitions);
    measureWindow("4 MB of empty paragraphs", "{\\rtf1 " + QByteArray("\\par").repeated(1 << 20) + '}', repetitions);
    measureWindow("16 MB of credits", largeFile((16 << 20) - 8192), repetitions);
    measureWindow("16 MB of one word", "{\\rtf1 " + QByteArray((16 << 20) - 8, 'a') + '}', repetitions);
    return 0;
}
