// The "Données" menu of the main window: one item per data set of the
// catalogue, and the switch to the chosen set with the date kept.
#include "platform/controls/Colors.h"
#include "platform/controls/TLMDStaticText.h"
#include "platform/controls/TPanel.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/ini/IniFile.h"
#include "viewer/knob/TBtnRot.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "tests/TestFiles.h"
#include "tests/viewer/MainWindowControls.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr int SetCount = 12;

// Names as users write them: accents, spaces, an ampersand.
QString setName(int i)
{
    switch (i) {
    case 0: return QStringLiteral("Échelle complète et tous les événements");
    case 10: return QStringLiteral("Terre & Océans");
    case 11: return QStringLiteral("Vie  ancienne (Précambrien)");
    default: return QStringLiteral("Jeu n°%1").arg(i);
    }
}

QByteArray scaleOf(const QByteArray& eon)
{
    return "[-4569]\r\neon=" + eon + "\r\n";
}

QByteArray eventsOf(const QByteArray& text)
{
    return "[-100]\r\nEvenement=" + text + "\r\n";
}

// A program folder with a start-up data set whose period fills every panel,
// and a catalogue of twelve sets under "Sets/". The last set is stored the
// way a Windows catalogue writes it: "\" separators, other letter case.
struct Fixture {
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
    Fixture()
    {
        QDir(folder).mkpath("Sets");
        QDir(folder).mkpath("Images");
        QImage picture(QSize(64, 36), QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        if (!picture.save(folder + "Images/p.png"))
            qFatal("cannot write a picture");
        writeFile(folder + "Echelle.ini",
                  "[-4569]\r\neon=Depart\r\ncouleur=255\r\nlabelbio=Bio\r\nimagebio=Images/p.png\r\nlienbio=a.html\r\n"
                  "labelpaleo=Paleo\r\nimagepaleo=Images/p.png\r\nlienpaleo=b.html\r\n");
        writeFile(folder + "Evenement.ini", eventsOf("Depart"));
        for (int i = 0; i < SetCount; ++i) {
            writeFile(folder + QStringLiteral("Sets/Echelle %1.ini").arg(i), scaleOf("Set " + QByteArray::number(i)));
            writeFile(folder + QStringLiteral("Sets/Evenement %1.ini").arg(i), eventsOf("Event " + QByteArray::number(i)));
        }
        IniFile(catalogue()).update([](IniDocument& doc) {
            for (int i = 0; i < SetCount; ++i) {
                const bool windows = i == SetCount - 1;
                doc.writeString(setName(i), "Echelle",
                                QString::fromLatin1(windows ? "sets\\ECHELLE %1.ini" : "Sets/Echelle %1.ini").arg(i));
                doc.writeString(setName(i), "Evenement",
                                QString::fromLatin1(windows ? "SETS\\evenement %1.INI" : "Sets/Evenement %1.ini").arg(i));
            }
        });
    }
    QString catalogue() const { return folder + "Donnees.ini"; }
};

void goTo(TQuelmarF1& w, double date)
{
    w.GoToDate(date);
}

QAction* item(TQuelmarF1& w, int i)
{
    return w.findChild<QAction*>(QStringLiteral("D%1").arg(i));
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
    std::unique_ptr<Fixture> fixture;
    std::unique_ptr<TMessageBoxHook> boxes;

    std::unique_ptr<TQuelmarF1> window()
    {
        auto w = std::make_unique<TQuelmarF1>(fixture->folder, QStringList{});
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qFatal("the main window is not shown");
        // The period pictures come off the user-interface thread.
        if (!QTest::qWaitFor([&w] { return !w->PicturesPending(); }, 10000))
            qFatal("the period pictures never came");
        return w;
    }

    // Chooses data set i from the menu and checks the date is kept.
    void choose(TQuelmarF1& w, int i)
    {
        const double date = w.State().CurrentDate;
        QAction* a = item(w, i);
        QVERIFY(a);
        a->trigger();
        QCOMPARE(w.State().CurrentDate, date);
        QVERIFY(!QApplication::overrideCursor());
    }

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<Fixture>();
        boxes = std::make_unique<TMessageBoxHook>();
    }
    void cleanup() { boxes.reset(); }

