// Reading the credits' RTF: time against the number of formatting changes in
// one paragraph and against the file's size. Each document has a layout
// attached, as the credits window's text box has. The processor time of the
// reading is printed beside the elapsed time: on a shared machine it is the
// steadier figure.
//
//   bench_rtf [repetitions]
#include "platform/text/RtfReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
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

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int repetitions = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    std::printf("RTF reading, median of %d\n", repetitions);
    measure("2,000 bold toggles", toggles(2000), repetitions);
    measure("20,000 bold toggles", toggles(20000), repetitions);
    measure("200,000 bold toggles", toggles(200000), repetitions);
    measure("4 MB of credits", largeFile(4 << 20), repetitions);
    return 0;
}
