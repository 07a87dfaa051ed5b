// The viewer's shared state, without a window: how it starts, the files of
// the start and of a data set, the event labels and the period links.
#include "viewer/data/Catalogue.h"
#include "viewer/state/ViewerState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The present, no touched event, the data set's own list, every part
    // of the window shown, the lock closed with no password to open it.
    void startsAsTheWindowIsMade()
    {
        const ViewerState s;
        QCOMPARE(s.CurrentDate, 0.0);
        QCOMPARE(s.TouchedEventIndex, -1);
        QVERIFY(!s.PersonalMode && !s.PersonalModified && !s.DebugMode);
        QCOMPARE(s.Interface, InterfaceSwitches{});
        QVERIFY(s.Interface.Frise && s.Interface.Date1An && s.Interface.AffichagePaleo);
        QVERIFY(s.Locked);
        QCOMPARE(s.UnlockPassword.kind(), UnlockSecret::Kind::None);
        QVERIFY(s.ScaleFileName.isEmpty() && s.EventFileName.isEmpty() && s.ConfigFileName.isEmpty());
        QVERIFY(s.Scale.ListBox1.isEmpty() && s.Events.count() == 0);
    }

    // The start always reads the data set of the data folder; a data set of
    // the catalogue names its files relative to it, in any letter case.
    void filesInUse()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        ViewerState s;
        s.UseStartFiles(folder);
        QCOMPARE(s.ScaleFileName, folder + "Echelle.ini");
        QCOMPARE(s.EventFileName, folder + "Evenement.ini");

        QVERIFY(QDir(folder).mkpath("Sets"));
        QFile scale(folder + "Sets/Echelle2.ini");
        QVERIFY(scale.open(QIODevice::WriteOnly));
        scale.close();
        s.UseDataSetFiles(folder, DataSetFiles{"sets\\ECHELLE2.INI", "Sets/Absent.ini"});
        QCOMPARE(s.ScaleFileName, folder + "Sets/Echelle2.ini");
        QCOMPARE(s.EventFileName, folder + "Sets/Absent.ini");
    }

    // The labels show an event after a space; no event, no text; an index
    // past the list (spheres older than the list) gives the space alone.
    void eventLabels()
    {
        ViewerState s;
        s.Events.ListBox2 = {"-66", "-65"};
        s.Events.ListBox3 = {"Fin des dinosaures", ""};
        QCOMPARE(s.TouchedEventLabel(), QString());
        s.TouchedEventIndex = 0;
        QCOMPARE(s.TouchedEventLabel(), " Fin des dinosaures");
        QCOMPARE(s.EventLabel(1), " ");
        QCOMPARE(s.EventLabel(2), " ");
        QCOMPARE(s.EventLabel(-1), QString());
    }

    // The link buttons open the pages of LinkRow; a row the table no longer
    // has (another data set was read) opens nothing.
    void periodLinks()
    {
        ViewerState s;
        ScaleRow row;
        row[ColLienBio] = "Html/bio.html";
        row[ColLienPaleo] = "Html/paleo.html";
        s.Scale.ListBox1 = {"-4569"};
        s.Scale.StringGrid1 = {row};
        QCOMPARE(s.PeriodLink(ColLienBio), "Html/bio.html");
        QCOMPARE(s.PeriodLink(ColLienPaleo), "Html/paleo.html");
        s.LinkRow = 1;
        QCOMPARE(s.PeriodLink(ColLienBio), QString());
        s.LinkRow = -1;
        QCOMPARE(s.PeriodLink(ColLienPaleo), QString());
    }
};

QTEST_GUILESS_MAIN(TestState)
#include "tst_state.moc"
