// The scale window and the "Aller à..." dialog on their own, with a
// recorded "go to date" action in place of the main window; the credits
// window over a folder of its own.
#include "platform/controls/TScrewPanel.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/text/RtfReader.h"
#include "viewer/data/Tables.h"
#include "viewer/windows/AllerA.h"
#include "viewer/windows/QuelmarU4.h"
#include "viewer/windows/QuelmarU7.h"
#include "tests/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

// Rows 4, 5 and 6 differ only in their pictures; one colour is empty, one
// is no number, one is dark.
ScaleTable fixtureScale()
{
    struct Row {
        const char* start;
        const char* eon;
        const char* ere;
        const char* couleur;
        const char* picture;
    };
    // Rows run oldest first. The three Cénozoïque rows share eon, era and colour and differ only
    // in their pictures. The last row's start, "x", is no date, so both the merging of runs and
    // the handling of a bad start can be checked.
    const Row rows[] = {
        {"-4569", "Hadéen", "", "8258222", "a.png"},
        {"-4000", "Archéen", "Eoarchéen", "", "b.png"},
        {"-541", "Phanérozoïque", "Paléozoïque", "rouge", "c.png"},
        {"-252", "Phanérozoïque", "Mésozoïque", "$800000", "d.png"},
        {"-66", "Phanérozoïque", "Cénozoïque", "65535", "e1.png"},
        {"-65,5", "Phanérozoïque", "Cénozoïque", "65535", "e2.png"},
        {"-60", "Phanérozoïque", "Cénozoïque", "65535", "e3.png"},
        {"-1", "Présent", "", "16711680", "f.png"},
        {"x", "Illisible", "", "255", "g.png"},
    };
    ScaleTable t;
    // A default ScaleTable keeps one empty row (emptyTable in tst_windowscore.cpp checks this), so
    // it is cleared before the fixture rows go in.
    t.StringGrid1.clear();
    for (const Row& r : rows) {
        ScaleRow row;
        row[ColDate] = QString::fromUtf8(r.start);
        row[ColEon] = QString::fromUtf8(r.eon);
        row[ColEre] = QString::fromUtf8(r.ere);
        row[ColCouleur] = QString::fromUtf8(r.couleur);
        row[ColImageBio] = QString::fromUtf8(r.picture);
        // One start text per grid row, in grid order, the same way the lineOfDate test fills
        // ListBox1.
        t.ListBox1 << row[ColDate];
        t.StringGrid1 << row;
    }
    return t;
}

// Dates in ListBox2 and names in ListBox3 pair up by index. Both names contain "extinction", which
// the "several" case of allerADialog needs. -252 is also the Mésozoïque start, so a period match
// and an event match both land on that date.
EventTable fixtureEvents()
{
    EventTable e;
    e.ListBox2 = {"-66", "-252"};
    e.ListBox3 = {"Extinction des dinosaures", "Grande extinction du Permien"};
    return e;
}

// 16 << 20 is 16,777,216 bytes; the one-word and plain-line credits cases are sized from it.
constexpr int CreditsBytes = 16 << 20;

// Types a text into a box, letter by letter, accents included.
void type(QWidget* box, const QString& text)
{
    // Each character is sent as a KeyPress with key code 0 and the character as its text, so the
    // box inserts it from the text. sendEvent delivers at once, so the whole text is in place when
    // the loop ends.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

QStringList column(const TEchelleStrati& w, int c)
{
    // Row 0 is the header row, so the first text is the column title.
    QStringList texts;
    for (int r = 0; r < w.RowCount(); ++r)
        texts << w.Cells(c, r);
    return texts;
}

} // namespace

// Each test gets fresh fixtures and fresh windows from init. Both windows share one go-to callback
// that appends to wentTo, so a test sees every date any jump asked for, in order.
class TestWindows : public QObject {
    Q_OBJECT
    ScaleTable scale;
    EventTable events;
    QList<double> wentTo;
    std::unique_ptr<TEchelleStrati> strati;
    std::unique_ptr<TAllerA> allerA;