    void menuListsTheSetsInFileOrder()
    {
        auto w = window();
        const MainWindowControls c(*w);
        QStringList names;
        for (int i = 0; i < SetCount; ++i)
            names << setName(i);
        QCOMPARE(w->State().ListBox4, names);
        const QList<QAction*> items = c.Donnes1->actions();
        QCOMPARE(items.size(), SetCount);
        for (int i = 0; i < SetCount; ++i) {
            QCOMPARE(items[i]->objectName(), QStringLiteral("D%1").arg(i));
            QCOMPARE(items[i]->text(), names[i]); // "&" included: it underlines the "O"
            QVERIFY(items[i]->isCheckable());
            QVERIFY(!items[i]->isChecked()); // no entry names the start files
            QVERIFY(items[i]->shortcut().isEmpty());
        }
        // The viewer starts on the default files, not on a catalogue entry.
        QCOMPARE(w->State().ScaleFileName, fixture->folder + "Echelle.ini");
    }

    void eachItemOpensItsOwnSet_data()
    {
        QTest::addColumn<int>("index");
        for (int i : {0, 1, 9, 10, 11})
            QTest::addRow("D%d", i) << i;
    }
    void eachItemOpensItsOwnSet()
    {
        QFETCH(int, index);
        auto w = window();
        const MainWindowControls c(*w);
        goTo(*w, -541);
        choose(*w, index);
        QCOMPARE(QFileInfo(w->State().ScaleFileName).canonicalFilePath(),
                 QFileInfo(fixture->folder + QStringLiteral("Sets/Echelle %1.ini").arg(index)).canonicalFilePath());
        QCOMPARE(c.Label1->text(), QStringLiteral(" EON : Set %1").arg(index));
        QCOMPARE(w->State().Events.ListBox3, QStringList{QStringLiteral("Event %1").arg(index)});
        QCOMPARE(w->Scene().EventSpheres.size(), 1);
        QVERIFY(std::fabs(w->State().CurrentDate + 541) < 1e-9);
    }

    // The files and the catalogue are read again at each choice.
    void choosingTheSetInUseReloadsIt()
    {
        auto w = window();
        const MainWindowControls c(*w);
        goTo(*w, -1000);
        choose(*w, 3);
        QCOMPARE(c.Label1->text(), " EON : Set 3");

        writeFile(fixture->folder + "Sets/Echelle 3.ini", scaleOf("Refaite"));
        writeFile(fixture->folder + "Sets/Evenement 3.ini", eventsOf("Un") + "[-50]\r\nEvenement=Deux\r\n");
        choose(*w, 3);
        QCOMPARE(c.Label1->text(), " EON : Refaite");
        QCOMPARE(w->State().Events.ListBox3, QStringList({"Un", "Deux"}));
        QCOMPARE(w->Scene().EventSpheres.size(), 2);

        IniFile(fixture->catalogue()).writeString(setName(3), "Echelle", "Sets/Echelle 4.ini");
        choose(*w, 3);
        QCOMPARE(c.Label1->text(), " EON : Set 4");
        QVERIFY(std::fabs(w->State().CurrentDate + 1000) < 1e-9);
    }

    // The set in use carries the mark, whichever way it was chosen; its
    // files changed on disk are shown without choosing it again, the date
    // kept, whether they are replaced whole (as the editor writes them) or
    // written in place.
    void setInUseIsMarkedAndFollowsItsFiles()
    {
        auto w = window();
        const MainWindowControls c(*w);
        const auto marked = [&] {
            QList<int> numbers;
            const QList<QAction*> items = c.Donnes1->actions();
            for (int i = 0; i < items.size(); ++i)
                if (items[i]->isChecked())
                    numbers << i;
            return numbers;
        };
        goTo(*w, -1000);
        choose(*w, 2);
        QCOMPARE(marked(), QList<int>{2});
        choose(*w, 11); // stored with "\" and another letter case
        QCOMPARE(marked(), QList<int>{11});
        choose(*w, 5);
        QCOMPARE(marked(), QList<int>{5});

        IniFile(fixture->folder + "Sets/Echelle 5.ini").writeString("-4569", "eon", "Changee");
        QTRY_COMPARE(c.Label1->text(), QStringLiteral(" EON : Changee"));
        writeFile(fixture->folder + "Sets/Evenement 5.ini", eventsOf("Un") + "[-50]\r\nEvenement=Deux\r\n");
        QTRY_COMPARE(w->State().Events.ListBox3, QStringList({"Un", "Deux"}));
        QCOMPARE(w->Scene().EventSpheres.size(), 2);
        IniFile(fixture->folder + "Sets/Echelle 5.ini").writeString("-4569", "eon", "Encore");
        QTRY_COMPARE(c.Label1->text(), QStringLiteral(" EON : Encore"));
        QVERIFY(std::fabs(w->State().CurrentDate + 1000) < 1e-9);
        QCOMPARE(marked(), QList<int>{5});

        // The files of another set are no business of the window.
        writeFile(fixture->folder + "Sets/Echelle 2.ini", scaleOf("Ailleurs"));
        QTest::qWait(600);
        QCOMPARE(c.Label1->text(), QStringLiteral(" EON : Encore"));
        QVERIFY(boxes->Shown.isEmpty());
    }

