// Interface configuration files, the zones' table and the unlock password,
// without a window.
#include "platform/ini/IniFile.h"
#include "viewer/interface/Configuration.h"
#include "viewer/interface/HashPasswordCommand.h"
#include "viewer/interface/SetupZones.h"
#include "viewer/interface/UnlockSecret.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <memory>

// Needed so QTest data columns can hold these types.
Q_DECLARE_METATYPE(InterfaceSwitches)
Q_DECLARE_METATYPE(UnlockSecret::Kind)

namespace {

// Starts from a default InterfaceSwitches, which shows every part, and hides only the listed ones.
InterfaceSwitches allShownBut(std::initializer_list<InterfaceSwitch> hidden)
{
    InterfaceSwitches s;
    for (InterfaceSwitch h : hidden)
        s[h] = false;
    return s;
}

// A stdio stream over bytes, read back as bytes.
struct Stream {
    // A temporary stdio file, closed by fclose when the Stream is destroyed.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), &std::fclose};
    explicit Stream(const QByteArray& content = {})
    {
        std::fwrite(content.constData(), 1, size_t(content.size()), file.get());
        std::rewind(file.get());
    }
    QByteArray text()
    {
        // Flushing and rewinding before reading gives back everything written so far. It reads in
        // 256-byte pieces until fread returns nothing.
        std::fflush(file.get());
        std::rewind(file.get());
        QByteArray out;
        char buffer[256];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
            out.append(buffer, qsizetype(n));
        return out;
    }
};

} // namespace

