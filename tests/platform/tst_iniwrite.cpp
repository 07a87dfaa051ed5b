// Writing data files when things go wrong around the program: another
// program writing the same file, a writer killed halfway, a file of another
// user, a file-size limit. The test starts copies of itself as those other
// programs (see childMain).
#include "platform/ini/AtomicWrite.h"
#include "platform/ini/FileWriteLock.h"
#include "platform/ini/IniFile.h"
#include "tests/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int RowsPerWriter = 500;

QString rowName(const QString& writer, int i) { return writer + u'-' + QString::number(i); }

// The roles a copy of the test plays, chosen by its first argument:
//   --add-rows FILE WRITER   adds RowsPerWriter sections, each written alone;
//   --hold-lock FILE         takes the file's lock, says "locked" and waits;
//   --write-limited FILE     writes 64 KB to the file under a 4 KB file-size
//                            limit and says what the write answered;
//   --write-as FILE UID      becomes that user (run as root) and writes the
//                            file, then says "written" or what refused it.
int childMain(int argc, char** argv)
{
    const QString role = QString::fromLocal8Bit(argv[1]);
    const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (role == u"--add-rows" && argc > 3) {
        const QString writer = QString::fromLocal8Bit(argv[3]);
        IniFile ini(file);
        for (int i = 0; i < RowsPerWriter; ++i)
            ini.update([&](IniDocument& doc) {
                doc.writeString(rowName(writer, i), QStringLiteral("evenement"), writer);
                doc.writeString(rowName(writer, i), QStringLiteral("rang"), QString::number(i));
            });
        return 0;
    }
    if (role == u"--hold-lock") {
        const FileWriteLock lock(file, 0);
        if (lock.result() != FileWriteLock::Result::Locked)
            return 2;
        std::puts("locked");
        std::fflush(stdout);
        ::sleep(60);
        return 0;
    }
    if (role == u"--write-limited") {
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        IniFile ini(file);
        try {
            ini.writeString(QStringLiteral("grand"), QStringLiteral("valeur"), QString(64 * 1024, u'x'));
        } catch (const IniWriteError& error) {
            std::fputs(error.what(), stdout);
            return 0;
        }
        return 1;
    }
    if (role == u"--write-as" && argc > 3) {
        const auto user = uid_t(QByteArray(argv[3]).toUInt());
        if (::setgid(gid_t(user)) != 0 || ::setuid(user) != 0)
            return 2;
        try {
            IniFile(file).writeString(QStringLiteral("Mars"), QStringLiteral("Echelle"), QStringLiteral("Mars.ini"));
        } catch (const IniWriteError& error) {
            std::fputs(error.what(), stdout);
            return 0;
        }
        std::fputs("written", stdout);
        return 0;
    }
    return 3;
}

bool isChildRole(const char* argument)
{
    for (const char* role : {"--add-rows", "--hold-lock", "--write-limited", "--write-as"})
        if (std::strcmp(argument, role) == 0)
            return true;
    return false;
}

} // namespace

class TstIniWrite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void twoWritersLoseNothing();
    void changesOfOtherProgramsAreKept_data();
    void changesOfOtherProgramsAreKept();
    void lockOfAnotherWriter();
    void leftoversOfAKilledWriterAreRemoved();
    void temporaryFileNames_data();
    void temporaryFileNames();
    void replacedFileKeepsModeOwnerAndLinks();
    void fileSizeLimitIsAWriteError();
    void refusedWritesLeaveNothingRunning();
    void onlyWhatTheUserMayWriteIsWritten();
    void onlyTheDataSetsFilesHaveALock();
    void temporaryFileOfAWriterAtWorkIsKept();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Starts a copy of this test in a role of childMain.
    static void startChild(QProcess& process, const QStringList& arguments);
    // The names in the folder, hidden ones included.
    QStringList folderEntries() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstIniWrite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstIniWrite::startChild(QProcess& process, const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(process.waitForStarted());
}

QStringList TstIniWrite::folderEntries() const
{
    return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                         QDir::Name);
}

