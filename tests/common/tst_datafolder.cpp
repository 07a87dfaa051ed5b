/*
 * Checks how the program decides where its data live and how it copies its bundled data set. A
 * writable program folder keeps its own data. Otherwise a user folder holding a finished copy is
 * read, and until one exists the program folder is read and the user folder is named as the copy
 * target. The tests also cover the copy itself, which leaves installation files out and counts
 * only once its catalogue exists, along with the first-argument info options, the version text,
 * and the choice of a language's set and of a file's match in another language. init gives each
 * test a fresh temporary tree.
 */
#include "common/BundledDataSet.h"
#include "common/DataFolder.h"
#include "common/ProgramInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes any missing parent folders and replaces the content before setting permissions, so a
// read-only file is still written first. The default empty set leaves the permissions as created.
void writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    if (permissions)
        QVERIFY(file.setPermissions(permissions));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Read permission for everyone, with no write or execute, as these tests give installed files.
constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

} // namespace

class TstDataFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void infoOption_data();
    void infoOption();
    void versionText();
    void writableProgramFolderKeepsItsData();
    void installationFiles_data();
    void installationFiles();
    void copyTakesTheDataSetOnly();
    void copyCutShortIsMadeAgain();
    void copyWithoutCatalogue();
    void copyThatCannotBeMade();
    void bundledSetOfALanguage_data();
    void bundledSetOfALanguage();
    void bundledFileInLanguage_data();
    void bundledFileInLanguage();
    void copyCarriesEveryLanguage();

private:
    // Held by pointer so init can replace it with a new temporary folder, removing the previous
    // one, before each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Both folder paths end with a separator, and the functions under test are expected to return
    // folders in that form.
    QString m_program;
    // The user folder lies under the same temporary tree, so nothing outside it is touched.
    QString m_user;
};

void TstDataFolder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->path() + QStringLiteral("/lib/quelmar/");
    m_user = m_dir->path() + QStringLiteral("/home/.local/share/Quelmar/");
    QVERIFY(QDir().mkpath(m_program));
}

void TstDataFolder::infoOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("option");
    QTest::newRow("none") << QStringList{} << int(InfoOption::None);
    QTest::newRow("help") << QStringList{"--help"} << int(InfoOption::Help);
    QTest::newRow("version") << QStringList{"--version"} << int(InfoOption::Version);
    // Only the first argument is looked at, so anything after --help is ignored.
    QTest::newRow("help, then more") << QStringList{"--help", "x"} << int(InfoOption::Help);
    // Only the first argument counts, and only as written: anything else is
    // the program's own argument.
    QTest::newRow("second argument") << QStringList{"DEBUG", "--help"} << int(InfoOption::None);
    QTest::newRow("other letter case") << QStringList{"--Help"} << int(InfoOption::None);
    QTest::newRow("other double dash") << QStringList{"--aide"} << int(InfoOption::None);
    QTest::newRow("single dash") << QStringList{"-h"} << int(InfoOption::None);
    // An option must match the whole argument, so a configuration name that begins with one is no
    // option.
    QTest::newRow("configuration") << QStringList{"--version.cfg"} << int(InfoOption::None);
}

void TstDataFolder::infoOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, option);
    // Builds a real argc and argv with a program name first. bytes owns the texts and is filled
    // completely before argv takes pointers into it, since growing it could move them.
    std::vector<QByteArray> bytes{QByteArray("Quelmar")};
    for (const QString& a : arguments)
        bytes.push_back(a.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& b : bytes)
        argv.push_back(b.constData());
    QCOMPARE(int(InfoOptionOf(int(argv.size()), argv.data())), option);
}

void TstDataFolder::versionText()
{
    // The version must be digits with at least one dotted part, such as 1.2. The text must start
    // with the name given, a space, that version and a line break, and must name the licence.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$")).match(ProgramVersion()).hasMatch());
    const QString text = VersionText(QStringLiteral("Tessaron"));
    QVERIFY(text.startsWith(QStringLiteral("Tessaron ") + ProgramVersion() + u'\n'));
    QVERIFY(text.contains(QStringLiteral("GPL-3.0 ou ultérieure")));
}

