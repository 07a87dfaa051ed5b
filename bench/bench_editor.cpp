// Tessaron on large event files: the time to open a file of 10,000 and of
// 100,000 sections (read, sort by date, fill the grid) and the time to write
// one row back to it (one update of the whole file under its lock: read it
// again, change the row, write and flush a new file, flush the folder).
//
//   bench_editor [samples]
#include "editor/EditU1.h"
#include "editor/EditorGrid.h"
#include "editor/GridCells.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <random>
#include <cstdio>
#include <ctime>

namespace {

// An event file in no particular date order, as data sets grow.
void writeEventFile(const QString& path, int sections)
{
    QList<int> order(sections);
    for (int i = 0; i < sections; ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), QRandomGenerator(1));
    QByteArray text;
    for (int i = 0; i < sections; ++i) {
        const double date = -4569.0 + order[i] * (4569.0 / sections);
        text += "[" + QByteArray::number(date, 'f', 4).replace('.', ',') + "]\r\n";
        text += "evenement=Evenement numero " + QByteArray::number(i) + " de la serie de mesure\r\n";
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

// Processor time of the program, which other programs on a busy machine
// inflate far less than the time on the clock.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void print(const char* what, QList<double> ms, QList<double> cpu, const char* target)
{
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%s, %lld samples\n  min %.1f ms  median %.1f ms  max %.1f ms  (target %s); processor: median %.1f ms\n",
                what, static_cast<long long>(ms.size()), ms.first(), ms[ms.size() / 2], ms.last(), target,
                cpu[cpu.size() / 2]);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int samples = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;

    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    TForm1 window(folder);
    window.show();
    QCoreApplication::processEvents();

    for (const int sections : {10000, 100000}) {
        const QString name = QStringLiteral("Grand%1.ini").arg(sections);
        writeEventFile(folder + name, sections);
        QList<double> open, openCpu;
        QList<double> write, writeCpu;
        QList<double> settledWrite, settledWriteCpu;
        for (int i = 0; i < samples; ++i) {
            QElapsedTimer timer;
            double cpu = cpuMs();
            timer.start();
            window.OpenEventFile(name);
            open << timer.nsecsElapsed() / 1e6;
            openCpu << cpuMs() - cpu;
            const int rows = window.StringGrid1->cells()->rowCount();
            if (i == 0)
                std::printf("rows shown: %d of %d sections\n", rows, sections);

            // A changed event text in the middle of the date order.
            const int row = rows / 2;
            window.StringGrid1->setCurrentIndex(window.StringGrid1->cells()->index(row, 1));
            window.StringGrid1->cells()->setCell(1, row, QStringLiteral("Texte change %1").arg(i));
            cpu = cpuMs();
            timer.start();
            window.SaveRow(row);
            write << timer.nsecsElapsed() / 1e6;
            writeCpu << cpuMs() - cpu;

            // As the user writes rows: seconds apart, once the file's times
            // prove it is still the one in hand (else its bytes are compared).
            if (sections == 100000) {
                QThread::msleep(2100);
                window.StringGrid1->cells()->setCell(1, row, QStringLiteral("Texte relu %1").arg(i));
                cpu = cpuMs();
                timer.start();
                window.SaveRow(row);
                settledWrite << timer.nsecsElapsed() / 1e6;
                settledWriteCpu << cpuMs() - cpu;
            }
        }
        print(qPrintable(QStringLiteral("open a %1-section event file").arg(sections)), open, openCpu, "< 1000 ms");
        print("write one row back to it, right after the previous write", write, writeCpu, "< 50 ms");
        if (!settledWrite.isEmpty())
            print("write one row back to it, 2 s after the previous write", settledWrite, settledWriteCpu, "< 50 ms");
    }
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("load average: %s", load.readAll().constData());
    window.RowModified = false;
    return 0;
}
