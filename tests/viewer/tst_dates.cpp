// The date as the viewer's windows write it, to the last digit, after the
// ways a user moves it: the keys, "Aller à...", the limits, an added event, a
// change of data set. Every window is made as the program makes it and is
// driven through its controls, found by their names.
#include "platform/controls/TLEDDisplay.h"
#include "platform/dialogs/MessageBoxes.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/startup/Startup.h"
#include "tests/WhenModal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Two data sets; the first has a period that starts at -143,1.
const char* const Catalogue = "[Terre]\r\nEchelle=Echelle.ini\r\nEvenement=Evenement.ini\r\n"
                              "[Lune]\r\nEchelle=Lune.ini\r\nEvenement=Evenement.ini\r\n";
const char* const Scale = "[-4569]\r\neon=Hadeen\r\ncouleur=255\r\n"
                          "[-541]\r\neon=Phanerozoique\r\ncouleur=65280\r\n"
                          "[-143,1]\r\neon=Phanerozoique\r\nsysteme=Cretace\r\ncouleur=65535\r\n";
const char* const Events = "[-66]\r\nEvenement=Extinction des dinosaures\r\n";


} // namespace

class TstDates : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<TMessageBoxHook> m_boxes;
    std::unique_ptr<QuelmarWindows> m_windows;

    QWidget& main() const { return *m_windows->QuelmarF1; }

    // The sign and the two displays, as one reads them: "-0143,100".
    QString shown() const
    {
        return main().findChild<QLabel*>(QStringLiteral("Signe"))->text()
            + main().findChild<TLEDDisplay*>(QStringLiteral("LEDDisplay1"))->text() + u','
            + main().findChild<TLEDDisplay*>(QStringLiteral("LEDDisplay2"))->text();
    }
    QAction* item(const char* name) const { return main().findChild<QAction*>(QLatin1String(name)); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&main(), k, modifiers); }

    // "Aller à..." from its shortcut, the text typed and Enter.
    void goTo(const QString& typed)
    {
        whenModal(this, [typed](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("AllerA"));
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
            if (dialog->isVisible()) // refused: the test must not wait for ever
                dialog->close();
        });
        key(Qt::Key_G, Qt::ControlModifier);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString folder = m_dir.path() + u'/';
        writeFile(folder + "Donnees.ini", Catalogue);
        writeFile(folder + "Echelle.ini", Scale);
        // A long scale: one period every 50 Ma, each a system of its own.
        QByteArray longScale;
        for (int start = -4550; start <= 0; start += 50)
            longScale += "[" + QByteArray::number(start) + "]\r\neon=E\r\nsysteme=S" + QByteArray::number(start)
                + "\r\ncouleur=255\r\n";
        writeFile(folder + "Lune.ini", longScale);
        writeFile(folder + "Evenement.ini", Events);
    }
    void init()
    {
        m_boxes = std::make_unique<TMessageBoxHook>();
        m_windows = std::make_unique<QuelmarWindows>();
        CreateWindows(*m_windows, m_dir.path() + u'/', {});
        main().show();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }
    void cleanup()
    {
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        m_windows.reset();
        m_boxes.reset();
    }

    // The keys land on the dates they step to, and the displays write those
    // dates' own digits.
    void keySteps_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Left three times") << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left} << "-0000,030";
        QTest::newRow("Right, Page Down") << QList<int>{Qt::Key_Right, Qt::Key_PageDown} << "-0000,990";
        QTest::newRow("Page Up, Left") << QList<int>{Qt::Key_PageUp, Qt::Key_Left} << "+0000,990";
        // Past the lower limit, the knob stops at -4569 itself.
        QTest::newRow("Ctrl+Page Down to the limit")
            << QList<int>(47, (Qt::ControlModifier | Qt::Key_PageDown).toCombined()) << "-4569,000";
    }
    void keySteps()
    {
        QFETCH(QList<int>, keys);
        key(Qt::Key_Home);
        for (int k : keys)
            key(QKeyCombination::fromCombined(k).key(), QKeyCombination::fromCombined(k).keyboardModifiers());
        QTEST(shown(), "expected");
    }

    // "Aller à..." lands on the date typed, or on the start of the period
    // named, and shows it as written.
    void goToShowsTheDateAskedFor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("-3500") << "-3500" << "-3500,000";
        QTest::newRow("-7,3") << "-7,3" << "-0007,300";
        QTest::newRow("-123.456") << "-123.456" << "-0123,456";
        QTest::newRow("Crétacé") << "Cretace" << "-0143,100";
    }
    void goToShowsTheDateAskedFor()
    {
        QFETCH(QString, typed);
        goTo(typed);
        QTEST(shown(), "expected");
        // A refresh from the fine knob, as a change of data set makes, keeps it.
        item("D1")->trigger();
        QTEST(shown(), "expected");
    }

    // An event added at the date leaves the date where it was, and the
    // dialog writes the date as the displays do.
    void addingAnEventKeepsTheDate()
    {
        goTo(QStringLiteral("-123,456"));
        item("Personnalise1")->trigger();
        QString label;
        whenModal(this, [&label](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("EditionEven"));
            label = dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text();
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            edit->insert(QStringLiteral("Mon événement"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        item("Editervnement1")->trigger();
        QCOMPARE(label, QStringLiteral("Date de l'événement : -123,456 Ma"));
        QCOMPARE(shown(), QStringLiteral("-0123,456"));
        // The added event is the one the marker now touches.
        QCOMPARE(main().findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral(" Mon événement"));
    }

    // The scale window opens with the period of the date selected, in view;
    // Enter goes to its start.
    void scaleWindowOpensAtThePeriod()
    {
        item("D1")->trigger(); // the long scale
        goTo(QStringLiteral("-1234,5"));
        int selected = -1;
        bool inView = false;
        QString start;
        whenModal(this, [&](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("EchelleStrati"));
            auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
            const QModelIndexList rows = grid->selectionModel()->selectedRows();
            if (rows.size() == 1) {
                selected = rows.first().row();
                inView = grid->viewport()->rect().contains(grid->visualRect(rows.first()));
            }
            start = selected >= 0 ? grid->item(selected, 0)->text() : QString();
            QTest::keyClick(grid, Qt::Key_Return);
            if (dialog->isVisible()) // nothing selected: the test must not wait for ever
                dialog->close();
        });
        main().findChild<QAbstractButton*>(QStringLiteral("BtnStrati"))->click();
        QCOMPARE(start, QStringLiteral("-1250"));
        QCOMPARE(selected, 25); // the 26th start from the present
        QVERIFY(inView);
        QCOMPARE(shown(), QStringLiteral("-1250,000"));
    }
};

QTEST_MAIN(TstDates)
#include "tst_dates.moc"
