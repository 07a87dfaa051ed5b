// The programs as a user gets them: the tree an installation makes, the
// Debian package, --help and --version, and an ordinary user of an
// installation whose program folder is read-only.
#include "common/ProgramInfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The build tree that cmake --install reads from, and where CPackConfig.cmake and
// bin/Installation.ini are looked for. The macro must expand to a string literal, since
// QStringLiteral takes only literals.
const QString BuildDir = QStringLiteral(QUELMAR_BUILD_DIR);
// The source tree. Its data/ folder and LICENSE are the reference that the installed copies are
// compared against, byte for byte.
const QString SourceDir = QStringLiteral(QUELMAR_SOURCE_DIR);

// The outcome of one child process. code stays -1 when the program could not start, did not end
// within the timeout, or crashed, so every check of code == 0 fails in each of those cases.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Runs a program to its end; `environment` replaces the test's own when
// given.
Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {},
        int timeoutMs = 120000)
{
    // A QProcess with default settings keeps standard output and standard error in separate
    // channels, so out and err can be read apart once it ends.
    QProcess process;
    // A default QProcessEnvironment is empty. Callers that pass {} therefore keep the test's own
    // environment, while withoutDisplay() or a built environment replace it as a whole.
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // waitForStarted fails at once when the program is missing; waitForFinished fails at the
    // timeout. In both cases the child is killed and reaped before returning, so none outlives the
    // call, and err carries a message in place of the program's output.
    if (!process.waitForStarted() || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = program + QStringLiteral(" did not run to its end");
        return result;
    }
    // exitCode is only meaningful for a normal exit, so a crash is mapped to -1, the same as a run
    // that did not end.
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The output is read only after the process has ended, when all of it is still buffered in the
    // QProcess. It is decoded as UTF-8 so that the French texts with accents compare equal.
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Gives an empty array for a missing file as well as for an empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below `root` with its size and time, to see that nothing was
// written there.
QStringList treeState(const QString& root)
{
    QStringList state;
    // Takes hidden entries and directories as well as files, through every level, so a newly
    // created folder also changes the snapshot.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Records path, size and modification time in milliseconds, so a file rewritten with the
        // same size still differs by its time field.
        state << info.filePath() + u' ' + QString::number(info.size()) + u' '
                + QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order, so the list is sorted. Two snapshots are equal only when the
    // same entries exist with the same sizes and times.
    state.sort();
    return state;
}

// The files of the bundled data set, relative to data/.
QStringList bundledDataFiles()
{
    QStringList files;
    const QDir data(SourceDir + QStringLiteral("/data"));
    // Files only, through every subfolder. The names come out relative to data/, e.g.
    // "en/Images/cambrien_bio.png", which installedTree appends directly to programFolder().
    QDirIterator it(data.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = data.relativeFilePath(it.next());
        // The CMakeLists.txt in data/ describes the build and is not part of the data set;
        // installedTree checks that it was not installed.
        if (name != QStringLiteral("CMakeLists.txt"))
            files << name;
    }
    return files;
}

// A started program, stopped at the latest when the test leaves it.
class Program : public QProcess {
public:
    // The destructor stops the child, so a QVERIFY that leaves a test early still ends the program
    // instead of leaving its window open.
    ~Program() override { stop(); }
    // Stops it (it is not asked to close); what it wrote on its error output.
    QString stop()
    {
        // On Unix terminate sends SIGTERM; a program still running after 10 s is killed. Standard
        // error is read after the stop, so it holds everything the program wrote while it ran.
        if (state() != NotRunning) {
            terminate();
            if (!waitForFinished(10000)) {
                kill();
                waitForFinished();
            }
        }
        return QString::fromUtf8(readAllStandardError());
    }
};

// An environment with no display at all.
QProcessEnvironment withoutDisplay()
{
    // Starts from the test's full environment and drops only the display variables. --help and
    // --version then succeed only when the programs answer without opening a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// Regular expressions for xdotool search --name, anchored at the start of the window title.
const QString ViewerWindow = QStringLiteral("^Quelmar v beta");
const QString EditorWindow = QStringLiteral("^Editeur Quelmar");

} // namespace

// initTestCase installs the build once into a temporary prefix, and every test reads that one
// installation. QtTest runs the slots in their declared order, so the test that makes the program
// folder read-only comes last, and cleanupTestCase restores write access so the temporary folder
// can be removed.
class TstInstall : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void installedTree();
    void menuEntriesAndDescription();
    void calFilesAreQuelmars();
    void icons();
    void helpAndVersion_data();
    void helpAndVersion();
    void package();
    void ordinaryUserOfAReadOnlyInstallation();

private:
    // The programs and the data set share lib/quelmar. The trailing slash lets file names be
    // appended directly.
    QString programFolder() const { return m_prefix + QStringLiteral("/lib/quelmar/"); }
    // No separator is added before name; callers pass paths such as "doc/quelmar/LICENSE".
    QString share(const QString& name) const { return m_prefix + QStringLiteral("/share/") + name; }

    // Owns the whole installation; it is removed when the test object is destroyed, which happens
    // after cleanupTestCase.
    QTemporaryDir m_dir;
    // Set in initTestCase and empty before it, so every path built from it is valid only after the
    // installation.
    QString m_prefix;
};

