// The desktop system: the timed wait, the documents folder, documents handed
// to the shell.
#include "common/ProgramFolder.h"
#include "platform/system/ShellOpen.h"
#include "platform/system/SpecialFolderPath.h"
#include "platform/system/WinUtil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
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
    void onlyDocumentsAreHandedOver_data();
    void onlyDocumentsAreHandedOver();
    void openerFailureIsReported();
};

void TstSystem::winUtilWaitsWhileEventsRun()
{
    TWinUtil util;
    // A fresh TWinUtil starts with an interval of 1000.
    QCOMPARE(util.Interval(), 1000);
    bool ranDuringWait = false;
    // This 1 ms timer can fire only if the event loop runs, so ranDuringWait proves that WaitFor
    // processes events and does not just sleep.
    QTimer::singleShot(1, [&] { ranDuringWait = true; });
    QElapsedTimer clock;
    clock.start();
    // WaitFor both waits and stores 30 as the new interval.
    util.WaitFor(30);
    QVERIFY(ranDuringWait);
    // The bound of 25 rather than 30 leaves room for timer granularity.
    QVERIFY(clock.elapsed() >= 25);
    QCOMPARE(util.Interval(), 30); // the interval stays changed
}

void TstSystem::documentsFolder()
{
    // CSIDL_PERSONAL must give the same folder as Qt's writable documents location.
    QCOMPARE(SpecialFolderPath(CSIDL_PERSONAL), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Id 0 yields an empty path.
    QVERIFY(SpecialFolderPath(0).isEmpty());
}

void TstSystem::shellOpenRefusesAMissingFile()
{
    // A missing page is reported, not handed over.
    ShellOpenHook = nullptr;
    // A fresh temporary directory is empty, so the requested page cannot exist.
    QTemporaryDir empty;
    QCOMPARE(ShellOpen(empty.filePath(QStringLiteral("Quelmar.html"))), ShellOpenResult::NotFound);
}

void TstSystem::onlyDocumentsAreHandedOver_data()
{
    QTest::addColumn<QString>("stored"); // the name as a data file stores it
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<int>("result");
    // The results are kept as ints because the data column is int; the test casts the enum when it
    // compares.
    const int started = int(ShellOpenResult::Started), refused = int(ShellOpenResult::NotADocument);
    const QByteArray page = "<html></html>";
    // Stored names use "\" separators; FullDataPath turns them into a path under the program
    // folder.
    QTest::newRow("page") << "Html\\a.html" << page << false << started;
    QTest::newRow("page, upper case") << "Html\\A.HTM" << page << false << started;
    QTest::newRow("pdf") << "a.pdf" << QByteArray("%PDF-1.4") << false << started;
    QTest::newRow("text") << "lisez.txt" << QByteArray("texte") << false << started;
    QTest::newRow("picture") << "Images\\p.jpg" << QByteArray("\xff\xd8") << false << started;
    QTest::newRow("picture of an older kind") << "p.pcx" << QByteArray("\x0a") << false << started;
    // Two ".." steps climb out of opt/quelmar/ into root/pages, so the file is outside the program
    // folder but still a page, and it is opened.
    QTest::newRow("outside the program folder") << "..\\..\\pages\\b.html" << page << false << started;
    // An executable bit on page content is not enough for a refusal.
    QTest::newRow("page, executable bit alone") << "c.html" << page << true << started;
    QTest::newRow("shell script") << "run.sh" << QByteArray("#!/bin/sh\n") << true << refused;
    QTest::newRow("desktop entry") << "a.desktop" << QByteArray("[Desktop Entry]\nExec=x\n") << false << refused;
    QTest::newRow("program without extension") << "prog" << QByteArray("\x7f" "ELF") << true << refused;
    // A program under a page's name is refused, so the check goes by content as well as by
    // extension.
    QTest::newRow("program named as a page") << "prog.html" << QByteArray("\x7f" "ELF\x02") << true << refused;
    QTest::newRow("script named as text") << "run.txt" << QByteArray("#!/bin/sh\nrm -rf ~\n") << true << refused;
    QTest::newRow("python") << "a.py" << QByteArray("print(1)") << false << refused;
    QTest::newRow("jar") << "a.jar" << QByteArray("PK") << false << refused;
    // Text content without an extension is still refused.
    QTest::newRow("no extension") << "LISEZMOI" << QByteArray("texte") << false << refused;
}

void TstSystem::onlyDocumentsAreHandedOver()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(int, result);
    // Each row gets its own temporary root, so files from earlier rows cannot interfere.
    QTemporaryDir root;
    const QString programFolder = root.filePath(QStringLiteral("opt/quelmar/")); // two levels below root
    QDir().mkpath(programFolder);
    // stored is resolved under programFolder.
    const QString path = FullDataPath(programFolder, stored);
    // This creates the folders the stored name implies, such as Html, Images or pages.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // The permission change runs after close, on the finished file.
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    // The row means nothing unless a regular file is really there.
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));

    QStringList handed;
    // The hook records the path and reports success, so nothing is actually launched.
    ShellOpenHook = [&](const QString& p) {
        handed << p;
        return true;
    };
    QCOMPARE(int(ShellOpen(path)), result);
    // A Started result hands over exactly one path; a refusal hands over none.
    QCOMPARE(handed.size(), result == int(ShellOpenResult::Started) ? 1 : 0);

    // A link with a page's name that leads to anything else is not followed.
    if (result == int(ShellOpenResult::NotADocument)) {
        // The link sits at root, outside the program folder, and its name ends in .html.
        const QString link = root.filePath(QStringLiteral("link.html"));
        QVERIFY(QFile::link(path, link));
        // The link is refused because of what it leads to, even though its name is a page's name.
        QCOMPARE(ShellOpen(link), ShellOpenResult::NotADocument);
    }
    // The hook is reset so that later tests reach the real opener.
    ShellOpenHook = nullptr;
}

void TstSystem::openerFailureIsReported()
{
    // The opener's exit status tells whether anything could open the page.
    QTemporaryDir dir;
    // An empty file with a page's name is enough here.
    const QString page = dir.filePath(QStringLiteral("Quelmar.html"));
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The current opener is saved here and restored at the end, so later tests use the standard
    // command.
    const QStringList standard = ShellOpenerCommand;
    for (const bool succeeds : {true, false}) {
        // With sh -c, the word after the script fills $0, so only the script's exit status, 0 or
        // 3, decides the outcome.
        ShellOpenerCommand = {QStringLiteral("sh"), QStringLiteral("-c"), succeeds ? "exit 0" : "exit 3", QStringLiteral("opener")};
        bool failed = false;
        // ShellOpen returns Started right away whatever the opener later does; a failure arrives
        // afterwards through the callback.
        QCOMPARE(ShellOpen(page, [&] { failed = true; }), ShellOpenResult::Started);
        // A passing "not failed" check would succeed at once, so the success case first waits 500
        // ms to give a wrong callback time to fire.
        QTest::qWait(succeeds ? 500 : 0);
        // QTRY_COMPARE keeps polling, letting the exit-3 opener finish and report.
        QTRY_COMPARE(failed, !succeeds);
    }
    ShellOpenerCommand = {QStringLiteral("/nonexistent/xdg-open")};
    // An opener that does not exist gives NoProgram directly, without any callback.
    QCOMPARE(ShellOpen(page), ShellOpenResult::NoProgram);
    ShellOpenerCommand = standard;
}

// No GUI is needed, so the test runs with a core application only.
QTEST_GUILESS_MAIN(TstSystem)
#include "tst_system.moc"