void TstDataFolder::writableProgramFolderKeepsItsData()
{
    // A build tree or a portable copy reads and writes its own data, even
    // when the user has a copy elsewhere.
    writeFile(m_user + QStringLiteral("Donnees.ini"), "[A]\r\n");
    // The trailing separator is dropped here to show that the chosen folder comes back with one.
    const QString withoutSeparator = m_program.chopped(1);
    const DataFolders folders = ChooseDataFolders(withoutSeparator, m_user);
    QCOMPARE(folders.data, m_program);
    // An empty copyTarget means no copy is to be made.
    QCOMPARE(folders.copyTarget, QString());
    QVERIFY(IsWritableFolder(m_program));
    // A folder that does not exist counts as not writable.
    QVERIFY(!IsWritableFolder(m_dir->path() + QStringLiteral("/missing/")));
}

void TstDataFolder::installationFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("installation");
    // The program files, with or without .exe, and the password and installation settings are
    // installation files, with case ignored for the password file. The catalogue, scale, credits,
    // configuration and help page are data.
    QTest::newRow("viewer") << "Quelmar" << true;
    QTest::newRow("editor, Windows name") << "Tessaron.exe" << true;
    QTest::newRow("password") << "MotDePasse.ini" << true;
    QTest::newRow("password, other case") << "motdepasse.INI" << true;
    QTest::newRow("settings") << "Installation.ini" << true;
    QTest::newRow("catalogue") << "Donnees.ini" << false;
    QTest::newRow("scale") << "Echelle.ini" << false;
    QTest::newRow("credits") << "Credits.rtf" << false;
    QTest::newRow("configuration") << "Quelmar.cfg" << false;
    QTest::newRow("help page") << "Quelmar.html" << false;
}

void TstDataFolder::installationFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, installation);
    QCOMPARE(IsInstallationFile(name), installation);
}