void TstInstall::initTestCase()
{
    // When initTestCase fails, QtTest runs none of the tests.
    QVERIFY(m_dir.isValid());
    // Other users find their way to the installation.
    QVERIFY(QFile(m_dir.path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    // The prefix is a usr subfolder, so the installed tree mirrors /usr as the package lays it
    // out.
    m_prefix = m_dir.path() + QStringLiteral("/usr");
    // --prefix overrides the install prefix at install time, without configuring the build again.
    const Run install = run(QStringLiteral(QUELMAR_CMAKE), {QStringLiteral("--install"), BuildDir, QStringLiteral("--prefix"), m_prefix});
    // On failure, cmake's own output becomes the message.
    QVERIFY2(install.code == 0, qPrintable(install.out + install.err));
}

void TstInstall::installedTree()
{
    for (const QString program : {"Quelmar", "Tessaron"}) {
        const QFileInfo file(programFolder() + program);
        QVERIFY2(file.isFile() && file.isExecutable(), qPrintable(file.filePath()));
        // The commands are links that work under any prefix.
        const QString command = m_prefix + QStringLiteral("/bin/") + program.toLower();
        // readlink does not add a terminating NUL. The zero-filled buffer and the one byte held
        // back make sure the text ends; a target longer than 255 bytes would be cut.
        char target[256] = {};
        QVERIFY(::readlink(QFile::encodeName(command).constData(), target, sizeof target - 1) > 0);
        // The target must be relative ("../lib/quelmar/Quelmar"), so the link resolves under any
        // prefix, both the temporary one here and the unpacked package root.
        QCOMPARE(QString::fromLocal8Bit(target), QStringLiteral("../lib/quelmar/") + program);
        // canonicalFilePath follows the link, so this checks that it reaches the installed program
        // and does not only carry the right text.
        QCOMPARE(QFileInfo(command).canonicalFilePath(), file.canonicalFilePath());
    }
    // The whole data set, as it is in the sources, beside the programs.
    const QStringList data = bundledDataFiles();
    // A sample of files that must exist in the source data set, so a source tree that lacks them
    // fails instead of comparing nothing.
    for (const QString name : {"Donnees.ini", "Credits.rtf", "Plaques.ini", "Plaques/Global_coastlines_2019_v1_low_res.shp",
                               "Plaques/LICENCE-CC-BY-SA-4.0.txt", "en/Donnees.ini", "en/Echelle.ini", "en/Credits.rtf",
                               "en/Quelmar.html", "en/Images/cambrien_bio.png", "en/Html/cambrien.html", "en/Echelle_geol.dat",
                               "Plaques/Merdith2021/shapes_coastlines_Merdith_et_al_v2.gpmlz", "Plaques/Merdith2021/LICENCE-CC-BY-4.0.txt"})
        QVERIFY2(data.contains(name), qPrintable(name));
    // Each source file is compared with its installed copy. A missing installed file reads as
    // empty and then differs, unless the source file is empty too.
    for (const QString& name : data)
        QVERIFY2(readFile(programFolder() + name) == readFile(SourceDir + QStringLiteral("/data/") + name), qPrintable(name));
    QVERIFY(!QFileInfo::exists(programFolder() + QStringLiteral("CMakeLists.txt")));
    // The installation's settings go with it when the build wrote them.
    const QString settings = BuildDir + QStringLiteral("/bin/Installation.ini");
    // Installation.ini is installed exactly when the build wrote it into bin/.
    QCOMPARE(QFileInfo::exists(programFolder() + QStringLiteral("Installation.ini")), QFileInfo::exists(settings));

    QCOMPARE(readFile(share(QStringLiteral("doc/quelmar/LICENSE"))), readFile(SourceDir + QStringLiteral("/LICENSE")));
    // Checks for the GPL version 3 heading with its exact spacing.
    QVERIFY(readFile(share(QStringLiteral("doc/quelmar/LICENSE"))).contains("GNU GENERAL PUBLIC LICENSE\n                       Version 3"));
    QVERIFY(readFile(share(QStringLiteral("doc/quelmar/copyright"))).contains("License: GPL-3.0-or-later"));
    // The credits, in either language, name every library and data source
    // with its licence.
    for (const QString credits : {"Credits.rtf", "en/Credits.rtf"}) {
        // RTF is compared as raw bytes; every name searched for is plain ASCII, so no encoding is
        // involved.
        const QByteArray text = readFile(programFolder() + credits);
        for (const char* named : {"Qt 6", "libjpeg-turbo", "zlib", "giflib", "shapelib", "ImageMagick", "libsodium", "libimagequant",
                                  "GNU GPL", "CC BY 4.0", "CC BY-SA 4.0", "doi:10.1029/2018TC005462",
                                  "doi:10.1016/j.earscirev.2020.103477"})
            QVERIFY2(text.contains(named), qPrintable(credits + u": " + QLatin1String(named)));
    }
}

void TstInstall::menuEntriesAndDescription()
{
    const QString viewer = share(QStringLiteral("applications/fr.quelmar.Quelmar.desktop"));
    const QString editor = share(QStringLiteral("applications/fr.quelmar.Tessaron.desktop"));
    // desktop-file-validate exits non-zero on errors. Its output is also searched for the word
    // "error".
    const Run desktop = run(QStringLiteral("desktop-file-validate"), {viewer, editor});
    QVERIFY2(desktop.code == 0 && !desktop.out.contains(QStringLiteral("error")), qPrintable(desktop.out + desktop.err));
    const QString viewerEntry = QString::fromUtf8(readFile(viewer));
    // %f passes a single file to the viewer. The MimeType line ties the entry to the .cal type
    // registered by calFilesAreQuelmars.
    QVERIFY(viewerEntry.contains(QStringLiteral("\nExec=quelmar %f\n")));
    QVERIFY(viewerEntry.contains(QStringLiteral("\nMimeType=application/x-quelmar-cal;\n")));
    // English for every desktop but a French one, which keeps its French texts.
    QVERIFY(viewerEntry.contains(QStringLiteral("\nGenericName=History of the Earth\n")));
    QVERIFY(viewerEntry.contains(QStringLiteral("\nGenericName[fr]=Histoire de la Terre\n")));
    // Both menu entries must carry each of the three keys both plain and with [fr].
    for (const QString& entry : {viewerEntry, QString::fromUtf8(readFile(editor))}) {
        QVERIFY(entry.contains(QStringLiteral("\nCategories=Education;Science;")));
        QVERIFY(entry.contains(QStringLiteral("\nName=")));
        for (const QString key : {"GenericName", "Comment", "Keywords"})
            QVERIFY2(entry.contains(u'\n' + key + u'=') && entry.contains(u'\n' + key + u"[fr]="), qPrintable(key));
    }

    const QString metainfo = share(QStringLiteral("metainfo/fr.quelmar.Quelmar.metainfo.xml"));
    // --no-net keeps the validation offline, so it does not depend on the network.
    const Run appstream = run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    QVERIFY2(appstream.code == 0, qPrintable(appstream.out + appstream.err));
    const QString description = QString::fromUtf8(readFile(metainfo));
    QVERIFY(description.contains(QStringLiteral("<project_license>GPL-3.0-or-later</project_license>")));
    // The release entry must match ProgramVersion(), which keeps the description and the programs
    // in step.
    QVERIFY(description.contains(QStringLiteral("<release version=\"%1\"").arg(ProgramVersion())));
    // Three screenshots, each caption given once plain and once in French.
    QCOMPARE(description.count(QStringLiteral("<caption>")), 3);
    QCOMPARE(description.count(QStringLiteral("<caption xml:lang=\"fr\">")), 3);
    // Every paragraph and item of the description, in English and in French.
    QCOMPARE(description.count(QStringLiteral("<p xml:lang=\"fr\">")), description.count(QStringLiteral("<p>")));
    QCOMPARE(description.count(QStringLiteral("<li xml:lang=\"fr\">")), description.count(QStringLiteral("<li>")));
    QVERIFY(description.contains(QStringLiteral("<summary xml:lang=\"fr\">")));
}

void TstInstall::calFilesAreQuelmars()
{
    // The file type, once the desktop has taken it in, names ".cal" files.
    QTemporaryDir shared;
    // A private data folder. update-mime-database builds its index there, and the system's own
    // database is left alone.
    QVERIFY(QDir().mkpath(shared.path() + QStringLiteral("/mime/packages")));
    QVERIFY(QFile::copy(share(QStringLiteral("mime/packages/fr.quelmar.Quelmar.xml")),
                        shared.path() + QStringLiteral("/mime/packages/fr.quelmar.Quelmar.xml")));
    const Run update = run(QStringLiteral("update-mime-database"), {shared.path() + QStringLiteral("/mime")});
    QVERIFY2(update.code == 0, qPrintable(update.err));
    const QString globs = QString::fromUtf8(readFile(shared.path() + QStringLiteral("/mime/globs2")));
    // globs2 lines read weight:type:pattern; the check ignores the weight.
    QVERIFY2(globs.contains(QStringLiteral(":application/x-quelmar-cal:*.cal")), qPrintable(globs));
    QVERIFY(QFileInfo::exists(share(QStringLiteral("icons/hicolor/48x48/apps/fr.quelmar.Quelmar.png"))));
}

void TstInstall::icons()
{
    for (const QString id : {"fr.quelmar.Quelmar", "fr.quelmar.Tessaron"}) {
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
            const QString path = share(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id));
            const QImage icon(path);
            // A missing file gives a null QImage of size 0×0, so this check also catches an icon
            // that was not installed.
            QVERIFY2(icon.size() == QSize(size, size), qPrintable(path));
            // Drawn, with transparent corners.
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        }
        QFile svg(share(QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(id)));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // Reading the SVG to its end checks only that it is well-formed XML.
        QXmlStreamReader xml(&svg);
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
}

void TstInstall::helpAndVersion_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("program");
    // The command name is the lowercase link under bin/; the program name is what --version prints
    // first.
    QTest::newRow("quelmar") << "quelmar" << "Quelmar";
    QTest::newRow("tessaron") << "tessaron" << "Tessaron";
}