void TstIniWrite::twoWritersLoseNothing()
{
    // Two programs adding rows to one file as fast as they can: every row of
    // both is in the file at the end.
    const QString file = path(QStringLiteral("Evenement.ini"));
    writeFile(file, "[-4569]\r\nevenement=Formation de la Terre\r\n");
    QProcess first, second;
    startChild(first, {QStringLiteral("--add-rows"), file, QStringLiteral("A")});
    startChild(second, {QStringLiteral("--add-rows"), file, QStringLiteral("B")});
    for (QProcess* writer : {&first, &second}) {
        QVERIFY(writer->waitForFinished(120000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }

    const IniFile ini(file);
    QCOMPARE(ini.sectionNames().size(), 1 + 2 * RowsPerWriter);
    for (const QString& writer : {QStringLiteral("A"), QStringLiteral("B")})
        for (int i = 0; i < RowsPerWriter; ++i) {
            QCOMPARE(ini.readString(rowName(writer, i), QStringLiteral("evenement")), writer);
            QCOMPARE(ini.readString(rowName(writer, i), QStringLiteral("rang")), QString::number(i));
        }
    QCOMPARE(ini.readString(QStringLiteral("-4569"), QStringLiteral("evenement")), QStringLiteral("Formation de la Terre"));
    QCOMPARE(folderEntries(), (QStringList{QStringLiteral(".Evenement.ini.quelmar-lock"), QStringLiteral("Evenement.ini")}));
}

void TstIniWrite::changesOfOtherProgramsAreKept_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("rewritten in place, same size") << QStringLiteral("in place");
    QTest::newRow("replaced by another file") << QStringLiteral("replaced");
    QTest::newRow("removed") << QStringLiteral("removed");
}

void TstIniWrite::changesOfOtherProgramsAreKept()
{
    // Another program, which takes no lock, changes the file right after a
    // write of ours, within the same tick of the clock: the next change
    // starts from its content, not from the one in hand.
    QFETCH(QString, how);
    const QString file = path(QStringLiteral("Donnees.ini"));
    IniFile ini(file);
    ini.writeString(QStringLiteral("Terre"), QStringLiteral("Echelle"), QStringLiteral("A.ini"));
    QByteArray other = readFile(file);
    other.replace("A.ini", "B.ini");
    if (how == u"in place") {
        QFile inPlace(file);
        QVERIFY(inPlace.open(QIODevice::ReadWrite));
        QCOMPARE(inPlace.write(other), other.size());
    } else if (how == u"replaced") {
        writeFile(path(QStringLiteral("autre")), other);
        QVERIFY(::rename(QFile::encodeName(path(QStringLiteral("autre"))).constData(), QFile::encodeName(file).constData()) == 0);
    } else {
        QVERIFY(QFile::remove(file));
        other.clear();
    }
    ini.writeString(QStringLiteral("Mars"), QStringLiteral("Echelle"), QStringLiteral("M.ini"));
    QCOMPARE(readFile(file), other + "[Mars]\r\nEchelle=M.ini\r\n");
}

void TstIniWrite::lockOfAnotherWriter()
{
    const QString file = path(QStringLiteral("Donnees.ini"));
    const QByteArray content("[Terre]\r\nEchelle=Echelle.ini\r\n");
    writeFile(file, content);
    IniFile ini(file);

    // While another program writes the file, a change waits, then gives up
    // with a message that says why; the file is left as it was.
    QProcess holder;
    startChild(holder, {QStringLiteral("--hold-lock"), file});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAll(), QByteArray("locked\n"));
    try {
        ini.writeString(QStringLiteral("Mars"), QStringLiteral("Echelle"), QStringLiteral("Mars.ini"));
        QFAIL("written while another program held the lock");
    } catch (const IniBusyError& error) {
        QCOMPARE(error.message(), QStringLiteral("Impossible d'écrire dans %1 : un autre programme est en train de "
                                                 "l'écrire.\nRéessayez dans un instant.")
                                      .arg(file));
    }
    QCOMPARE(readFile(file), content);

    // A writer that was killed holds nothing: the next change goes through.
    holder.kill();
    QVERIFY(holder.waitForFinished());
    ini.writeString(QStringLiteral("Mars"), QStringLiteral("Echelle"), QStringLiteral("Mars.ini"));
    QCOMPARE(ini.readString(QStringLiteral("Mars"), QStringLiteral("Echelle")), QStringLiteral("Mars.ini"));

    // A change that fails halfway releases the lock too.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ini.update([](IniDocument&) { throw std::runtime_error("refusé"); }));
    QCOMPARE(FileWriteLock(file, 0).result(), FileWriteLock::Result::Locked);

    // Something else than a plain file in place of the lock is never waited on.
    const QString other = path(QStringLiteral("Autre.ini"));
    QVERIFY(::mkfifo(QFile::encodeName(FileWriteLock::lockFileName(other)).constData(), 0644) == 0);
    QVERIFY_THROWS_EXCEPTION(IniWriteError, IniFile(other).writeString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")));
    QVERIFY(!QFile::exists(other));
}

void TstIniWrite::leftoversOfAKilledWriterAreRemoved()
{
    // A writer killed between making its temporary file and renaming it
    // leaves a complete copy: the next write of that file removes it, and
    // nothing that only resembles one.
    const QString file = path(QStringLiteral("Echelle.ini"));
    writeFile(file, "[-541]\r\neon=Phanerozoique\r\n");
    const QStringList leftovers{QStringLiteral(".Echelle.ini.quelmar-tmp-Ab12Cd34"),
                                QStringLiteral(".Echelle.ini.quelmar-tmp-zzzzzzzz")};
    const QStringList kept{QStringLiteral(".Echelle.ini.quelmar-tmp-Ab12"), QStringLiteral(".Evenement.ini.quelmar-tmp-Ab12Cd34"),
                           QStringLiteral("Echelle.ini.Ab12Cd"), QStringLiteral("Echelle.ini.bak")};
    for (const QString& name : leftovers + kept)
        writeFile(path(name), "[-541]\r\n");
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral(".Echelle.ini.quelmar-tmp-Folder12")));

    IniFile(file).writeString(QStringLiteral("-541"), QStringLiteral("ere"), QStringLiteral("Paleozoique"));
    QStringList expected = kept;
    expected << QStringLiteral(".Echelle.ini.quelmar-lock") << QStringLiteral(".Echelle.ini.quelmar-tmp-Folder12")
             << QStringLiteral("Echelle.ini");
    expected.sort();
    QCOMPARE(folderEntries(), expected);
    QCOMPARE(readFile(file), QByteArray("[-541]\r\neon=Phanerozoique\r\nere=Paleozoique\r\n"));
}

