// The desktop system: the timed wait, the documents folder, documents handed
// to the shell.
#include "platform/system/ShellOpen.h"
#include "platform/system/SpecialFolderPath.h"
#include "platform/system/WinUtil.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TstSystem : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void winUtilWaitsWhileEventsRun();
    void documentsFolder();
    void shellOpenRefusesAMissingFile();
};

void TstSystem::winUtilWaitsWhileEventsRun()
{
    TWinUtil util;
    QCOMPARE(util.Interval(), 1000);
    bool ranDuringWait = false;
    QTimer::singleShot(1, [&] { ranDuringWait = true; });
    QElapsedTimer clock;
    clock.start();
    util.WaitFor(30);
    QVERIFY(ranDuringWait);
    QVERIFY(clock.elapsed() >= 25);
    QCOMPARE(util.Interval(), 30); // the interval stays changed
}

void TstSystem::documentsFolder()
{
    QCOMPARE(SpecialFolderPath(CSIDL_PERSONAL), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(SpecialFolderPath(0).isEmpty());
}

void TstSystem::shellOpenRefusesAMissingFile()
{
    // A missing page is reported, not handed over.
    ShellOpenHook = nullptr;
    QTemporaryDir empty;
    QVERIFY(!ShellOpen(empty.filePath(QStringLiteral("Quelmar.html"))));
}

QTEST_GUILESS_MAIN(TstSystem)
#include "tst_system.moc"
