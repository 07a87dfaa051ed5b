// The personal spiral in the main window: personal mode, the event dialog
// (the real one, answered by keys and clicks), saving and opening ".cal"
// files, and leaving with unsaved events by the menu, a data set or closing.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/dialogs/TFileDialog.h"
#include "platform/gl/GLSceneViewer.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/SpecialFolderPath.h"
#include "viewer/mainwindow/CommandLine.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/personal/QuelmarU3.h"
#include "tests/TestFiles.h"
#include "tests/viewer/MainWindowControls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <functional>
#include <memory>

namespace {

// The question texts are compared whole against what the window shows, the "\r" between the two
// lines included, so any change to the window's wording must be made here too.
const QString LeaveQuestion = QStringLiteral("Quitter la spirale personnalisée\rsans la sauvegarder ?");
const QString ReplaceQuestion = QStringLiteral("Remplacer la spirale personnalisée\rsans la sauvegarder ?");

// A program folder whose start-up events are at -4000, -1000 and -500 Ma,
// with a second data set in the catalogue, and a folder for ".cal" files.
struct Fixture {
    // init makes a new Fixture before each test, so every test starts from these files in a fresh
    // temporary folder that QTemporaryDir removes when the Fixture is destroyed.
    QTemporaryDir dir;
    // The trailing slash matters: the folder is handed to the window as a prefix and the files
    // below are built by appending names to it.
    QString folder = dir.path() + u'/';
    QString cals = dir.path() + QStringLiteral("/cal/");
    Fixture()
    {
        // The "cal" folder receives the saved and opened ".cal" files; "Sets" holds the second
        // data set.
        QDir(folder).mkpath("cal");
        QDir(folder).mkpath("Sets");
        // Sections are dates in Ma; these three events are the ones personal mode starts with, and
        // the tests rely on their order (-4000 at index 0, -1000 at 1, -500 at 2).
        writeFile(folder + "Echelle.ini", "[-4569]\r\neon=Depart\r\n");
        writeFile(folder + "Evenement.ini", "[-4000]\r\nEvenement=Premiers oc\xe9" "ans\r\n"
                                            "[-1000]\r\nEvenement=Algues\r\n"
                                            "[-500]\r\nEvenement=Poissons\r\n");
        writeFile(folder + "Sets/Echelle.ini", "[-4569]\r\neon=Autre\r\n");
        writeFile(folder + "Sets/Evenement.ini", "[-300]\r\nEvenement=Autre jeu\r\n");
        // The catalogue names one extra data set, "Autre"; switchingDataSetsFromPersonalMode
        // expects its single event "Autre jeu" and eon "Autre" after the switch.
        writeFile(folder + "Donnees.ini", "[Autre]\r\nEchelle=Sets/Echelle.ini\r\nEvenement=Sets/Evenement.ini\r\n");
    }
};

// Types a text as keys; accented letters too, which QTest::keyClicks refuses.
void type(QWidget* w, const QString& text)
{
    // Each character goes out as its own key click with Qt::Key_unknown, so the line edit inserts
    // the event's text rather than acting on a key code.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Runs `act` on the dialog once it is shown modally; closes it with
// "Annuler" if `act` left it open, so that a failing test never hangs.
void whenShown(TEditionEven& dialog, std::function<void(TEditionEven&)> act)
{
    // The timer is a child of the dialog, so it is freed with the dialog even if the dialog never
    // shows; it must poll because the modal exec blocks the caller, and its timeouts are then
    // delivered by the dialog's own event loop.
    auto* poll = new QTimer(&dialog);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, act, poll] {
        // Ticks that come before the dialog is shown do nothing, and polling continues.
        if (!dialog.isVisible())
            return;
        // Stopping and deferring the deletion makes `act` run only once; deleteLater is used
        // because this code runs inside the timer's own timeout.
        poll->stop();
        poll->deleteLater();
        act(dialog);
        // Rejecting ends the modal exec, so the call that opened the dialog returns even when
        // `act` failed a check partway through.
        if (dialog.isVisible())
            dialog.reject();
    });
    poll->start();
}

// What the dialog showed when it opened.
struct Shown {
    QString caption;
    QString date;
    QString text;
    QString event; // which event the dialog changes
    bool deleteEnabled = false;
    bool focusInText = false;
};

// Read while the dialog first shows, before `act` types or clicks, so the fields hold what the
// window filled in.
Shown look(TEditionEven& d)
{
    return {d.BtnModif->text(), d.Label2->text(), d.Edit1->text(), d.LabelEvenement->text(),
            d.BtnSupp->isEnabled(), d.focusWidget() == d.Edit1};
}

} // namespace