    void showScale()
    {
        strati->show();
        QVERIFY(QTest::qWaitForWindowExposed(strati.get()));
    }
    // Clicks a grid row (1 = the first period).
    void clickRow(int row)
    {
        // Cells counts the header as row 0, while grid model rows start at the first period, hence
        // row - 1. clickRow(3) hits model row 2, column 1: the -66 line.
        const QRect cell = strati->StringGrid1->visualRect(strati->StringGrid1->model()->index(row - 1, 1));
        QTest::mouseClick(strati->StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    }

private Q_SLOTS:
    void init()
    {
        scale = fixtureScale();
        events = fixtureEvents();
        wentTo.clear();
        // The callbacks capture this, so the windows must not outlive the test object; cleanup
        // destroys them after every test.
        strati = std::make_unique<TEchelleStrati>(scale, [this](double d) { wentTo << d; });
        allerA = std::make_unique<TAllerA>(scale, events, [this](double d) { wentTo << d; });
    }
    void cleanup()
    {
        strati.reset();
        allerA.reset();
    }

    void scaleWindowLayout()
    {
        showScale();
        QCOMPARE(strati->windowTitle(), "Echelle stratigraphique");
        // 742 - 692 leaves 28 pixels to the left of the grid and 22 to its right; 454 - 414 leaves
        // 20 above and 20 below.
        QCOMPARE(strati->ScrewPanel1->size(), QSize(742, 454));
        QCOMPARE(strati->StringGrid1->geometry(), QRect(28, 20, 692, 414));
        QCOMPARE(strati->MainMenu1->actions().size(), 1);
        QCOMPARE(strati->Fichier1->title(), "&Fichier");
        // The Fichier menu and the grid's pop-up menu carry the same two actions in the same
        // order.
        for (QMenu* m : {strati->Fichier1, strati->PopupMenu1}) {
            QCOMPARE(m->actions().size(), 2);
            QCOMPARE(m->actions()[0]->text(), "Atteindre la période");
            QCOMPARE(m->actions()[1]->text(), "Quitter");
        }
        QCOMPARE(column(*strati, 0).first(), "Début (Ma)");
        QStringList headers;
        // Seven columns, the last with an empty title. That column holds the period colour
        // (Cells(6, 3) reads "65535" in scaleWindowRows) and is hidden.
        for (int c = 0; c < 7; ++c)
            headers << strati->Cells(c, 0);
        QCOMPARE(headers, (QStringList{"Début (Ma)", "Eon", "Ere", "Systeme", "série", "Etage", ""}));

        QTableWidget* g = strati->StringGrid1;
        const int client = g->viewport()->width();
        QList<int> widths;
        for (int c = 0; c < 6; ++c)
            widths << g->columnWidth(c);
        // The five fixed widths add up to 537, and the last column takes the viewport width less
        // 537 and 21 more. The widths are cut-off percentages of the grid's 692 pixels: 9 % is
        // 62.28, giving 62, and 16 % is 110.72, giving 110.
        QCOMPARE(widths, (QList<int>{62, 110, 159, 96, 110, client - 537 - 21}));
        QVERIFY(g->isColumnHidden(6));
        QCOMPARE(g->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        QCOMPARE(g->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // Most recent first; the run of rows 4 to 6 is listed once, with the
    // start of its oldest row; the oldest row of the table is listed.
    void scaleWindowRows()
    {
        showScale();
        // Grid rows 8 and 7 come first. The Cénozoïque run then shows once, as -66, followed by
        // rows 3 down to 0.
        QCOMPARE(column(*strati, 0),
                 (QStringList{"Début (Ma)", "x", "-1", "-66", "-252", "-541", "-4000", "-4569"}));
        QCOMPARE(strati->Cells(1, 3), "Phanérozoïque");
        QCOMPARE(strati->Cells(2, 3), "Cénozoïque");
        QCOMPARE(strati->Cells(6, 3), "65535");

        // Shown again over another table: rebuilt, nothing selected.
        clickRow(2);
        QCOMPARE(strati->SelectedRow, 2);
        strati->hide();
        // Only the -4569 row is left. Showing the window again rebuilds the grid from the table
        // and sets SelectedRow back to 0, the header row, which means nothing is selected.
        scale.StringGrid1.resize(1);
        showScale();
        QCOMPARE(strati->SelectedRow, 0);
        QCOMPARE(column(*strati, 0), (QStringList{"Début (Ma)", "-4569"}));
    }

    // The selected row: white bold text on black bars as long as the texts,
    // the rest of the cells in the period colour; other rows black text,
    // also on a dark colour.
    void scaleWindowPainting()
    {
        showScale();
        clickRow(3); // -66, colour 65535: yellow
        // The selection repaints through the event loop; the short wait lets that repaint land
        // before the viewport is grabbed.
        QTest::qWait(50);
        QTableWidget* g = strati->StringGrid1;
        // The viewport is grabbed so that visualRect coordinates index the image directly.
        const QImage shot = g->viewport()->grab().toImage();
        const auto cellOf = [&](int row, int c) { return g->visualRect(g->model()->index(row - 1, c)); };
        // QRect's right() and bottom() are inclusive, so the loops cover every pixel of r.
        const auto count = [&](const QRect& r, auto&& test) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += test(QColor(shot.pixel(x, y)));
            return n;
        };
        // Only exact colour matches count, so antialiased edge pixels count for neither side; that
        // is why the bar and letter checks use lower bounds.
        const auto is = [](const QColor& c) { return [c](const QColor& p) { return p == c; }; };
        const QColor yellow(255, 255, 0);
        const QRect selected = cellOf(3, 1); // "Phanérozoïque"
        // A 40 by 10 box of 400 pixels at the start of the text. The bar must cover at least 41 of
        // them and the letters at least 11, and none may show the period colour.
        const QRect text(selected.topLeft() + QPoint(2, 2), QSize(40, 10));
        QVERIFY(count(text, is(Qt::black)) > 40); // the bar
        QVERIFY(count(text, is(Qt::white)) > 10); // the letters
        QCOMPARE(count(text, is(yellow)), 0);
        // An 8 by 12 strip of 96 pixels near the cell's right end. The bar stops where the text
        // stops, so all 96 pixels must be yellow.
        const QRect tail(selected.right() - 12, selected.top() + 3, 8, 12); // past the text
        QCOMPARE(count(tail, is(yellow)), tail.width() * tail.height());

        const QRect other = cellOf(4, 1); // -252, dark blue
        const QRect otherText(other.topLeft() + QPoint(2, 2), QSize(40, 10));
        // An unselected row: dark letters on dark blue. At least 11 pixels must have blue below
        // 100, none may be lighter than gray 150, and more than 100 must be the exact background.
        QVERIFY(count(otherText, [](const QColor& p) { return p.blue() < 100; }) > 10); // darker letters
        QCOMPARE(count(otherText, [](const QColor& p) { return qGray(p.rgb()) > 150; }), 0);
        QVERIFY(count(otherText, is(QColor(0, 0, 128))) > 100);

        // No colour and a colour that is no number: white.
        for (int row : {6, 5}) { // -4000 (empty), -541 ("rouge")
            // Column 2, the era, of rows 6 and 5. Its right-hand strip must be pure white, the
            // same 96-pixel test as above.
            const QRect cell = cellOf(row, 2);
            const QRect right(cell.right() - 12, cell.top() + 3, 8, 12);
            QCOMPARE(count(right, is(Qt::white)), right.width() * right.height());
        }
    }

    void scaleWindowJump_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu") << "menu";
        QTest::newRow("pop-up menu") << "popup";
        QTest::newRow("double click") << "double";
        QTest::newRow("Enter") << "enter";
    }
    void scaleWindowJump()
    {
        QFETCH(QString, how);
        showScale();
        clickRow(3);
        if (how == "menu")
            strati->Atteindrelapriode1->trigger();
        else if (how == "popup")
            strati->Atteindrelapriode2->trigger();
        else if (how == "double") {
            // Model row 2, column 1 is the cell that clickRow(3) selected.
            const QRect cell = strati->StringGrid1->visualRect(strati->StringGrid1->model()->index(2, 1));
            QTest::mouseDClick(strati->StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        } else
            QTest::keyClick(strati->StringGrid1, Qt::Key_Return);
        // Exactly one jump, to the selected start, and the dialog ends hidden and accepted
        // whichever way the jump was asked for.
        QCOMPARE(wentTo, QList<double>{-66.0});
        QVERIFY(!strati->isVisible());
        QCOMPARE(strati->result(), int(QDialog::Accepted));
    }

    // Nothing selected yet, or a start that is not a date: nothing happens
    // and the window stays. A start that reads -1 is reached.
    void scaleWindowNoJump()
    {
        showScale();
        // Nothing is selected yet, so the action must do nothing.
        strati->Atteindrelapriode1->trigger();
        QVERIFY(wentTo.isEmpty());
        QVERIFY(strati->isVisible());
        clickRow(1); // "x"
        // Key_Enter, the keypad key, is tried here, while scaleWindowJump uses Key_Return.
        QTest::keyClick(strati->StringGrid1, Qt::Key_Enter);
        QVERIFY(wentTo.isEmpty());
        QVERIFY(strati->isVisible());
        clickRow(2); // "-1"
        // "-1" reads as the date -1.0 and is passed on like any other start.
        strati->Atteindrelapriode1->trigger();
        QCOMPARE(wentTo, QList<double>{-1.0});
    }

    void scaleWindowCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Quitter") << "menu";
        QTest::newRow("Quitter of the pop-up") << "popup";
    }
    void scaleWindowCloses()
    {
        QFETCH(QString, how);
        showScale();
        clickRow(3);
        // With a row selected, every way out hides the window without asking for a date.
        if (how == "escape")
            QTest::keyClick(strati->StringGrid1, Qt::Key_Escape);
        else
            (how == "menu" ? strati->Quitter1 : strati->Quitter2)->trigger();
        QVERIFY(!strati->isVisible());
        QVERIFY(wentTo.isEmpty());
    }

    // The typed text and Enter: a date, a period, an event, or a message
    // that leaves the dialog open.
    void allerADialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("date"); // NaN: no jump
        QTest::addColumn<QString>("message");
        // NaN marks "no jump". NaN never equals itself, so the test checks it with std::isnan
        // rather than comparing.
        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("comma") << "-65,5" << -65.5 << "";
        QTest::newRow("point") << "-65.5" << -65.5 << "";
        // Period names match without regard to case or accents. The Cénozoïque run answers with
        // -66, the start of its oldest row, not -65.5 or -60.
        QTest::newRow("name without accents") << "cenozoique" << -66.0 << "";
        QTest::newRow("name with accents") << "Mésozoïque" << -252.0 << "";
        // Event names match too, whatever the case.
        QTest::newRow("event") << "grande extinction du permien" << -252.0 << "";
        QTest::newRow("unknown") << "Dévonien" << none
                                 << "Aucune période ni aucun événement ne correspond à « Dévonien ».";
        // -5000 is older than the oldest start, -4569.
        QTest::newRow("too old") << "-5000" << none << "La date doit être comprise entre -4569 et +30 Ma.";
        // Both event names contain this word, so no single date is chosen.
        QTest::newRow("several") << "extinction" << none
                                 << "Plusieurs périodes ou événements correspondent à « extinction » : choisir "
                                    "dans la liste.";
        QTest::newRow("empty") << "" << none << "Taper une date en Ma, ou le nom d'une période ou d'un événement.";
    }
    void allerADialog()
    {
        QFETCH(QString, typed);
        QFETCH(double, date);
        QFETCH(QString, message);
        allerA->show();
        QVERIFY(QTest::qWaitForWindowExposed(allerA.get()));
        // type() is used rather than keyClicks, so accented text arrives whole.
        type(allerA->Edit1, typed);
        QTest::keyClick(allerA->Edit1, Qt::Key_Return);
        if (std::isnan(date)) {
            QVERIFY(wentTo.isEmpty());
            QVERIFY(allerA->isVisible());
            QCOMPARE(allerA->LabelMessage->text(), message);
        } else {
            QCOMPARE(wentTo, QList<double>{date});
            QVERIFY(!allerA->isVisible());
        }
    }

    // The list follows the typing; Down moves into it and Enter takes the
    // chosen line; shown again, the dialog starts empty.
    void allerAList()
    {
        allerA->show();
        QVERIFY(QTest::qWaitForWindowExposed(allerA.get()));
        // "ext" matches both events and no period; each line of the list shows the name, its kind
        // and its date.
        QTest::keyClicks(allerA->Edit1, "ext");
        QStringList lines;
        for (int i = 0; i < allerA->ListBox1->count(); ++i)
            lines << allerA->ListBox1->item(i)->text();
        QCOMPARE(lines, (QStringList{"Extinction des dinosaures (événement, -66 Ma)",
                                     "Grande extinction du Permien (événement, -252 Ma)"}));
        // The list starts with no line chosen; two presses of Down reach the second line, index 1.
        QCOMPARE(allerA->ListBox1->currentRow(), -1);
        QTest::keyClick(allerA->Edit1, Qt::Key_Down);
        QTest::keyClick(allerA->Edit1, Qt::Key_Down);
        QCOMPARE(allerA->ListBox1->currentRow(), 1);
        // Return takes the chosen line, while the typed "ext" on its own would match several.
        QTest::keyClick(allerA->Edit1, Qt::Key_Return);
        QCOMPARE(wentTo, QList<double>{-252.0});

        // Shown again after the accepted jump, the box and the list start empty, and Escape closes
        // the dialog without a second jump.
        allerA->show();
        QVERIFY(allerA->Edit1->text().isEmpty());
        QCOMPARE(allerA->ListBox1->count(), 0);
        QTest::keyClick(allerA->Edit1, Qt::Key_Escape);
        QVERIFY(!allerA->isVisible());
        QCOMPARE(wentTo.size(), 1);
    }

    void longCreditsOpenAndAnswer_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("shortened");
        // Expected starts are compared after paragraph separators become \n. `shortened` says
        // whether the last block must be the cut-short notice.
        QTest::newRow("500,000 empty paragraphs")
            << "{\\rtf1\\ansi Cr\\'e9dits" + QByteArray("\\par").repeated(500000) + " Fin}" << "Crédits\n\n\n\nFin" << false;
        QTest::newRow("500,000 short paragraphs") << "{\\rtf1 " + QByteArray("x\\par ").repeated(500000) + '}'
                                                  << "x\nx\nx\n" << true;
        QTest::newRow("a million line breaks") << "{\\rtf1 a" + QByteArray("\\line").repeated(1000000) + '}'
                                               << "a" + QString(QChar::LineSeparator).repeated(3) << true;
        // Seven header bytes, CreditsBytes - 8 letters and the closing brace make exactly
        // CreditsBytes bytes.
        QTest::newRow("16 MB of one word") << "{\\rtf1 " + QByteArray(CreditsBytes - 8, 'a') + '}' << "aaaa" << true;
        // No RTF header here. Each line is 9 bytes: Cr, byte 0xE9, dits, CR and LF. 16,777,216 / 9
        // gives 1,864,135 lines, and 0xE9 is expected to come out as é.
        QTest::newRow("16 MB of plain lines") << QByteArray("Cr\xe9" "dits\r\n").repeated(CreditsBytes / 9) << "Crédits\nCrédits\n"
                                              << true;
    }