void TstInstall::helpAndVersion()
{
    QFETCH(QString, command);
    QFETCH(QString, program);
    // Answered without a display, in French, with success.
    const QString path = m_prefix + QStringLiteral("/bin/") + command;
    // Run through the link in bin/, so the link is exercised as a user would call it.
    const Run version = run(path, {QStringLiteral("--version")}, withoutDisplay());
    QVERIFY2(version.code == 0, qPrintable(version.err));
    // The first line must be exactly the program name, a space and ProgramVersion().
    QVERIFY2(version.out.startsWith(program + u' ' + ProgramVersion() + u'\n'), qPrintable(version.out));
    QVERIFY(version.out.contains(QStringLiteral("GPL-3.0 ou ultérieure")));

    const Run help = run(path, {QStringLiteral("--help")}, withoutDisplay());
    QVERIFY2(help.code == 0, qPrintable(help.err));
    QVERIFY2(help.out.startsWith(QStringLiteral("Utilisation : ") + command + u' '), qPrintable(help.out));
    QVERIFY(help.out.contains(QStringLiteral("--version    affiche la version et quitte")));
    // The help names the data folder; in this writable installation that is the program folder
    // itself.
    QVERIFY2(help.out.contains(QStringLiteral("Données lues dans : ") + programFolder()), qPrintable(help.out));
}