void TstDataFolder::copyTakesTheDataSetOnly()
{
    // Every source file is read-only, and the program file is also executable, so the copy must
    // make its own files writable.
    writeFile(m_program + QStringLiteral("Donnees.ini"), "[Terre]\r\nEchelle=Echelle.ini\r\n", ReadOnly);
    writeFile(m_program + QStringLiteral("Echelle.ini"), "[-4569]\r\neon=Had\xe9" "en\r\n", ReadOnly);
    writeFile(m_program + QStringLiteral("Images/Hadeen.jpg"), "picture", ReadOnly);
    writeFile(m_program + QStringLiteral("Html/Hadeen.html"), "<p>page</p>", ReadOnly);
    writeFile(m_program + QStringLiteral("Quelmar"), "program", ReadOnly | QFile::ExeOwner);
    writeFile(m_program + QStringLiteral("MotDePasse.ini"), "[Mot de passe]\r\nMdp=secret\r\n", ReadOnly);
    writeFile(m_program + QStringLiteral("Installation.ini"), "[Installation]\r\n", ReadOnly);
    // The user folder does not exist yet, so it holds no copy.
    QVERIFY(!HoldsDataSetCopy(m_user));

    QString error;
    QVERIFY2(CopyDataSet(m_program, m_user, &error), qPrintable(error));
    QVERIFY(HoldsDataSetCopy(m_user));
    // Files in sub-folders are copied with their relative paths kept.
    for (const QString name : {"Donnees.ini", "Echelle.ini", "Images/Hadeen.jpg", "Html/Hadeen.html"}) {
        QCOMPARE(readFile(m_user + name), readFile(m_program + name));
        // The user edits the copy, whatever the installed file allowed.
        QVERIFY(QFileInfo(m_user + name).permissions() & QFile::WriteOwner);
    }
    for (const QString name : {"Quelmar", "MotDePasse.ini", "Installation.ini"})
        QVERIFY2(!QFileInfo::exists(m_user + name), qPrintable(name));

    // The program folder is read-only: the copy is where the data are read.
    QFile(m_program).setPermissions(ReadOnly | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
    // If the folder stays writable, its permissions are restored so the temporary tree can be
    // removed, and the test ends.
    if (IsWritableFolder(m_program)) {
        QFile(m_program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("The running user writes into read-only folders (root); the installation test covers this as another user");
    }
    // With the program folder read-only, a finished copy is where data are read.
    QCOMPARE(ChooseDataFolders(m_program, m_user).data, m_user);
    QDir(m_user).removeRecursively();
    // With no copy, the program folder is read until a copy is made into copyTarget.
    const DataFolders before = ChooseDataFolders(m_program, m_user);
    QCOMPARE(before.data, m_program);
    QCOMPARE(before.copyTarget, m_user);
    // Write permission comes back so that QTemporaryDir can remove the tree.
    QFile(m_program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TstDataFolder::copyCutShortIsMadeAgain()
{
    writeFile(m_program + QStringLiteral("Donnees.ini"), "[Terre]\r\n");
    writeFile(m_program + QStringLiteral("Echelle.ini"), "[-4569]\r\n");
    // An earlier copy stopped before its catalogue: it does not count, its
    // files are replaced, and the user's own files stay.
    writeFile(m_user + QStringLiteral("Echelle.ini"), "[cut", ReadOnly);
    writeFile(m_user + QStringLiteral("Mes événements.cal"), "[-65,000]\r\n");
    // The user folder has no catalogue, so no copy counts.
    QVERIFY(!HoldsDataSetCopy(m_user));

    // Called without the error pointer, which the call allows to be left out.
    QVERIFY(CopyDataSet(m_program, m_user));
    QCOMPARE(readFile(m_user + QStringLiteral("Echelle.ini")), QByteArray("[-4569]\r\n"));
    QCOMPARE(readFile(m_user + QStringLiteral("Mes événements.cal")), QByteArray("[-65,000]\r\n"));
    QVERIFY(HoldsDataSetCopy(m_user));
}

void TstDataFolder::copyWithoutCatalogue()
{
    // The copy still counts as made, with the empty catalogue the program
    // folder's missing one amounts to.
    writeFile(m_program + QStringLiteral("Echelle.ini"), "[-4569]\r\n");
    QVERIFY(CopyDataSet(m_program, m_user));
    QVERIFY(HoldsDataSetCopy(m_user));
    // The catalogue written is empty.
    QCOMPARE(readFile(m_user + QStringLiteral("Donnees.ini")), QByteArray());
}

void TstDataFolder::copyThatCannotBeMade()
{
    writeFile(m_program + QStringLiteral("Donnees.ini"), "[Terre]\r\n");
    // A file stands where the user's folder would be made.
    writeFile(m_dir->path() + QStringLiteral("/blocked"), "file");
    // The user folder would sit below a plain file, so it cannot be made.
    const QString user = m_dir->path() + QStringLiteral("/blocked/Quelmar/");
    QString error;
    QVERIFY(!CopyDataSet(m_program, user, &error));
    // The error message starts with a fixed sentence and a line break, and the failed copy does
    // not count.
    QVERIFY2(error.startsWith(QStringLiteral("Le jeu de données n'a pas pu être copié dans\n")), qPrintable(error));
    QVERIFY(!HoldsDataSetCopy(user));
}

void TstDataFolder::bundledSetOfALanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("chosen");
    // French is the data folder's own files, with an empty folder part. Another language is its
    // own sub-folder, chosen without regard to case.
    QTest::newRow("French") << "fr" << "" << "fr";
    QTest::newRow("English") << "en" << "en/" << "en";
    QTest::newRow("capitals") << "EN" << "en/" << "en";
    // A language without its set, or a name that is no language: the data
    // folder's own files.
    QTest::newRow("no such set") << "de" << "" << "fr";
    // es has a scale but no catalogue, so it holds no set.
    QTest::newRow("set without its catalogue") << "es" << "" << "fr";
    QTest::newRow("no language") << "" << "" << "fr";
    QTest::newRow("a path") << "../en" << "" << "fr";
    QTest::newRow("a locale") << "en_GB.UTF-8" << "" << "fr";
}

void TstDataFolder::bundledSetOfALanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, folder);
    QFETCH(QString, chosen);
    // Only a catalogue is needed for a folder to hold a set, so en gets one and es only a scale.
    writeFile(m_program + QStringLiteral("Donnees.ini"), "[Terre]\r\n");
    writeFile(m_program + QStringLiteral("en/Donnees.ini"), "[Earth]\r\n");
    // A folder cut short before its catalogue holds no set.
    writeFile(m_program + QStringLiteral("es/Echelle.ini"), "[-4569]\r\n");

    // The data folder is given with and without its separator, and both must give the same paths,
    // ending in one.
    for (const QString& data : {m_program, m_program.chopped(1)}) {
        const BundledDataSet set = BundledDataSetOf(language, data);
        const QString expected = m_program + folder;
        QCOMPARE(set.language, chosen);
        QCOMPARE(set.folder, expected);
        // Every file of the set is the set's folder plus a fixed name, whether or not that file
        // exists.
        QCOMPARE(set.catalogue, expected + QStringLiteral("Donnees.ini"));
        QCOMPARE(set.scale, expected + QStringLiteral("Echelle.ini"));
        QCOMPARE(set.events, expected + QStringLiteral("Evenement.ini"));
        QCOMPARE(set.frieze, expected + QStringLiteral("Echelle_geol.dat"));
        QCOMPARE(set.help, expected + QStringLiteral("Quelmar.html"));
        QCOMPARE(set.dateHelp, expected + QStringLiteral("AideDate.html"));
        QCOMPARE(set.credits, expected + QStringLiteral("Credits.rtf"));
    }
}

void TstDataFolder::bundledFileInLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    // A file of one set maps to the same relative path in the other language's set. The French set
    // is the data folder itself and the English set its en sub-folder.
    QTest::newRow("French scale in English") << "Echelle.ini" << "en" << "en/Echelle.ini";
    QTest::newRow("English scale in French") << "en/Echelle.ini" << "fr" << "Echelle.ini";
    QTest::newRow("same language") << "en/Vie.ini" << "en" << "en/Vie.ini";
    QTest::newRow("page in a sub-folder") << "Html/trias.html" << "en" << "en/Html/trias.html";
    QTest::newRow("page back in French") << "en/Html/trias.html" << "fr" << "Html/trias.html";
    // The user's own files, and the files of one set only, stay themselves.
    QTest::newRow("user's events") << "MesEvenements.ini" << "en" << "MesEvenements.ini";
    QTest::newRow("personal spiral") << "Spirale.cal" << "en" << "Spirale.cal";
    QTest::newRow("only in English") << "en/Seul.ini" << "fr" << "en/Seul.ini";
    // A path changes only when the matching file exists in a folder that holds a set, and
    // otherwise comes back unchanged.
    QTest::newRow("missing file") << "Absent.ini" << "en" << "Absent.ini";
    QTest::newRow("folder without a set") << "es/Echelle.ini" << "en" << "es/Echelle.ini";
    QTest::newRow("no such language") << "Echelle.ini" << "de" << "Echelle.ini";
    QTest::newRow("outside the data folder") << "/elsewhere/Echelle.ini" << "en" << "/elsewhere/Echelle.ini";
}