void TstIniWrite::temporaryFileNames_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("temporary");
    QTest::newRow("eight letters and digits") << QStringLiteral(".Echelle.ini.quelmar-tmp-aZ09bY18") << true;
    QTest::newRow("seven") << QStringLiteral(".Echelle.ini.quelmar-tmp-aZ09bY1") << false;
    QTest::newRow("nine") << QStringLiteral(".Echelle.ini.quelmar-tmp-aZ09bY189") << false;
    QTest::newRow("other sign") << QStringLiteral(".Echelle.ini.quelmar-tmp-aZ09bY1.") << false;
    QTest::newRow("accented letter") << QStringLiteral(".Echelle.ini.quelmar-tmp-aZ09bY1é") << false;
    QTest::newRow("letter case of the name") << QStringLiteral(".echelle.ini.quelmar-tmp-aZ09bY18") << false;
    QTest::newRow("not hidden") << QStringLiteral("Echelle.ini.quelmar-tmp-aZ09bY18") << false;
    QTest::newRow("the file itself") << QStringLiteral("Echelle.ini") << false;
    QTest::newRow("its lock") << QStringLiteral(".Echelle.ini.quelmar-lock") << false;
}

void TstIniWrite::temporaryFileNames()
{
    QFETCH(QString, entry);
    QFETCH(bool, temporary);
    QCOMPARE(IsTemporaryFileOf(entry, QStringLiteral("/data/Echelle.ini")), temporary);
}