class TstInterfaceCore : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // All files live in the one directory of the object, shared by every slot and row.
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    // A key hides its part only when its trimmed value reads as the number 0, and "$0" counts as
    // 0. Any other number (including "0x10"), a word, a 0 followed by letters or an empty value
    // leaves the part shown. Section and key names match in any case, and blanks around key and
    // value are ignored. A key outside [Interface], or before any section, has no effect.
    void readingAConfiguration_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<InterfaceSwitches>("expected");
        const InterfaceSwitches all;
        const InterfaceSwitches noFrieze = allShownBut({InterfaceSwitch::Frise});
        QTest::newRow("only Ere at 0") << QByteArray("[Interface]\r\nEre=0\r\n") << allShownBut({InterfaceSwitch::Ere});
        QTest::newRow("Frise 2") << QByteArray("[Interface]\r\nFrise=2\r\n") << all;
        QTest::newRow("Frise -1") << QByteArray("[Interface]\r\nFrise=-1\r\n") << all;
        QTest::newRow("Frise 0x10") << QByteArray("[Interface]\r\nFrise=0x10\r\n") << all;
        QTest::newRow("Frise $0") << QByteArray("[Interface]\r\nFrise=$0\r\n") << noFrieze;
        QTest::newRow("Frise a word") << QByteArray("[Interface]\r\nFrise=non\r\n") << all;
        QTest::newRow("Frise 0 then letters") << QByteArray("[Interface]\r\nFrise=0a\r\n") << all;
        QTest::newRow("Frise empty") << QByteArray("[Interface]\r\nFrise=\r\n") << all;
        QTest::newRow("Frise 0") << QByteArray("[Interface]\r\nFrise=0\r\n") << noFrieze;
        QTest::newRow("key in lower case") << QByteArray("[Interface]\r\nfrise=0\r\n") << noFrieze;
        QTest::newRow("section in lower case, blanks") << QByteArray("[interface]\r\nFrise = 0 \r\n") << noFrieze;
        QTest::newRow("key of another section") << QByteArray("[Autre]\r\nFrise=0\r\n[Interface]\r\n") << all;
        QTest::newRow("no section") << QByteArray("Frise=0\r\n") << all;
        QTest::newRow("everything hidden")
            << QByteArray("[Interface]\r\nFrise=0\r\nBouton Strati=0\r\nEre=0\r\nCouleur Ere=0\r\nDate 1 an=0\r\n"
                          "Evenement=0\r\nAffichage Bio=0\r\nAffichage Paleo=0\r\n")
            << InterfaceSwitches{false, false, false, false, false, false, false, false};
        QTest::newRow("pictures and date")
            << QByteArray("[Interface]\r\nAffichage Paleo=0\r\nAffichage Bio=1\r\nDate 1 an=0\r\n")
            << allShownBut({InterfaceSwitch::AffichagePaleo, InterfaceSwitch::Date1An});
    }
    void readingAConfiguration()
    {
        QFETCH(QByteArray, content);
        QFETCH(InterfaceSwitches, expected);
        // The same file name is rewritten for each row.
        writeFile(path("read.cfg"), content);
        QCOMPARE(ReadConfiguration(path("read.cfg")), expected);
    }

    // A missing file and a folder both give the default, all shown, with no refusal text. A named
    // pipe is refused without blocking on open, and the refusal names the file.
    void missingFileShowsEverything()
    {
        QString refusal;
        QCOMPARE(ReadConfiguration(path("nothing.cfg"), &refusal), InterfaceSwitches{});
        QVERIFY(refusal.isEmpty());
        QCOMPARE(ReadConfiguration(dir.path(), &refusal), InterfaceSwitches{}); // a folder
        QVERIFY(refusal.isEmpty());
        // A pipe is neither waited on nor read, and says so.
        QVERIFY(::mkfifo(QFile::encodeName(path("tube.cfg")).constData(), 0644) == 0);
        QCOMPARE(ReadConfiguration(path("tube.cfg"), &refusal), InterfaceSwitches{});
        QCOMPARE(refusal, "Le fichier " + path("tube.cfg") + " n'a pas été lu : ce n'est pas un fichier ordinaire.");
    }

    // Keys are written in a fixed order, 1 for shown and 0 for hidden, with CRLF endings, and read
    // back to the same switches. After the write no hidden file, such as a temporary copy, is left
    // in the directory.
    void writingAConfiguration()
    {
        const InterfaceSwitches s = allShownBut({InterfaceSwitch::BoutonStrati, InterfaceSwitch::Date1An,
                                                 InterfaceSwitch::AffichagePaleo});
        WriteConfiguration(path("new.cfg"), s);
        QCOMPARE(readFile(path("new.cfg")),
                 QByteArray("[Interface]\r\nFrise=1\r\nBouton Strati=0\r\nEre=1\r\nCouleur Ere=1\r\nDate 1 an=0\r\n"
                            "Evenement=1\r\nAffichage Bio=1\r\nAffichage Paleo=0\r\n"));
        QCOMPARE(ReadConfiguration(path("new.cfg")), s);
        // The user's own document: nothing is left beside it.
        QCOMPARE(QDir(dir.path()).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // Other sections and keys stay as they were; the eight keys are replaced
    // where they are, or added to the section.
    void writingKeepsTheRestOfTheFile()
    {
        // Ere and Frise are rewritten where they stand, with Commentaire kept between them. The
        // six keys the section lacked are added at its end in the fixed order, before [Fin]. The
        // comment line, the other sections and the single-byte accented name are kept byte for
        // byte.
        writeFile(path("old.cfg"), "; notes\r\n[Auteur]\r\nNom=L\xe9" "a\r\n[Interface]\r\nEre=0\r\nCommentaire=garde\r\n"
                                   "Frise=0\r\n[Fin]\r\nx=1\r\n");
        WriteConfiguration(path("old.cfg"), allShownBut({InterfaceSwitch::Evenement}));
        QCOMPARE(readFile(path("old.cfg")),
                 QByteArray("; notes\r\n[Auteur]\r\nNom=L\xe9" "a\r\n[Interface]\r\nEre=1\r\nCommentaire=garde\r\n"
                            "Frise=1\r\nBouton Strati=1\r\nCouleur Ere=1\r\nDate 1 an=1\r\nEvenement=0\r\n"
                            "Affichage Bio=1\r\nAffichage Paleo=1\r\n[Fin]\r\nx=1\r\n"));
    }

    // One write for the eight keys: a file that cannot be written is left
    // whole, never half a configuration.
    void failedWriteLeavesTheOldFile()
    {
        // The file is made readable by its owner only, so the write must fail. The error names the
        // path, and the old content is still whole afterwards. A path in a folder that does not
        // exist throws too.
        const QByteArray old("[Interface]\r\nFrise=0\r\n");
        writeFile(path("locked.cfg"), old);
        QVERIFY(QFile::setPermissions(path("locked.cfg"), QFileDevice::ReadOwner));
        try {
            WriteConfiguration(path("locked.cfg"), InterfaceSwitches{});
            QFAIL("a read-only file was written");
        } catch (const IniWriteError& e) {
            QCOMPARE(e.message(), QStringLiteral("Impossible d'écrire dans ") + path("locked.cfg"));
        }
        QCOMPARE(readFile(path("locked.cfg")), old);
        QVERIFY_THROWS_EXCEPTION(IniWriteError, WriteConfiguration(path("no/folder.cfg"), InterfaceSwitches{}));
    }

    // The caption name is the file name minus its last four characters, whatever they are.
    // "revision.cfg.bak" keeps ".cfg", blanks and accents stay, and the three-character "abc"
    // gives an empty name.
    void captionNamesTheFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("cfg") << "/tmp/a/sixieme.cfg" << "sixieme";
        QTest::newRow("upper case") << "/x/Revision.CFG" << "Revision";
        QTest::newRow("last four characters") << "/x/revision.cfg.bak" << "revision.cfg";
        QTest::newRow("blanks and accents") << "/x/Ma config été.cfg" << "Ma config été";
        QTest::newRow("short name") << "/x/abc" << "";
    }
    void captionNamesTheFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        // Only the part after the fixed prefix changes with the file.
        QCOMPARE(ConfigurationCaption(file), QStringLiteral("Quelmar v beta 0.3.2.0 - Interface : ") + name);
    }

    // The zones do not overlap and lie on the picture.
    void zonesLieApartOnThePicture()
    {
        // Each zone must lie inside the picture and be the very table entry that ZoneOf returns
        // for its switch. The inner loop starts at i + 1, so each pair is checked for overlap
        // once.
        const QRect picture(PictureOrigin, PictureSize);
        for (size_t i = 0; i < SetupZones.size(); ++i) {
            QVERIFY(picture.contains(SetupZones[i].rect));
            QCOMPARE(&ZoneOf(SetupZones[i].governs), &SetupZones[i]);
            for (size_t j = i + 1; j < SetupZones.size(); ++j)
                QVERIFY2(!SetupZones[i].rect.intersects(SetupZones[j].rect), SetupZones[i].name);
        }
    }

    // A plain password ignores only the case of a to z: "été" opens with "éTé" but not "ÉTÉ". The
    // stored value is trimmed while the typed one is not. An empty Mdp key still counts as a
    // password, the empty one, and hides the installation setting. An absent key or file falls
    // back to the setting, whose section and key match in any case. Nothing set, or an empty
    // setting, gives Kind::None. A value starting with "$argon2id$" is taken as a hash even when
    // nothing, itself included, can match it.
    void unlockPassword_data()
    {
        QTest::addColumn<QByteArray>("passwordFile"); // empty: no file
        QTest::addColumn<QByteArray>("settingsFile"); // empty: no file
        QTest::addColumn<QStringList>("opening");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<UnlockSecret::Kind>("kind");
        const QByteArray noSetting;
        const auto plain = UnlockSecret::Kind::Plain, none = UnlockSecret::Kind::None;
        QTest::newRow("lower-case password typed in capitals")
            << QByteArray("[Mot de passe]\r\nMdp=secret\r\n") << noSetting
            << QStringList{"SECRET", "secret", "SeCrEt"} << QStringList{"", "secrets", "secre", "s e c r e t"} << plain;
        QTest::newRow("accented letters as they are")
            << QByteArray("[Mot de passe]\r\nMdp=\xe9t\xe9\r\n") << noSetting
            << QStringList{"été", "éTé"} << QStringList{"ÉTÉ", "ete", "ETE"} << plain;
        QTest::newRow("surrounding blanks are not part of it")
            << QByteArray("[Mot de passe]\r\nMdp=  mot  \r\n") << noSetting
            << QStringList{"mot", "MOT"} << QStringList{"  mot  ", "mot "} << plain;
        QTest::newRow("key and section in any case")
            << QByteArray("[MOT DE PASSE]\r\nmdp=Clef\r\n") << noSetting << QStringList{"clef"} << QStringList{"cle"} << plain;
        QTest::newRow("empty key: the empty box opens")
            << QByteArray("[Mot de passe]\r\nMdp=\r\n") << QByteArray("[Installation]\r\nDefaultUnlockPassword=autre\r\n")
            << QStringList{""} << QStringList{"autre", " "} << plain;
        QTest::newRow("absent key: the installation's setting")
            << QByteArray("[Mot de passe]\r\nAutre=x\r\n") << QByteArray("[Installation]\r\nDefaultUnlockPassword=Defaut\r\n")
            << QStringList{"DEFAUT"} << QStringList{"", "x"} << plain;
        QTest::newRow("no file: the installation's setting")
            << QByteArray() << QByteArray("[installation]\r\ndefaultunlockpassword=abc\r\n")
            << QStringList{"abc"} << QStringList{""} << plain;
        QTest::newRow("file wins over the setting")
            << QByteArray("[Mot de passe]\r\nMdp=fichier\r\n") << QByteArray("[Installation]\r\nDefaultUnlockPassword=reglage\r\n")
            << QStringList{"fichier"} << QStringList{"reglage"} << plain;
        QTest::newRow("nothing anywhere: closed")
            << QByteArray() << QByteArray() << QStringList{} << QStringList{"", " ", "x"} << none;
        QTest::newRow("empty setting: closed")
            << QByteArray("[Mot de passe]\r\n") << QByteArray("[Installation]\r\nDefaultUnlockPassword=\r\n")
            << QStringList{} << QStringList{"", "DefaultUnlockPassword"} << none;
        QTest::newRow("a hash that no password matches")
            << QByteArray("[Mot de passe]\r\nMdp=$argon2id$abimé\r\n") << noSetting
            << QStringList{} << QStringList{"", "$argon2id$abimé", "$ARGON2ID$ABIMé"} << UnlockSecret::Kind::Hashed;
    }
    void unlockPassword()
    {
        QFETCH(QByteArray, passwordFile);
        QFETCH(QByteArray, settingsFile);
        QFETCH(QStringList, opening);
        QFETCH(QStringList, refused);
        QFETCH(UnlockSecret::Kind, kind);
        const QString passwords = path("MotDePasse.ini"), settings = path("Installation.ini");
        // Both files are removed first, since the directory is shared by every row and an absent
        // file is part of some rows.
        QFile::remove(passwords);
        QFile::remove(settings);
        if (!passwordFile.isEmpty())
            writeFile(passwords, passwordFile);
        if (!settingsFile.isEmpty())
            writeFile(settings, settingsFile);
        const UnlockSecret secret = ReadUnlockPassword(passwords, settings);
        QCOMPARE(secret.kind(), kind);
        // Without a password, the file that would set one is named.
        if (kind == UnlockSecret::Kind::None)
            QCOMPARE(secret.passwordFile(), passwords);
        for (const QString& typed : opening)
            QVERIFY2(secret.Matches(typed), qPrintable(typed));
        for (const QString& typed : refused)
            QVERIFY2(!secret.Matches(typed), qPrintable(typed));
    }

    // A stored hash, in the password file or in the setting, opens with the
    // password (a to z in any case) and with nothing else.
    void hashedPassword()
    {
        // The hash carries the argon2id prefix, not the password text. Hashing again gives a
        // different result, so each hash is salted.
        const QString hash = HashUnlockPassword(QStringLiteral("Clé du musée"));
        QVERIFY(hash.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(!hash.contains(QLatin1String("Clé")));
        QVERIFY(HashUnlockPassword(QStringLiteral("Clé du musée")) != hash); // salted

        writeFile(path("hash.ini"), "[Mot de passe]\r\nMdp=" + hash.toLatin1() + "\r\n");
        writeFile(path("hashsetting.ini"), "[Installation]\r\nDefaultUnlockPassword=" + hash.toLatin1() + "\r\n");
        // The hash is honoured from the password file and, when that file is absent, from the
        // setting. It opens with the password or its a-to-z case variant. It does not open with
        // the upper-case É, the hash text itself or the empty string.
        for (const UnlockSecret& secret : {ReadUnlockPassword(path("hash.ini"), QString()),
                                           ReadUnlockPassword(path("none.ini"), path("hashsetting.ini"))}) {
            QCOMPARE(secret.kind(), UnlockSecret::Kind::Hashed);
            QVERIFY(secret.Matches(QStringLiteral("Clé du musée")));
            QVERIFY(secret.Matches(QStringLiteral("CLé DU MUSéE")));
            QVERIFY(!secret.Matches(QStringLiteral("CLÉ DU MUSÉE")));
            QVERIFY(!secret.Matches(hash));
            QVERIFY(!secret.Matches(QString()));
        }
    }

    // Piped in, the password is read as one line; only its hash is printed.
    void hashPasswordCommand()
    {
        // The input is one line ending in a newline. The command returns 0, prints exactly one
        // line holding the hash and never the password, and writes no messages. Read back as a
        // stored value, the printed hash opens with the upper-case form.
        Stream in("Secret 1\n"), out, messages;
        QCOMPARE(RunHashPasswordCommand(in.file.get(), out.file.get(), messages.file.get()), 0);
        const QByteArray printed = out.text();
        QVERIFY(printed.startsWith("$argon2id$") && printed.endsWith('\n') && printed.count('\n') == 1);
        QVERIFY(!printed.contains("Secret"));
        QVERIFY(messages.text().isEmpty());
        const UnlockSecret secret = UnlockSecret::FromStored(QString::fromLatin1(printed.trimmed()));
        QVERIFY(secret.Matches(QStringLiteral("SECRET 1")));

        Stream empty, out2, messages2;
        // Empty input makes the command return 1 and print nothing.
        QCOMPARE(RunHashPasswordCommand(empty.file.get(), out2.file.get(), messages2.file.get()), 1);
        QVERIFY(out2.text().isEmpty());
    }
};

// No window is needed, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TstInterfaceCore)
#include "tst_interfacecore.moc"