    // A set whose files cannot be read leaves the period display cleared
    // (the two captions stay) and says nothing.
    void unreadableSetGivesEmptyTables_data()
    {
        QTest::addColumn<bool>("missingKey");
        QTest::newRow("no Echelle key") << true;
        QTest::newRow("missing files") << false;
    }
    void unreadableSetGivesEmptyTables()
    {
        QFETCH(bool, missingKey);
        auto w = window();
        const MainWindowControls c(*w);
        QCOMPARE(c.Label1->text(), " EON : Depart");
        QVERIFY(c.BtnNavBio->isEnabled());
        QVERIFY(!w->CurrentBioImage().isEmpty());
        if (missingKey) {
            IniFile(fixture->catalogue()).update([](IniDocument& doc) {
                doc.eraseSection(setName(5));
                doc.writeString(setName(5), "Evenement", "Sets/Absent.ini");
            });
        }
        else {
            QFile::remove(fixture->folder + "Sets/Echelle 5.ini");
            QFile::remove(fixture->folder + "Sets/Evenement 5.ini");
        }
        choose(*w, 5);
        QCOMPARE(w->State().Scale.ListBox1, QStringList());
        QCOMPARE(w->State().Events.count(), 0);
        QCOMPARE(w->Scene().EventSpheres.size(), 0);
        QCOMPARE(c.Label1->text(), QString());
        QVERIFY(!c.BtnNavBio->isEnabled());
        QVERIFY(!c.BtnNavPaleo->isEnabled());
        QCOMPARE(c.PanelColor->Color(), clBtnFace);
        QVERIFY(w->CurrentBioImage().isEmpty() && w->CurrentPaleoImage().isEmpty());
        QVERIFY(c.Image1->pixmap().isNull() && c.Image2->pixmap().isNull());
        QCOMPARE(c.LMDStaticTextBio->Caption(), "Bio");
        QCOMPARE(boxes->texts(), QStringList());
    }

    void noCatalogueLeavesTheMenuEmpty()
    {
        QFile::remove(fixture->catalogue());
        auto w = window();
        const MainWindowControls c(*w);
        QVERIFY(w->State().ListBox4.isEmpty());
        QVERIFY(c.Donnes1->actions().isEmpty());
        QCOMPARE(boxes->texts(), QStringList());
    }

    // A data file that is a pipe or a device neither stops the start nor is
    // read: each is named in an error, and the files of the set that are
    // files show.
    void dataFilesThatAreNoFilesAreRefused()
    {
        const QString fifo = fixture->folder + "Evenement.ini";
        QVERIFY(QFile::remove(fifo));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        const QString zero = fixture->folder + "Sets/Evenement 4.ini";
        QVERIFY(QFile::remove(zero));
        QVERIFY(QFile::link("/dev/zero", zero));
        const auto refusal = [](const QString& path) -> QString {
            return "Le fichier " + path + " n'a pas été lu : ce n'est pas un fichier ordinaire.";
        };
        auto w = window();
        const MainWindowControls c(*w);
        QCOMPARE(boxes->texts(TMessageKind::Error), QStringList{refusal(fifo)});
        QCOMPARE(c.Label1->text(), " EON : Depart");
        choose(*w, 4);
        QCOMPARE(boxes->texts(TMessageKind::Error), QStringList({refusal(fifo), refusal(zero)}));
        QCOMPARE(c.Label1->text(), " EON : Set 4");
    }

    // Personal events not saved and kept by the user: nothing changes.
    void keptPersonalEventsStopTheSwitch()
    {
        auto w = window();
        const MainWindowControls c(*w);
        w->State().PersonalModified = true;
        item(*w, 2)->trigger();
        QCOMPARE(w->State().ScaleFileName, fixture->folder + "Echelle.ini");
        QCOMPARE(c.Label1->text(), " EON : Depart");
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
