// Reading the credits' RTF: time against the number of formatting changes in
// one paragraph and against the file's size. Each document has a layout
// attached, as the credits window's text box has. The processor time of the
// reading is printed beside the elapsed time: on a shared machine it is the
// steadier figure. Then the credits window itself with the same files: the
// time to make it (it reads the file) and to show it with its text laid out.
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
#include <algorithm>
#include <cstdio>
#include <ctime>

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

// The credits window made over a program folder holding `rtf` as its
// credits, then shown until its text box has been painted.
void measureWindow(const char* what, const QByteArray& rtf, int repetitions)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Credits.rtf")));
    file.open(QIODevice::WriteOnly);
    file.write(rtf);
    file.close();
    QList<double> made, shown;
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
    }
    std::sort(made.begin(), made.end());
    std::sort(shown.begin(), shown.end());
    std::printf("  %-22s made in %8.1f ms, shown after %8.1f ms (median)\n", what, made[made.size() / 2],
                shown[shown.size() / 2]);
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
    measureWindow("4 MB of credits", largeFile(4 << 20), repetitions);
    return 0;
}