// init creates a fresh fixture, message-box hook and event dialog before each test; the window is
// built inside each test by makeWindow, and cleanup tears everything down in dependency order.
class TstPersonalWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fixture;
    // Records every message box shown and answers each one with the next entry of Answers.
    std::unique_ptr<TMessageBoxHook> boxes;
    // Owned by the test and lent to the window by makeWindow, so the tests drive the real dialog
    // with keys and clicks.
    std::unique_ptr<TEditionEven> dialog;
    std::unique_ptr<TQuelmarF1> w;
    std::unique_ptr<MainWindowControls> c;
    // Only the file-dialog hook appends to it; tests clear it to check that no dialog ran.
    QStringList filesAsked; // the dialogs run, as "objectName|InitialDir|filter"

    // Builds the main window from the fixture's folder with the given command-line arguments;
    // startingWithAPersonalFile calls it twice, and the second call replaces the first window.
    void makeWindow(const QStringList& arguments = {})
    {
        w = std::make_unique<TQuelmarF1>(fixture->folder, arguments);
        c = std::make_unique<MainWindowControls>(*w);
        // The window then opens the test's dialog instead of its own, so whenShown can reach it.
        w->Windows().EditionEven = dialog.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    // The file dialogs answer with `name`, or are cancelled when it is empty.
    void answerFiles(const QString& name)
    {
        // While this static hook is set, each file dialog returns at once instead of running: it
        // records its object name, initial folder and filter, takes `name` as its file, and
        // returns false to cancel when `name` is empty. cleanup clears the hook.
        TFileDialog::testAnswer = [this, name](TFileDialog& d) {
            filesAsked << d.objectName() + u'|' + d.InitialDir + u'|' + d.qtFilter();
            d.FileName = name;
            return !name.isEmpty();
        };
    }

    // Personnalise1 is a toggle; triggering it again leaves personal mode, as several tests do.
    void enterPersonalMode()
    {
        c->Personnalise1->trigger();
        QVERIFY(c->Personnalise1->isChecked());
    }

    // Opens "Editer événement" and runs `act` in the dialog; returns what it showed.
    Shown editEvent(std::function<void(TEditionEven&)> act)
    {
        // `shown` is filled inside the timer callback, which runs during the modal dialog opened
        // by trigger; the reference capture stays valid because trigger returns only after the
        // dialog has closed.
        Shown shown;
        whenShown(*dialog, [&](TEditionEven& d) {
            shown = look(d);
            act(d);
        });
        c->Editervnement1->trigger();
        return shown;
    }

    // Return in the text field activates the default button (dialogAsDesigned checks BtnModif is
    // default). The "Ajouter" caption proves that no event was under the marker, so the text was
    // added rather than replacing an event.
    void addEvent(const QString& text)
    {
        const Shown shown = editEvent([&](TEditionEven& d) {
            type(d.Edit1, text);
            QTest::keyClick(d.Edit1, Qt::Key_Return);
        });
        QCOMPARE(shown.caption, QStringLiteral("Ajouter"));
    }

    void save(const QString& name)
    {
        answerFiles(name);
        c->Sauvegarder1->trigger();
    }

    void open(const QString& name)
    {
        answerFiles(name);
        c->Ouvrir1->trigger();
    }

    // Gives each sphere as "name#tag", so a test can see how spheres are numbered after a
    // deletion.
    QStringList sphereNames() const
    {
        QStringList names;
        for (const TSceneSphere* s : w->Scene().EventSpheres)
            names << s->name + u'#' + QString::number(s->tag);
        return names;
    }

private Q_SLOTS:
    // Runs before each test; the message-box hook exists before any window, so no real box can
    // ever block a run.
    void init()
    {
        fixture = std::make_unique<Fixture>();
        boxes = std::make_unique<TMessageBoxHook>();
        dialog = std::make_unique<TEditionEven>();
        filesAsked.clear();
    }
    // Order matters: the controls refer to the window, and the window holds a pointer to the
    // dialog, so each is destroyed before what it uses. The file hook is cleared so it cannot
    // answer dialogs in a later test.
    void cleanup()
    {
        c.reset();
        w.reset();
        dialog.reset();
        boxes.reset();
        TFileDialog::testAnswer = nullptr;
    }

    // Checks the dialog alone, with no window: layout, texts, date formatting, and the value
    // EditEvent returns for each way of closing it.
    void dialogAsDesigned()
    {
        TEditionEven& d = *dialog;
        QCOMPARE(d.windowTitle(), QStringLiteral("Edition d'un événement"));
        QCOMPARE(d.size(), QSize(394, 251));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(!(d.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        QVERIFY(d.findChild<QWidget*>("ScrewPanel1"));
        QCOMPARE(d.Label2->font().pixelSize(), 16);
        QCOMPARE(d.Label1->text(), QStringLiteral("Texte de l'événement :"));
        QCOMPARE(d.BtnSupp->text(), QStringLiteral("Supprimer"));
        QCOMPARE(d.BtnCancel->text(), QStringLiteral("Annuler"));
        QVERIFY(d.BtnModif->isDefault());
        for (const char* name : {"Label1", "Label2", "LabelEvenement", "Edit1", "Label3", "Edit2", "Edit3", "BtnModif",
                                 "BtnSupp", "BtnCancel"})
            QVERIFY2(d.findChild<QWidget*>(name), name);

        // -4550 is shown with a decimal comma and three decimals ("-4550,000"), while EventDate
        // keeps the plain number.
        d.SetEventDate(-4550);
        QCOMPARE(d.Label2->text(), QStringLiteral("Date de l'événement : -4550,000 Ma"));
        QCOMPARE(d.EventDate, -4550.0);
        d.SetEventText("Texte");
        QCOMPARE(d.Edit1->text(), QStringLiteral("Texte"));

        // Escape and "Annuler" answer 0 even after a button was used before.
        d.BtnModif->setText("Modifier");
        // key 0 stands for clicking "Annuler" instead of pressing a key; both passes type "
        // changé" first, and EventText must stay "Texte", so a cancelled edit keeps nothing.
        for (int key : {int(Qt::Key_Escape), 0}) {
            d.EditAction = TEditionEven::DeleteEvent;
            whenShown(d, [key](TEditionEven& dd) {
                type(dd.Edit1, " changé");
                if (key)
                    QTest::keyClick(dd.Edit1, Qt::Key(key));
                else
                    dd.BtnCancel->click();
            });
            QCOMPARE(d.EditEvent(), int(TEditionEven::NoAction));
            QCOMPARE(d.EventText, QStringLiteral("Texte"));
        }
        // Supprimer returns DeleteEvent, while Return in the text field goes through the default
        // button and returns ModifyEvent.
        whenShown(d, [](TEditionEven& dd) { dd.BtnSupp->click(); });
        QCOMPARE(d.EditEvent(), int(TEditionEven::DeleteEvent));
        whenShown(d, [](TEditionEven& dd) { QTest::keyClick(dd.Edit1, Qt::Key_Return); });
        QCOMPARE(d.EditEvent(), int(TEditionEven::ModifyEvent));
    }

    // The three personal items are disabled outside personal mode, enabled inside it, and disabled
    // again when leaving.
    void personalModeEnablesItsItems()
    {
        makeWindow();
        const QList<QAction*> items{c->Editervnement1, c->Sauvegarder1, c->Ouvrir1};
        for (QAction* a : items)
            QVERIFY(!a->isEnabled());
        enterPersonalMode();
        for (QAction* a : items)
            QVERIFY(a->isEnabled());
        // The three events of Evenement.ini become the start of the personal list.
        QCOMPARE(w->State().Events.count(), 3); // the data set's events start the personal list
        c->Personnalise1->trigger();
        QVERIFY(!c->Personnalise1->isChecked());
        for (QAction* a : items)
            QVERIFY(!a->isEnabled());
        // Nothing was changed, so leaving asks no question.
        QCOMPARE(boxes->texts(), QStringList()); // nothing unsaved, nothing asked
    }

    // The added event's section is "-65,000" whatever the decimal separator
    // of the user's locale.
    void addAtTheCurrentDateAndSave_data()
    {
        // Both the Qt default locale and the C locale are set, so the test covers a number
        // formatted through either one.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("cLocale");
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("en_US.UTF-8");
        QTest::newRow("decimal comma") << QLocale(QLocale::French, QLocale::France) << QByteArray("fr_FR.UTF-8");
    }
    void addAtTheCurrentDateAndSave()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, cLocale);
        // Holds the current default so it can be restored after the dialog.
        const QLocale before;
        QLocale::setDefault(locale);
        std::setlocale(LC_ALL, cLocale.constData());

        makeWindow();
        enterPersonalMode();
        // No event lies at -65 Ma, so TouchedEventIndex is -1 and the dialog opens in adding mode.
        w->GoToDate(-65);
        QCOMPARE(w->State().TouchedEventIndex, -1);
        const Shown shown = editEvent([](TEditionEven& d) {
            type(d.Edit1, "Ma météorite");
            QTest::keyClick(d.Edit1, Qt::Key_Return);
        });
        // Restored before the comparisons, so a failing QCOMPARE cannot leave the changed locales
        // to the following tests.
        QLocale::setDefault(before);
        std::setlocale(LC_ALL, "C");

        QCOMPARE(shown.caption, QStringLiteral("Ajouter"));
        QCOMPARE(shown.date, QStringLiteral("Date de l'événement : -65,000 Ma"));
        QCOMPARE(shown.text, QString());
        QCOMPARE(shown.event, QStringLiteral("Nouvel événement à cette date."));
        QVERIFY(!shown.deleteEnabled);
        QVERIFY(shown.focusInText);
        // ListBox2 holds the date texts and ListBox3 the event texts, in parallel; the date is
        // "-65,000" with a comma in both rows.
        QCOMPARE(w->State().Events.ListBox2.last(), QStringLiteral("-65,000"));
        QCOMPARE(w->State().Events.ListBox3.last(), QStringLiteral("Ma météorite"));
        QVERIFY(w->State().PersonalModified);
        // Three start-up spheres plus the new one.
        QCOMPARE(w->Scene().EventSpheres.size(), 4);
        // The recompute found the new event under the marker.
        QCOMPARE(w->State().TouchedEventIndex, 3);
        QCOMPARE(c->Label3->text(), QStringLiteral(" Ma météorite"));

        save(fixture->cals + "mes.cal");
        // One save dialog ran, starting in the user's personal folder and filtered to ".cal".
        QCOMPARE(filesAsked, QStringList{"SaveDialog1|" + SpecialFolderPath(CSIDL_PERSONAL)
                                         + "|Evénements personnalisés (*.cal)"});
        QVERIFY(!w->State().PersonalModified);
        // endsWith because the three start-up events are written before the new one.
        QVERIFY(readFile(fixture->cals + "mes.cal").endsWith("[-65,000]\r\nEvenement=Ma m\xe9t\xe9orite\r\n"));
    }

    void placeTypedWithTheEventIsSaved()
    {
        makeWindow();
        enterPersonalMode();
        w->GoToDate(-66);
        // A place that cannot be read keeps the dialog open; a good one is kept.
        editEvent([](TEditionEven& d) {
            type(d.Edit1, "Chicxulub");
            // Latitude "21,4" is typed with a comma; longitude -200 is what the test expects to be
            // refused.
            type(d.Edit2, "21,4");
            type(d.Edit3, "-200");
            QTest::keyClick(d.Edit1, Qt::Key_Return);
            QVERIFY(d.isVisible());
            QVERIFY(!d.LabelErreur->text().isEmpty());
            // Clearing first keeps the refused "-200" from staying in front of the new value.
            d.Edit3->clear();
            type(d.Edit3, "-89.5");
            QTest::keyClick(d.Edit1, Qt::Key_Return);
        });
        // Places runs parallel to the event lists, one entry per event, and the added event has a
        // place.
        QCOMPARE(w->State().Events.count(), w->State().Events.Places.size());
        QVERIFY(w->State().Events.place(w->State().Events.count() - 1).has_value());
        save(fixture->cals + "lieu.cal");
        // The file stores the place with decimal points, while the dialog shows it with commas.
        QVERIFY(readFile(fixture->cals + "lieu.cal")
                    .endsWith("[-66,000]\r\nEvenement=Chicxulub\r\nLatitude=21.4\r\nLongitude=-89.5\r\n"));
        // The dialog shows the place of the touched event.
        const Shown shown = editEvent([](TEditionEven& d) {
            QCOMPARE(d.Edit2->text(), QStringLiteral("21,4"));
            QCOMPARE(d.Edit3->text(), QStringLiteral("-89,5"));
            d.BtnCancel->click();
        });
        // The marker is still at -66, so the saved event is now touched and the dialog opens in
        // modifying mode, showing its place.
        QCOMPARE(shown.caption, QStringLiteral("Modifier"));
    }

    void modifyAndDeleteTheTouchedEvent()
    {
        makeWindow();
        enterPersonalMode();
        w->GoToDate(-1000);
        // -1000 is the second start-up event, index 1.
        QCOMPARE(w->State().TouchedEventIndex, 1);

        Shown shown = editEvent([](TEditionEven& d) {
            // Selecting all makes the typed text replace the old one instead of being appended to
            // it.
            d.Edit1->selectAll();
            type(d.Edit1, "Algues bleues");
            d.BtnModif->click();
        });
        QCOMPARE(shown.caption, QStringLiteral("Modifier"));
        QCOMPARE(shown.text, QStringLiteral("Algues"));
        QCOMPARE(shown.date, QStringLiteral("Date de l'événement : -1000,000 Ma"));
        // The event being modified stays in sight while its text is typed over.
        QCOMPARE(shown.event, QStringLiteral("Événement modifié : « Algues »"));
        QVERIFY(shown.deleteEnabled);
        QVERIFY(shown.focusInText);
        // Modifying changes only the text; the date texts are still exactly the three start-up
        // dates.
        QCOMPARE(w->State().Events.ListBox2, (QStringList{"-4000", "-1000", "-500"})); // the date stays as it was
        QCOMPARE(w->State().Events.ListBox3[1], QStringLiteral("Algues bleues"));
        QCOMPARE(c->Label3->text(), QStringLiteral(" Algues bleues"));
        QVERIFY(w->State().PersonalModified);

        // The flag is cleared by hand so the following cancel can be shown to leave it false.
        w->State().PersonalModified = false;
        editEvent([](TEditionEven& d) { QTest::keyClick(d.Edit1, Qt::Key_Escape); });
        QCOMPARE(w->State().Events.ListBox3[1], QStringLiteral("Algues bleues"));
        QVERIFY(!w->State().PersonalModified); // cancelled: nothing changed

        // The marker is still on the event at -1000, so Supprimer removes it from both lists.
        editEvent([](TEditionEven& d) { d.BtnSupp->click(); });
        QCOMPARE(w->State().Events.ListBox2, (QStringList{"-4000", "-500"}));
        QCOMPARE(w->State().Events.ListBox3, (QStringList{"Premiers océans", "Poissons"}));
        QVERIFY(w->State().PersonalModified);
        // Sphere names and tags follow the new positions: the event at -500 becomes Evenement2
        // with tag 2.
        QCOMPARE(sphereNames(), (QStringList{"Evenement1#1", "Evenement2#2"}));
        // The deleted event was the one under the marker, so nothing is touched and the label is
        // empty.
        QCOMPARE(w->State().TouchedEventIndex, -1);
        QCOMPARE(c->Label3->text(), QString());
        // The event after the deleted one answers under its new number.
        w->GoToDate(-500);
        QCOMPARE(w->State().TouchedEventIndex, 1);
        QCOMPARE(c->Label3->text(), QStringLiteral(" Poissons"));
    }

    // The old file held two other events; saving rewrites it with exactly the current three, so
    // nothing of the old content remains.
    void savingOverAFileLeavesOnlyTheCurrentEvents()
    {
        const QString file = fixture->cals + "ancien.cal";
        writeFile(file, "[-10]\r\nEvenement=Vieux\r\n[-20]\r\nEvenement=Autre vieux\r\n");
        makeWindow();
        enterPersonalMode();
        save(file);
        QCOMPARE(readFile(file), QByteArray("[-4000]\r\nEvenement=Premiers oc\xe9" "ans\r\n"
                                            "[-1000]\r\nEvenement=Algues\r\n"
                                            "[-500]\r\nEvenement=Poissons\r\n"));
        QCOMPARE(boxes->texts(), QStringList());
    }

    // Events of equal date texts come from files with a section written
    // twice; the saved file keeps them apart, at the same date.
    void eventsOfTheSameDateSurviveSavingAndOpening()
    {
        // The lists are set directly, without the dialog, to make two events with the same date
        // text.
        makeWindow();
        enterPersonalMode();
        w->State().Events.ListBox2 = QStringList{"-65,000", "-65,000"};
        w->State().Events.ListBox3 = QStringList{"Premier", "Second"};
        save(fixture->cals + "doubles.cal");
        open(fixture->cals + "doubles.cal");
        QCOMPARE(w->State().Events.ListBox3, (QStringList{"Premier", "Second"}));
        QCOMPARE(w->Scene().EventSpheres.size(), 2);
        // Both reopened events come back as two spheres at one place, since they share a date.
        QCOMPARE(w->Scene().EventSpheres[0]->position(), w->Scene().EventSpheres[1]->position());
    }

    // The file's -1000 event is later deleted to make the spiral unsaved.
    void openingAsksBeforeReplacingUnsavedEvents()
    {
        const QString file = fixture->cals + "autre.cal";
        writeFile(file, "[-1000]\r\nEvenement=Du fichier\r\n[-200]\r\nEvenement=Encore\r\n");
        makeWindow();
        enterPersonalMode();

        // Nothing unsaved: no question.
        open(file);
        QCOMPARE(boxes->texts(), QStringList());
        QCOMPARE(filesAsked, QStringList{"OpenDialog1|" + SpecialFolderPath(CSIDL_PERSONAL)
                                         + "|Evénements personnalisés (*.cal)"});
        QCOMPARE(w->State().Events.ListBox3, (QStringList{"Du fichier", "Encore"}));
        QCOMPARE(w->Scene().EventSpheres.size(), 2);
        QVERIFY(!w->State().PersonalModified);

        // Unsaved, answered No: nothing changes and no file is asked for.
        w->GoToDate(-1000);
        editEvent([](TEditionEven& d) { d.BtnSupp->click(); });
        QVERIFY(w->State().PersonalModified);
        filesAsked.clear();
        // Each question takes the next answer in order; one answer is given per question expected.
        boxes->Answers = {TMessageAnswer::No};
        open(file);
        QCOMPARE(boxes->Shown.size(), 1);
        QCOMPARE(boxes->Shown[0].text, ReplaceQuestion);
        QCOMPARE(boxes->Shown[0].buttons, TQuestionButtons::NoOk);
        // Answering No stops before any file dialog.
        QCOMPARE(filesAsked, QStringList());
        QCOMPARE(w->State().Events.ListBox3, QStringList{"Encore"});
        QVERIFY(w->State().PersonalModified);

        // Answered OK, then the dialog cancelled: still nothing changes.
        boxes->Answers = {TMessageAnswer::Ok};
        // An empty name makes the file dialog report a cancel.
        open(QString());
        QCOMPARE(w->State().Events.ListBox3, QStringList{"Encore"});
        QVERIFY(w->State().PersonalModified);

        // Answered OK: the file's events, and nothing left unsaved.
        boxes->Answers = {TMessageAnswer::Ok};
        open(file);
        QCOMPARE(w->State().Events.ListBox3, (QStringList{"Du fichier", "Encore"}));
        // The marker is still at -1000, so after opening, the file's first event is the touched
        // one.
        QCOMPARE(w->State().TouchedEventIndex, 0);
        QCOMPARE(c->Label3->text(), QStringLiteral(" Du fichier"));
        QVERIFY(!w->State().PersonalModified);
        boxes->Shown.clear();
        // The file's events are saved, so leaving asks nothing and the start-up events come back.
        c->Personnalise1->trigger();
        QCOMPARE(boxes->texts(), QStringList());
        QCOMPARE(w->State().Events.ListBox3, (QStringList{"Premiers océans", "Algues", "Poissons"}));
    }

    // A file with something in it but no event text is no event file: it is
    // refused, naming it, and nothing is replaced. An empty file is an empty
    // spiral, as one is saved.
    void filesWithoutSectionsOrTexts()
    {
        makeWindow();
        enterPersonalMode();
        const QStringList before = w->State().Events.ListBox3;
        // One file has only a comment line; the other has a section but no Evenement key. Both
        // must be refused.
        writeFile(fixture->cals + "commentaire.cal", "; rien\r\n");
        writeFile(fixture->cals + "sans.cal", "[-1000]\r\nautre=x\r\n");
        for (const char* name : {"commentaire.cal", "sans.cal"}) {
            boxes->Shown.clear();
            open(fixture->cals + name);
            QCOMPARE(w->State().Events.ListBox3, before);
            // Exactly one error per file, and its text must contain the file's name.
            QCOMPARE(boxes->texts(TMessageKind::Error).size(), 1);
            QVERIFY2(boxes->texts(TMessageKind::Error)[0].contains(QString::fromLatin1(name)),
                     qPrintable(boxes->texts(TMessageKind::Error)[0]));
        }

        // A file with no content opens as a spiral with no events, no spheres and an empty label.
        writeFile(fixture->cals + "vide.cal", "");
        open(fixture->cals + "vide.cal");
        QCOMPARE(w->State().Events.count(), 0);
        QVERIFY(w->Scene().EventSpheres.isEmpty());
        QCOMPARE(c->Label3->text(), QString());
    }

    void failedSaveKeepsTheEventsUnsaved()
    {
        const QString folder = fixture->cals + "protege";
        QVERIFY(QDir().mkpath(folder));
        // Only read and execute rights are left on the folder, so a file cannot be created in it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        makeWindow();
        enterPersonalMode();
        w->GoToDate(-65);
        addEvent("Perdu ?");
        save(folder + "/mes.cal");
        QCOMPARE(boxes->Shown.size(), 1);
        QCOMPARE(boxes->Shown[0].kind, TMessageKind::Error);
        // The error text names the full path, with "\r" separating its lines.
        QCOMPARE(boxes->Shown[0].text, "Ecriture du fichier : \r" + folder + "/mes.cal\rimpossible !");
        QVERIFY(w->State().PersonalModified);
        QCOMPARE(w->State().Events.count(), 4);
        QVERIFY(!QFile::exists(folder + "/mes.cal"));
        // Write permission is given back so the temporary folder can be removed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // A cancelled save keeps them unsaved too.
        boxes->Shown.clear();
        // Cancelling the save dialog shows no message and leaves the events unsaved.
        save(QString());
        QVERIFY(w->State().PersonalModified);
        QCOMPARE(boxes->texts(), QStringList());
    }

    void leavingFromTheMenuAsksAndReloads()
    {
        makeWindow();
        enterPersonalMode();
        w->GoToDate(-1000);
        editEvent([](TEditionEven& d) { d.BtnSupp->click(); });

        // Answering No keeps personal mode, its items and the unsaved list of two events.
        boxes->Answers = {TMessageAnswer::No};
        c->Personnalise1->trigger();
        QCOMPARE(boxes->Shown.size(), 1);
        QCOMPARE(boxes->Shown[0].kind, TMessageKind::Question);
        QCOMPARE(boxes->Shown[0].text, LeaveQuestion);
        QCOMPARE(boxes->Shown[0].buttons, TQuestionButtons::NoOk);
        QVERIFY(c->Personnalise1->isChecked());
        QVERIFY(c->Editervnement1->isEnabled());
        QVERIFY(w->State().PersonalModified);
        QCOMPARE(w->State().Events.count(), 2);

        boxes->Answers = {TMessageAnswer::Ok};
        c->Personnalise1->trigger();
        QVERIFY(!c->Personnalise1->isChecked());
        QVERIFY(!c->Editervnement1->isEnabled());
        QVERIFY(!w->State().PersonalModified);
        // The data set's events are back, with their spheres and the label.
        QCOMPARE(w->State().Events.count(), 3);
        QCOMPARE(w->Scene().EventSpheres.size(), 3);
        // The marker is still at -1000, where the start-up event "Algues" is found again.
        QCOMPARE(c->Label3->text(), QStringLiteral(" Algues"));
    }

    void closingWithUnsavedEvents()
    {
        makeWindow();
        // Counts emissions of the window's closed signal.
        QSignalSpy closed(w.get(), &TQuelmarF1::closed);
        enterPersonalMode();
        w->GoToDate(-65);
        addEvent("A garder");

        boxes->Answers = {TMessageAnswer::No};
        // Quitting with unsaved events asks the same question as leaving personal mode.
        c->Quitter1->trigger();
        QVERIFY(w->isVisible());
        QCOMPARE(closed.count(), 0);
        QVERIFY(c->Personnalise1->isChecked());
        QVERIFY(w->State().PersonalModified);
        QCOMPARE(boxes->texts(), QStringList{LeaveQuestion});

        boxes->Answers = {TMessageAnswer::Ok};
        c->Quitter1->trigger();
        QVERIFY(!w->isVisible());
        QCOMPARE(closed.count(), 1);
        // After OK the window closes with the personal list as it was; the start-up events are not
        // reloaded first.
        QCOMPARE(w->State().Events.count(), 4); // left without reloading
    }

    void closingWithSavedEventsAsksNothing()
    {
        makeWindow();
        QSignalSpy closed(w.get(), &TQuelmarF1::closed);
        enterPersonalMode();
        c->Quitter1->trigger();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(boxes->texts(), QStringList());
    }

    // A question is asked only when something is unsaved; the set is switched unless the answer is
    // No.
    void switchingDataSetsFromPersonalMode_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QList<TMessageAnswer>>("answers");
        QTest::addColumn<bool>("switched");
        QTest::newRow("saved") << false << QList<TMessageAnswer>{} << true;
        QTest::newRow("unsaved, No") << true << QList<TMessageAnswer>{TMessageAnswer::No} << false;
        QTest::newRow("unsaved, OK") << true << QList<TMessageAnswer>{TMessageAnswer::Ok} << true;
    }
    void switchingDataSetsFromPersonalMode()
    {
        QFETCH(bool, unsaved);
        QFETCH(QList<TMessageAnswer>, answers);
        QFETCH(bool, switched);
        makeWindow();
        enterPersonalMode();
        w->GoToDate(-65);
        if (unsaved)
            addEvent("Non sauvé");
        const QStringList personal = w->State().Events.ListBox3;
        boxes->Answers = answers;
        // The action found by the object name "D0" switches to the catalogue's "Autre" set, as the
        // expected event and eon show.
        w->findChild<QAction*>("D0")->trigger();
        QCOMPARE(boxes->texts(), unsaved ? QStringList{LeaveQuestion} : QStringList());
        QCOMPARE(c->Personnalise1->isChecked(), !switched);
        QCOMPARE(c->Editervnement1->isEnabled(), !switched);
        QCOMPARE(w->State().PersonalModified, !switched);
        QCOMPARE(w->State().Events.ListBox3, switched ? QStringList{"Autre jeu"} : personal);
        // Label1 shows the eon of whichever set is loaded: "Autre" after a switch, the start-up
        // "Depart" otherwise.
        QCOMPARE(c->Label1->text(), switched ? QStringLiteral(" EON : Autre") : QStringLiteral(" EON : Depart"));
    }

    // A personal file is taken only when it is the first argument and its name ends in ".cal" in
    // any case; a relative name is resolved against the current folder "/home/u", so
    // "../v/mes.CAL" gives "/home/v/mes.CAL".
    void personalFileOnTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("personalFileName");
        QTest::addColumn<bool>("hasArgument");
        QTest::newRow("relative") << QStringList{"mes.cal"} << "/home/u/mes.cal" << false;
        QTest::newRow("in a sub-folder") << QStringList{"../v/mes.CAL"} << "/home/v/mes.CAL" << false;
        QTest::newRow("absolute") << QStringList{"/data/a b.cal"} << "/data/a b.cal" << false;
        // A first argument beginning with 0 is still read as a personal file name here.
        QTest::newRow("begins with 0") << QStringList{"0mes.cal"} << "/home/u/0mes.cal" << false;
        // In both remaining rows no personal file is taken and hasArgument is true.
        QTest::newRow("not the first") << QStringList{"DEBUG", "mes.cal"} << "" << true;
        QTest::newRow("cal inside") << QStringList{"mes.cal.cfg"} << "" << true;
    }
    void personalFileOnTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, personalFileName);
        QFETCH(bool, hasArgument);
        // The second argument is the program folder and the third the current folder used to
        // resolve relative names.
        const CommandLine cl = ParseCommandLine(arguments, "/prog/", "/home/u");
        QCOMPARE(cl.personalFileName, personalFileName);
        QCOMPARE(cl.hasArgument, hasArgument);
        // When a personal file is taken, view mode, configuration file and debug mode all stay
        // unset.
        if (!hasArgument) {
            QVERIFY(cl.viewMode.isNull());
            QVERIFY(cl.configFileName.isEmpty());
            QVERIFY(!cl.debugMode);
        }
    }

    void startingWithAPersonalFile()
    {
        writeFile(fixture->cals + "0mes.cal", "[-1000]\r\nEvenement=Le mien\r\n[-10]\r\nEvenement=Aussi\r\n");
        const QString current = QDir::currentPath();
        // The relative name "0mes.cal" is resolved against the current folder, which is restored
        // once the window is built.
        QDir::setCurrent(fixture->cals);
        makeWindow({"0mes.cal"});
        QDir::setCurrent(current);
        QVERIFY(c->Personnalise1->isChecked());
        QVERIFY(c->Editervnement1->isEnabled() && c->Sauvegarder1->isEnabled() && c->Ouvrir1->isEnabled());
        QCOMPARE(w->State().Events.ListBox3, (QStringList{"Le mien", "Aussi"}));
        QCOMPARE(w->Scene().EventSpheres.size(), 2);
        // Events loaded from the command line count as saved.
        QVERIFY(!w->State().PersonalModified);
        QVERIFY(c->SpiraleMenu->menuAction()->isEnabled()); // "0" chose no rendering mode
        QVERIFY(w->State().ConfigFileName.isEmpty());

        // A name that is no file: the usual start.
        makeWindow({fixture->cals + "absent.cal"});
        QVERIFY(!c->Personnalise1->isChecked());
        QCOMPARE(w->State().Events.count(), 3);
        QCOMPARE(boxes->texts(), QStringList());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init and cleanup
// around each; the moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TstPersonalWindow)
#include "tst_personalwindow.moc"