void TstInstall::package()
{
#ifdef QUELMAR_SANITIZED
    // QSKIP ends the test here when the build is sanitized.
    QSKIP("The package is built from the ordinary build");
#endif
    QTemporaryDir out;
    // Given more time than run's default of 120000 ms. -B sends the package into the temporary
    // folder.
    const Run cpack = run(QStringLiteral(QUELMAR_CPACK), {QStringLiteral("--config"), BuildDir + QStringLiteral("/CPackConfig.cmake"),
                                                       QStringLiteral("-B"), out.path()},
                          {}, 280000);
    QVERIFY2(cpack.code == 0, qPrintable(cpack.out + cpack.err));
    const Run arch = run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    // The expected name is quelmar_VERSION_ARCH.deb. The architecture comes from dpkg, with its
    // trailing newline trimmed.
    const QString deb = out.path() + QStringLiteral("/quelmar_%1_%2.deb").arg(ProgramVersion(), arch.out.trimmed());
    // On failure, the message lists what cpack did write.
    QVERIFY2(QFileInfo::exists(deb), qPrintable(QDir(out.path()).entryList().join(u' ')));

    // The libraries come from the programs themselves; the rest is named.
    const QString depends = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")}).out;
    // Each package name must appear in the Depends field.
    for (const QString needed : {"libqt6widgets6", "libqt6opengl6", "libimagequant0", "libjpeg62-turbo", "libgif7", "libc6",
                                 "libmagickcore-6.q16-6", "libsodium23", "qt6-translations-l10n", "fonts-liberation"})
        QVERIFY2(depends.contains(needed), qPrintable(depends));

    const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
    QVERIFY(contents.code == 0);
    // The listing is printed with the test's output so that it can be read.
    qInfo().noquote() << "Content of" << QFileInfo(deb).fileName() << ":\n" << contents.out;
    // dpkg-deb --contents lists entries as tar -tv does: links are shown with "->" and their
    // target, and folders end in a slash.
    for (const QString entry : {"./usr/bin/quelmar -> ../lib/quelmar/Quelmar", "./usr/bin/tessaron -> ../lib/quelmar/Tessaron",
                                "./usr/lib/quelmar/Quelmar", "./usr/lib/quelmar/Tessaron", "./usr/lib/quelmar/Donnees.ini",
                                "./usr/lib/quelmar/Html/", "./usr/lib/quelmar/Plaques.ini", "./usr/lib/quelmar/en/Donnees.ini",
                                "./usr/lib/quelmar/en/Images/", "./usr/lib/quelmar/en/Html/",
                                "./usr/lib/quelmar/Plaques/Global_250-0Ma_Rotations_2019_v2.rot", "./usr/share/applications/fr.quelmar.Quelmar.desktop",
                                "./usr/share/metainfo/fr.quelmar.Quelmar.metainfo.xml",
                                "./usr/share/mime/packages/fr.quelmar.Quelmar.xml",
                                "./usr/share/icons/hicolor/scalable/apps/fr.quelmar.Tessaron.svg",
                                "./usr/share/doc/quelmar/copyright"})
        QVERIFY2(contents.out.contains(entry), qPrintable(entry));
    // Every entry must be owned by root/root, whoever built the package.
    for (const QString& line : contents.out.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(line.contains(QStringLiteral(" root/root ")), qPrintable(line));

    // Unpacked anywhere, the program answers.
    const QString root = out.path() + QStringLiteral("/root");
    // dpkg -x unpacks without installing, into a new folder, which checks that the relative links
    // work outside /usr.
    QCOMPARE(run(QStringLiteral("dpkg"), {QStringLiteral("-x"), deb, root}).code, 0);
    const Run version = run(root + QStringLiteral("/usr/bin/quelmar"), {QStringLiteral("--version")}, withoutDisplay());
    QCOMPARE(version.code, 0);
    QVERIFY(version.out.startsWith(QStringLiteral("Quelmar ") + ProgramVersion()));
}

void TstInstall::ordinaryUserOfAReadOnlyInstallation()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        QSKIP("No display to start the programs on");
    // xdotool exits non-zero, or run gives -1, when the tool is missing.
    if (run(QStringLiteral("xdotool"), {QStringLiteral("version")}).code != 0)
        QSKIP("xdotool is missing");

    // As root, the programs run as "nobody"; as an ordinary user, as that
    // user, once the installation has been made read-only.
    QStringList asUser;
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    // Running as root, the programs are started through setpriv as "nobody", with its groups
    // cleared, and the test's folders are chowned to that user.
    if (uid == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody)
            QSKIP("No user \"nobody\" to run the programs as");
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        asUser = {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid), QStringLiteral("--clear-groups"),
                  QStringLiteral("--")};
    } else {
        // An ordinary user cannot switch users, so every entry under the program folder becomes
        // 0555, readable and executable by all with no write bit. The folder itself is changed
        // last, after the walk has read it.
        QDirIterator it(programFolder(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            ::chmod(QFile::encodeName(it.next()).constData(), 0555);
        ::chmod(QFile::encodeName(programFolder()).constData(), 0555);
    }

    // A fresh home, so the copy under ~/.local/share starts out absent.
    QTemporaryDir homeDir;
    const QString home = homeDir.path();
    const QString runtime = home + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    // Qt warns when XDG_RUNTIME_DIR is not owner-only (0700).
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    QString authority;
    // The X authority cookie is copied into the new home so that the user running the programs can
    // read it after the chown.
    if (const QByteArray xauth = qgetenv("XAUTHORITY"); !xauth.isEmpty()) {
        authority = home + QStringLiteral("/Xauthority");
        QVERIFY(QFile::copy(QString::fromLocal8Bit(xauth), authority));
    }
    // authority may be empty, and empty paths are skipped. Each chown must succeed, since the
    // programs would otherwise run with a home they cannot write.
    for (const QString& path : {home, runtime, authority})
        if (!path.isEmpty())
            QCOMPARE(::chown(QFile::encodeName(path).constData(), uid, gid), 0);

    // Starts empty: only the variables inserted below reach the programs.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display));
    if (!authority.isEmpty())
        env.insert(QStringLiteral("XAUTHORITY"), authority);
    // Forces X11, where xdotool can find the windows.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The programs are stopped, not closed: no leak report.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    // setpriv is used only when the user differs, that is when the test runs as root.
    const QString launcher = uid == ::geteuid() ? QString() : QStringLiteral("setpriv");
    // Builds the argument list, either setpriv, its options, the program and its arguments, or
    // just the program and its arguments.
    auto command = [&](const QString& name, const QStringList& arguments) {
        const QString program = m_prefix + QStringLiteral("/bin/") + name;
        QStringList c = launcher.isEmpty() ? QStringList{} : QStringList{launcher} + asUser;
        return c << program << arguments;
    };
    auto runAsUser = [&](const QString& name, const QStringList& arguments) {
        const QStringList c = command(name, arguments);
        return run(c.first(), c.mid(1), env);
    };
    // Starts a program and waits for its window; the process runs until
    // stopped. Empty, or why the window did not show. The display server resets when its last client leaves, and
    // refuses connections meanwhile: a program that could not connect is
    // started again.
    auto start = [&](Program& process, const QString& name, const QString& window) -> QString {
        // The same process object is reused for every attempt, so the environment is set once.
        process.setProcessEnvironment(env);
        const QStringList c = command(name, {});
        // At most five starts, each made only after the previous one ended with a display
        // connection error.
        for (int attempt = 0; attempt < 5; ++attempt) {
            process.start(c.first(), c.mid(1));
            if (!process.waitForStarted())
                return process.errorString();
            // Up to 240 polls 250 ms apart, about a minute, while the process keeps running.
            for (int tries = 0; tries < 240 && process.state() == QProcess::Running; ++tries) {
                // xdotool search exits 0 once a visible window of this pid has a title that
                // matches the pattern.
                if (run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                                    QStringLiteral("--pid"), QString::number(process.processId()),
                                                    QStringLiteral("--name"), window})
                        .code
                    == 0)
                    return QString();
                QTest::qWait(250);
            }
            // Lets an ended process be reaped, so its state and standard error can be read.
            process.waitForFinished(1000);
            const QString errors = QString::fromUtf8(process.readAllStandardError());
            // Only an exit whose error output mentions the display connection leads to a retry. A
            // program still running without a window, or one that failed otherwise, is reported as
            // it is.
            if (process.state() != QProcess::NotRunning || !errors.contains(QStringLiteral("could not connect to display")))
                return name + QStringLiteral(" showed no window: ") + errors;
            QTest::qWait(500);
        }
        return name + QStringLiteral(" could not connect to the display");
    };

    // The copy of the data set expected in the user's home.
    const QString copy = home + QStringLiteral("/.local/share/Quelmar/");
    // A snapshot of the installation before any program runs, compared with the tree after each
    // phase.
    const QStringList installed = treeState(m_prefix);

    // Quelmar starts on the installed data.
    const Run before = runAsUser(QStringLiteral("quelmar"), {QStringLiteral("--help")});
    // Before any change, the viewer reads the installed data.
    QVERIFY2(before.out.contains(QStringLiteral("Données lues dans : ") + programFolder()), qPrintable(before.out + before.err));
    QVERIFY2(before.out.contains(QStringLiteral("propose de copier le jeu de données dans ") + copy), qPrintable(before.out));
    {
        // The block's end destroys the Program, which stops it.
        Program viewer;
        const QString failed = start(viewer, QStringLiteral("quelmar"), ViewerWindow);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const QString errors = viewer.stop();
        QVERIFY2(!errors.contains(QStringLiteral("Impossible")), qPrintable(errors));
    }
    // Merely viewing must not make the copy.
    QVERIFY(!QFileInfo::exists(copy));

    // Tessaron's first change: the question, the copy, the row written there.
    {
        Program editor;
        const QString failed = start(editor, QStringLiteral("tessaron"), EditorWindow);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const QString pid = QString::number(editor.processId());
        // Finds the editor's window, gives it the focus, waits half a second, presses End and
        // types " perso", which adds the text to the end of the current cell.
        const Run typed = run(QStringLiteral("xdotool"),
                              {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"), pid, QStringLiteral("--name"), EditorWindow,
                               QStringLiteral("windowfocus"),
                               QStringLiteral("--sync"), QStringLiteral("sleep"), QStringLiteral("0.5"), QStringLiteral("key"),
                               QStringLiteral("End"), QStringLiteral("type"), QStringLiteral(" perso")});
        QVERIFY2(typed.code == 0, qPrintable(typed.err));
        QTest::qWait(300);
        // Moving down leaves the edited row; after that a window titled exactly "Confirmation" is
        // expected.
        QCOMPARE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down")}).code, 0);
        // The question takes the focus; Return answers "Oui".
        const Run asked = run(QStringLiteral("xdotool"),
                              {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--name"), QStringLiteral("^Confirmation$")},
                              {}, 30000);
        QVERIFY2(asked.code == 0, qPrintable(asked.err));
        QTest::qWait(300);
        QCOMPARE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}).code, 0);
        // Polls for up to 20 s until the copied Donnees.ini holds the section name ending in "
        // perso".
        QTRY_VERIFY_WITH_TIMEOUT(readFile(copy + QStringLiteral("Donnees.ini")).contains(" perso]"), 20000);
        const QString errors = editor.stop();
        QVERIFY2(!errors.contains(QStringLiteral("Impossible")), qPrintable(errors));
    }
    // Nothing in the installation was written, although the edit succeeded.
    QCOMPARE(treeState(m_prefix), installed);
    // The copy belongs to the user who ran the editor.
    QCOMPARE(QFileInfo(copy + QStringLiteral("Donnees.ini")).ownerId(), uint(uid));
    // The rest of the data set was copied unchanged.
    for (const QString name : {"Echelle.ini", "en/Donnees.ini", "en/Echelle.ini", "en/Images/cambrien_bio.png"})
        QCOMPARE(readFile(copy + name), readFile(programFolder() + name));
    // Only data is copied, never the programs.
    QVERIFY(!QFileInfo::exists(copy + QStringLiteral("Quelmar")));

    // Quelmar now reads the copy.
    const Run after = runAsUser(QStringLiteral("quelmar"), {QStringLiteral("--help")});
    // Once the copy exists, the viewer reads from it.
    QVERIFY2(after.out.contains(QStringLiteral("Données lues dans : ") + copy), qPrintable(after.out + after.err));
    {
        Program viewer;
        const QString failed = start(viewer, QStringLiteral("quelmar"), ViewerWindow);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // The second viewer run did not write to the installation either.
    QCOMPARE(treeState(m_prefix), installed);
}

void TstInstall::cleanupTestCase()
{
    // A read-only installation made by an ordinary user is removed too.
    if (::geteuid() != 0) {
        // Only folders get their write bit back: removing a file depends on its folder's
        // permissions, not its own, so QTemporaryDir can then delete the tree.
        QDirIterator it(m_prefix, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            ::chmod(QFile::encodeName(it.next()).constData(), 0755);
        ::chmod(QFile::encodeName(programFolder()).constData(), 0755);
    }
}

// A main without a GUI application; the programs under test open their windows in processes of
// their own.
QTEST_GUILESS_MAIN(TstInstall)
#include "tst_install.moc"