void TstIniWrite::replacedFileKeepsModeOwnerAndLinks()
{
    const QString file = path(QStringLiteral("Perso.cal"));
    writeFile(file, "[-1]\r\nevenement=a\r\n");
    const QByteArray name = QFile::encodeName(file);
    QVERIFY(::chmod(name.constData(), 0640) == 0);
    // A file of another user, written by root, stays that user's.
    const bool root = ::geteuid() == 0;
    if (root)
        QVERIFY(::chown(name.constData(), 65534, 65534) == 0);

    IniFile(file).writeString(QStringLiteral("-2"), QStringLiteral("evenement"), QStringLiteral("b"));
    struct stat st {};
    QVERIFY(::stat(name.constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    if (root) {
        QCOMPARE(st.st_uid, uid_t(65534));
        QCOMPARE(st.st_gid, gid_t(65534));
    }

    // Through a link, the file it names is replaced and the link stays.
    const QString link = path(QStringLiteral("Lien.cal"));
    QVERIFY(QFile::link(file, link));
    IniFile(link).writeString(QStringLiteral("-3"), QStringLiteral("evenement"), QStringLiteral("c"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(IniFile(file).readString(QStringLiteral("-3"), QStringLiteral("evenement")), QStringLiteral("c"));
    QVERIFY(::stat(name.constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));

    // A new file gets the mode of any new file.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    IniFile(path(QStringLiteral("Nouveau.cal"))).writeString(QStringLiteral("-4"), QStringLiteral("evenement"), QStringLiteral("d"));
    QVERIFY(::stat(QFile::encodeName(path(QStringLiteral("Nouveau.cal"))).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0666 & ~mask));
}

void TstIniWrite::fileSizeLimitIsAWriteError()
{
    // Under a file-size limit the write fails with the usual message; the
    // program goes on and the file stays as it was.
    const QString file = path(QStringLiteral("Echelle.ini"));
    const QByteArray content("[-541]\r\neon=Phanerozoique\r\n");
    writeFile(file, content);
    QProcess writer;
    startChild(writer, {QStringLiteral("--write-limited"), file});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(writer.readAllStandardOutput()), QStringLiteral("Impossible d'écrire dans ") + file);
    QCOMPARE(readFile(file), content);
    QCOMPARE(folderEntries(), (QStringList{QStringLiteral(".Echelle.ini.quelmar-lock"), QStringLiteral("Echelle.ini")}));
}

namespace {

qsizetype entriesOf(const char* folder)
{
    return QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

} // namespace

void TstIniWrite::refusedWritesLeaveNothingRunning()
{
    // Writes refused while another program holds the lock: once refused,
    // no thread still waits for the lock and no descriptor stays open.
    const QString file = path(QStringLiteral("Evenement.ini"));
    writeFile(file, "[-66]\r\nevenement=Crise\r\n");
    QProcess holder;
    startChild(holder, {QStringLiteral("--hold-lock"), file});
    QVERIFY(holder.waitForReadyRead(10000));
    const qsizetype threads = entriesOf("/proc/self/task"), descriptors = entriesOf("/proc/self/fd");
    for (int i = 0; i < 10; ++i)
        QCOMPARE(FileWriteLock(file, 20).result(), FileWriteLock::Result::Busy);
    QVERIFY_THROWS_EXCEPTION(IniBusyError, IniFile(file).writeString(QStringLiteral("-1"), QStringLiteral("evenement"), QStringLiteral("x")));
    QCOMPARE(entriesOf("/proc/self/task"), threads);
    QCOMPARE(entriesOf("/proc/self/fd"), descriptors);
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QCOMPARE(FileWriteLock(file, 0).result(), FileWriteLock::Result::Locked);
}

void TstIniWrite::onlyWhatTheUserMayWriteIsWritten()
{
    // A file of root's, 0644, in a folder of the user's own: the user may
    // not write it, so it is not replaced by a file of the user's.
    if (::geteuid() != 0)
        QSKIP("needs root to act as another user");
    constexpr uid_t User = 65534;
    const QByteArray folder = QFile::encodeName(m_dir->path());
    QVERIFY(::chmod(folder.constData(), 0755) == 0 && ::chown(folder.constData(), User, User) == 0);
    const QString theirs = path(QStringLiteral("Donnees.ini"));
    const QByteArray content("[Terre]\r\nEchelle=Echelle.ini\r\n");
    writeFile(theirs, content);
    QVERIFY(::chmod(QFile::encodeName(theirs).constData(), 0644) == 0);
    const QString own = path(QStringLiteral("Perso.ini"));
    writeFile(own, content);
    QVERIFY(::chown(QFile::encodeName(own).constData(), User, User) == 0);

    const auto writeAs = [this](const QString& file) {
        QProcess writer;
        startChild(writer, {QStringLiteral("--write-as"), file, QString::number(User)});
        writer.waitForFinished(30000);
        return writer.exitCode() == 0 ? QString::fromUtf8(writer.readAllStandardOutput()) : QStringLiteral("failed");
    };
    QCOMPARE(writeAs(theirs), QStringLiteral("Impossible d'écrire dans ") + theirs);
    QCOMPARE(readFile(theirs), content);
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(theirs).constData(), &st) == 0);
    QCOMPARE(st.st_uid, uid_t(0));
    QCOMPARE(writeAs(own), QStringLiteral("written"));

    // Root may write the user's file, but not one marked read-only.
    QVERIFY(::chmod(QFile::encodeName(own).constData(), 0444) == 0);
    QVERIFY_THROWS_EXCEPTION(IniWriteError, IniFile(own).writeString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")));
}

void TstIniWrite::onlyTheDataSetsFilesHaveALock()
{
    // The user's own documents leave nothing beside them; the data set's
    // files, which two programs write, keep their lock file.
    IniFile cal(path(QStringLiteral("Perso.cal")), IniFileKind::Document);
    cal.writeString(QStringLiteral("-66"), QStringLiteral("Evenement"), QStringLiteral("Crise"));
    cal.replace(IniDocument::fromBytes("[-1]\r\nEvenement=Hier\r\n"));
    IniFile(path(QStringLiteral("Classe.cfg")), IniFileKind::Document)
        .update([](IniDocument& doc) { doc.writeString(QStringLiteral("Interface"), QStringLiteral("Frise"), QStringLiteral("0")); });
    QCOMPARE(folderEntries(), (QStringList{QStringLiteral("Classe.cfg"), QStringLiteral("Perso.cal")}));
    IniFile(path(QStringLiteral("Evenement.ini"))).writeString(QStringLiteral("-66"), QStringLiteral("Evenement"), QStringLiteral("Crise"));
    QCOMPARE(folderEntries(), (QStringList{QStringLiteral(".Evenement.ini.quelmar-lock"), QStringLiteral("Classe.cfg"),
                                           QStringLiteral("Evenement.ini"), QStringLiteral("Perso.cal")}));
}

void TstIniWrite::temporaryFileOfAWriterAtWorkIsKept()
{
    // A writer holds its temporary file locked: without a lock file beside a
    // document, that is what tells its file from a leftover.
    const QString file = path(QStringLiteral("Perso.cal"));
    const QString atWork = path(QStringLiteral(".Perso.cal.quelmar-tmp-AtWork12"));
    const QString leftover = path(QStringLiteral(".Perso.cal.quelmar-tmp-Killed12"));
    writeFile(atWork, "[-1]\r\n");
    writeFile(leftover, "[-1]\r\n");
    QFile held(atWork);
    QVERIFY(held.open(QIODevice::ReadOnly));
    QVERIFY(::flock(held.handle(), LOCK_EX | LOCK_NB) == 0);
    IniFile cal(file, IniFileKind::Document);
    cal.writeString(QStringLiteral("-66"), QStringLiteral("Evenement"), QStringLiteral("Crise"));
    QCOMPARE(folderEntries(), (QStringList{QStringLiteral(".Perso.cal.quelmar-tmp-AtWork12"), QStringLiteral("Perso.cal")}));
    held.close();
    cal.writeString(QStringLiteral("-65"), QStringLiteral("Evenement"), QStringLiteral("Crise"));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("Perso.cal")});
}

int main(int argc, char** argv)
{
    if (argc > 1 && isChildRole(argv[1]))
        return childMain(argc, argv);
    QCoreApplication app(argc, argv);
    TstIniWrite test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_iniwrite.moc"