    // Credits far longer than any real ones: the window opens, answers a key
    // while the text is being laid out, and shows only what a window can lay
    // out, saying so when the text was cut short.
    void longCreditsOpenAndAnswer()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, start);
        QFETCH(bool, shortened);
        // Each case writes its own Credits.rtf into a fresh folder, which is deleted when `folder`
        // goes out of scope.
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("Credits.rtf")), rtf);
        // Any message box raised during the case is recorded in `boxes`; the check below expects
        // none.
        TMessageBoxHook boxes;
        QElapsedTimer clock;
        // The clock starts before the dialog is built, so shownAfter includes the time spent
        // reading the file.
        clock.start();
        TQuelmarRTF credits(folder.path() + u'/');
        qint64 shownAfter = -1, keyAnsweredAfter = -1;
        // This zero-delay timer fires once exec() runs its loop. 200 ms later Escape is posted,
        // and `finished` records when the dialog reacted. The check below needs both times to be
        // set and the answer to come no earlier than the post.
        QTimer::singleShot(0, &credits, [&] {
            shownAfter = clock.elapsed();
            QTimer::singleShot(200, &credits, [&] {
                QCoreApplication::postEvent(&credits, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            });
        });
        connect(&credits, &QDialog::finished, this, [&] { keyAnsweredAfter = clock.elapsed(); });
        credits.exec(); // as "Crédits" shows it; Escape closes it
        qInfo("shown after %lld ms, Escape answered after %lld ms", shownAfter, keyAnsweredAfter);
        QVERIFY(keyAnsweredAfter >= shownAfter + 200);
        QVERIFY(boxes.Shown.isEmpty());

        const QTextDocument* doc = credits.RichEdit1->document();
        // Paragraph ends come out of toRawText as U+2029 and are turned into \n. Breaks from \line
        // stay U+2028, which is what the million-line-break case expects.
        QVERIFY(doc->toRawText().replace(QChar::ParagraphSeparator, u'\n').startsWith(start));
        // At most two blocks more than RtfReader::MaxLines, and at most 1 % plus 200 characters
        // over MaxCharacters.
        QVERIFY(doc->blockCount() <= RtfReader::MaxLines + 2);
        QVERIFY(doc->characterCount() <= RtfReader::MaxCharacters * 101 / 100 + 200);
        // The last block is the cut-short notice exactly when the case expects the text to be cut.
        QCOMPARE(doc->lastBlock().text() == TQuelmarRTF::ShortenedText(), shortened);
    }

    // A pipe or a device in the credits' place is never read, nor waited on.
    void creditsThatAreNoFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Credits.rtf"));
        // Credits.rtf becomes a symbolic link to /dev/zero, which never ends if read.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        TMessageBoxHook boxes;
        TQuelmarRTF credits(folder.path() + u'/');
        // Building the dialog raises exactly one message naming the path, and the editor stays
        // empty.
        QCOMPARE(boxes.texts(), QStringList{u"Le fichier "_qs + path + u" n'a pas été lu : ce n'est pas un fichier ordinaire."_qs});
        QVERIFY(credits.RichEdit1->toPlainText().isEmpty());
    }
};

// QTEST_MAIN builds a QApplication, which the widgets need.
QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