void TstDataFolder::bundledFileInLanguage()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(QString, shown);
    // Every file the cases need is written, including en/Seul.ini with no French match and
    // es/Echelle.ini in a folder without a catalogue.
    for (const char* name : {"Donnees.ini", "Echelle.ini", "Vie.ini", "Html/trias.html", "MesEvenements.ini", "Spirale.cal",
                             "en/Donnees.ini", "en/Echelle.ini", "en/Vie.ini", "en/Html/trias.html", "en/Seul.ini",
                             "es/Echelle.ini"})
        writeFile(m_program + QLatin1String(name), "[-4569]\r\n");
    // Absolute names stand as written, and other names are taken under the program folder.
    const auto full = [this](const QString& name) { return name.startsWith(u'/') ? name : m_program + name; };
    QCOMPARE(BundledFileInLanguage(full(file), language, m_program), full(shown));
}

void TstDataFolder::copyCarriesEveryLanguage()
{
    // An installation's two sets, read-only; the English one names its
    // files from the data folder.
    for (const QString folder : {"", "en/"}) {
        // Each English file names its references from the data folder, such as en/Echelle.ini, so
        // the copied references must still point into en.
        writeFile(m_program + folder + QStringLiteral("Donnees.ini"),
                  "[Set]\r\nEchelle=" + folder.toLatin1() + "Echelle.ini\r\n", ReadOnly);
        writeFile(m_program + folder + QStringLiteral("Echelle.ini"),
                  "[-4569]\r\nimagebio=" + folder.toLatin1() + "Images/Hadeen.jpg\r\n", ReadOnly);
        writeFile(m_program + folder + QStringLiteral("Images/Hadeen.jpg"), folder.toLatin1() + "picture", ReadOnly);
        writeFile(m_program + folder + QStringLiteral("Credits.rtf"), folder.toLatin1() + "{\\rtf1}", ReadOnly);
    }
    // The en folder and then the program folder lose write permission, as an installation's would.
    QFile(m_program + QStringLiteral("en")).setPermissions(ReadOnly | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
    QFile(m_program).setPermissions(ReadOnly | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
    // The temporary folder is removed at the end, whatever fails.
    const auto writable = qScopeGuard([&] {
        QFile(m_program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile(m_program + QStringLiteral("en")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (IsWritableFolder(m_program)) {
        QSKIP("The running user writes into read-only folders (root); the installation test covers this as another user");
    }

    // Before the copy, either language reads the installation's files.
    const DataFolders before = ChooseDataFolders(m_program, m_user);
    QCOMPARE(before.data, m_program);
    // Before the copy, the English scale is read from the installation's en folder.
    QCOMPARE(BundledDataSetOf(QStringLiteral("en"), before.data).scale, m_program + QStringLiteral("en/Echelle.ini"));

    // The copy made at the first write holds both sets, and counts only once
    // its own catalogue, the last file, is written.
    QVERIFY(CopyDataSet(m_program, before.copyTarget));
    // After copying into the target that ChooseDataFolders named, the user folder is where data
    // are read.
    const QString data = ChooseDataFolders(m_program, m_user).data;
    QCOMPARE(data, m_user);
    for (const QString language : {"fr", "en"}) {
        const BundledDataSet installed = BundledDataSetOf(language, m_program);
        const BundledDataSet copied = BundledDataSetOf(language, data);
        QCOMPARE(copied.language, language);
        // The copied set's folder is the installed one with the program folder replaced by the
        // user folder.
        QCOMPARE(copied.folder, QString(installed.folder).replace(m_program, m_user));
        for (const QString name : {"Donnees.ini", "Echelle.ini", "Images/Hadeen.jpg", "Credits.rtf"}) {
            // An empty read means a missing file, so it is rejected before the contents are
            // compared.
            QVERIFY2(!readFile(copied.folder + name).isEmpty(), qPrintable(copied.folder + name));
            QCOMPARE(readFile(copied.folder + name), readFile(installed.folder + name));
            // Every copied file is writable by its owner, though its source was read-only.
            QVERIFY(QFileInfo(copied.folder + name).permissions() & QFile::WriteOwner);
        }
    }

    // A copy made before the English set came is the user's data set, read
    // as it is in either language.
    QVERIFY(QDir(m_user + QStringLiteral("en")).removeRecursively());
    const BundledDataSet older = BundledDataSetOf(QStringLiteral("en"), ChooseDataFolders(m_program, m_user).data);
    // Without en in the copy, English falls back to the French set in the user folder, not to the
    // installation's English set.
    QCOMPARE(older.language, QStringLiteral("fr"));
    QCOMPARE(older.scale, m_user + QStringLiteral("Echelle.ini"));
}

QTEST_GUILESS_MAIN(TstDataFolder)
#include "tst_datafolder.moc"
