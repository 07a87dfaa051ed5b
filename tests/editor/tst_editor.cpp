#include "common/DataFolder.h"
#include "common/DataKeys.h"
#include "common/Translations.h"
#include "editor/EditorGrid.h"
#include "editor/EditU1.h"
#include "editor/FileKind.h"
#include "editor/GridCells.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/dialogs/OpenPictureDialog.h"
#include "platform/ini/IniFile.h"
#include "tests/LanguageWalk.h"
#include "tests/WhenModal.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int ActivationWaitMs = 20000;

// Data files as a data author writes them: Windows-1252, CR LF.
void writeData(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString crlf = text;
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    file.write(crlf.toLatin1());
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file as lines, without line ends.
QStringList readLines(const QString& path)
{
    QString text = QString::fromLatin1(readBytes(path));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList sectionsOf(const QString& path)
{
    QStringList names;
    static const QRegularExpression header(QStringLiteral("^\\[(.*)\\]$"));
    for (const QString& line : readLines(path)) {
        const auto match = header.match(line);
        if (match.hasMatch())
            names.append(match.captured(1));
    }
    return names;
}

// The lines of the last section of a file, header included.
QStringList lastSection(const QString& path)
{
    const QStringList lines = readLines(path);
    qsizetype start = lines.size();
    while (start > 0 && !lines[start - 1].startsWith(u'['))
        --start;
    return lines.mid(start - 1);
}

// Watchers of a test that did not see their window end with the test.
QObject* watchers = nullptr;

// Makes a file impossible to write, for root too (an immutable file cannot be
// replaced either), or writable again; false when this file system does not
// allow it.
bool makeUnwritable(const QString& path, bool unwritable)
{
    const QByteArray name = QFile::encodeName(path);
    bool ok = true;
    if (unwritable)
        ::chmod(name.constData(), 0444);
    if (::geteuid() == 0) {
        const int fd = ::open(name.constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = unwritable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
    }
    // An immutable file's permissions cannot change: they come after.
    if (!unwritable)
        ::chmod(name.constData(), 0644);
    return ok;
}

const QString Catalogue = QStringLiteral(
    "[Terre]\n"
    "Echelle=Echelle.ini\n"
    "Evenement=Evenement.ini\n"
    "[Mars]\n"
    "Echelle=\n"
    "Evenement=\n"
    "[Lune]\n"
    "Echelle=Lune\\Echelle.ini\n"
    "Evenement=Lune\\Evenement.ini\n");

const QString Scale = QStringLiteral(
    "[-541,0]\n"
    "eon=Phanérozoïque\n"
    "ere=Paléozoïque\n"
    "couleur=255\n"
    "imagebio=Images\\cambrien.jpg\n"
    "[-4569]\n"
    "eon=Hadéen\n"
    "couleur=16711680\n"
    "[-66,0]\n"
    "eon=Phanérozoïque\n"
    "ere=Cénozoïque\n"
    "couleur=rouge\n");

const QString Events = QStringLiteral(
    "[-66]\n"
    "evenement=Extinction des dinosaures\n"
    "[-4569]\n"
    "Evenement=Formation de la Terre\n"
    "[-0,2]\n"
    "evenement=Homo sapiens\n");

} // namespace

class TstEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void startsOnTheCatalogue();
    void catalogueOfTheLanguageSpoken();
    void everyTextFollowsTheLanguage();
    void opensScaleAndEventFilesSortedByDate();
    void fileNameMissingIsReported();
    void renamingADateMovesItsSectionToTheEnd();
    void pointBecomesCommaInColumnZeroOnly_data();
    void pointBecomesCommaInColumnZeroOnly();
    void passingThroughRowsRewritesNothing();
    void narrowGridScrollsToEveryColumn();
    void insertAfterTheLastRow();
    void deletingACatalogueRow();
    void closingWritesTheTypedRow();
    void unwritableFileKeepsTheRowPending();
    void unwritableRowCanBeAbandoned();
    void renamingOntoAnotherSectionIsRefused();
    void cellEditorKeepsWhatTheFileCanHold();
    void pictureBesideTheProgramFolder();
    void colourCommand();
    void readOnlyDataIsCopiedAtTheFirstChange();
    void refusedCopyDropsTheChange();
    void choiceAndDeletionAskBeforeChanging();
    void unreadableValuesAreRefusedUnderTheCell();
    void eventsHaveTheirPlaceColumns();
    void colourCellsShowTheirColourAndOfferTheChooser();
    void columnsFitTheirContentAtOpening();

private:
    QString path(const QString& name) const { return m_programFolder + name; }
    // Shows the window on the catalogue and waits until it can be typed into.
    void showWindow();
    void openScale();
    // Makes (col, row) the current cell with a click, as the user does.
    void clickCell(int col, int row);
    QLineEdit* editor() const { return m_window->StringGrid1->cellEditor(); }
    // Gives the window the focus back after a dialog, which no window manager
    // does here, and waits for the cell editor to have it.
    void waitForEditor();
    void type(const QString& text);
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // The row showing section `name`.
    int rowOf(const QString& name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_programFolder;
    std::unique_ptr<TForm1> m_window;
    std::unique_ptr<TMessageBoxHook> m_boxes; // answers the message boxes
};

void TstEditor::init()
{
    watchers = new QObject;
    m_boxes = std::make_unique<TMessageBoxHook>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir(m_dir->path()).mkpath(QStringLiteral("bin/Images"));
    QDir(m_dir->path()).mkpath(QStringLiteral("Pics"));
    m_programFolder = m_dir->path() + QStringLiteral("/bin/");
    writeData(path(QStringLiteral("Donnees.ini")), Catalogue);
    writeData(path(QStringLiteral("Echelle.ini")), Scale);
    writeData(path(QStringLiteral("Evenement.ini")), Events);
}

void TstEditor::cleanup()
{
    // A test that failed halfway may leave a dialog open.
    delete watchers;
    watchers = nullptr;
    while (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    if (m_window) {
        // Tests leave no pending row behind them.
        m_window->RowModified = false;
        m_window.reset();
    }
    for (const QString& name : {QStringLiteral("Donnees.ini"), QStringLiteral("Echelle.ini"), QStringLiteral("Evenement.ini")})
        makeUnwritable(path(name), false);
    m_dir.reset();
    m_boxes.reset();
}

void TstEditor::showWindow()
{
    m_window = std::make_unique<TForm1>(m_programFolder);
    m_window->show();
    // There is no window manager to give the window the focus. The first
    // window of a sanitized build on a busy machine can take longer than
    // the default wait to become active.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), ActivationWaitMs));
    QTRY_VERIFY(editor() != nullptr);
}

void TstEditor::waitForEditor()
{
    if (!m_window->isActiveWindow()) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get(), ActivationWaitMs));
    }
    QTRY_VERIFY(editor() && editor()->hasFocus());
}

void TstEditor::openScale()
{
    m_window->OpenScaleFile(QStringLiteral("Echelle.ini"));
    QTRY_VERIFY(editor() != nullptr);
}

void TstEditor::clickCell(int col, int row)
{
    TEditorGrid* grid = m_window->StringGrid1;
    const QModelIndex cell = grid->cells()->index(row, col);
    grid->scrollTo(cell);
    if (!m_window->isActiveWindow())
        waitForEditor();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTRY_COMPARE(grid->currentIndex(), cell);
    waitForEditor();
}

void TstEditor::type(const QString& text)
{
    // Accented letters too, which QTest's ASCII keys do not cover.
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(QApplication::focusWidget(), char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void TstEditor::catalogueOfTheLanguageSpoken()
{
    QVERIFY(QDir(m_programFolder).mkpath(QStringLiteral("en")));
    writeData(path(QStringLiteral("en/Donnees.ini")), "[Earth]\nEchelle=en/Echelle.ini\nEvenement=en/Evenement.ini\n");
    writeData(path(QStringLiteral("en/Echelle.ini")), "[-4569]\neon=Hadean\n");
    const auto french = qScopeGuard([] { UseLanguage(Language::French, TessaronCatalogue); });
    // Whether or not the translations are beside the test, the language is
    // the one asked for.
    UseLanguage(Language::English, TessaronCatalogue);
    showWindow();
    TForm1& w = *m_window;
    QVERIFY(w.windowTitle().contains(QStringLiteral(" - en/Donnees.ini -")));
    QCOMPARE(w.StringGrid1->cells()->cell(0, 0), QStringLiteral("Earth"));
    QCOMPARE(w.StringGrid1->cells()->cell(ColCatalogueScale, 0), QStringLiteral("en/Echelle.ini"));
    w.EditerlefichierEchelle1->trigger();
    QVERIFY(w.windowTitle().contains(QStringLiteral(" - en/Echelle.ini -")));
    QCOMPARE(w.StringGrid1->cells()->cell(ColEon, 0), QStringLiteral("Hadean"));

    // Back in French, "Ouvrir Données" opens the French catalogue.
    UseLanguage(Language::French, TessaronCatalogue);
    w.OuvrirDonnes1->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Editeur Quelmar - Donnees.ini -"));
    QCOMPARE(w.StringGrid1->cells()->cell(0, 0), QStringLiteral("Terre"));
}

// The window on the bundled data set, read in French, in English on each
// kind of file, then in French again: no text of the other language, and
// back in French every text as it was.
void TstEditor::everyTextFollowsTheLanguage()
{
    SetTranslationsFolder(QStringLiteral(QUELMAR_BIN_DIR "/translations/"));
    const auto french = qScopeGuard([] { UseLanguage(Language::French, TessaronCatalogue); });
    UseLanguage(Language::French, TessaronCatalogue);
    TForm1 window(QStringLiteral(QUELMAR_BIN_DIR "/"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A question of the window, answered through the message hook.
    const auto question = [&window] {
        TMessageBoxHook hook;
        hook.Answers << TMessageAnswer::Cancel;
        window.StringGrid1->setCurrentCellQuietly(0, 0);
        window.Supprimerligne1->trigger();
        QList<ShownText> texts;
        for (const TMessageBoxHook::Box& box : hook.Shown)
            texts << ShownText{QStringLiteral("box:title"), box.title} << ShownText{QStringLiteral("box:text"), box.text};
        return texts;
    };
    const QList<ShownText> before = TextsOf(&window) + question();
    const QStringList englishInFrench = TextsWith(before, EnglishIn);
    QVERIFY2(englishInFrench.isEmpty(), qPrintable(u"\n"_qs + englishInFrench.join(u'\n')));

    // Through the menu "Langue", as the user does.
    window.findChild<QAction*>(QStringLiteral("English1"))->trigger();
    QCOMPARE(CurrentLanguage(), Language::English);
    window.OuvrirDonnes1->trigger(); // the catalogue in English: its names are in the box
    QList<ShownText> english = TextsOf(&window) + question();
    window.EditerlefichierEchelle1->trigger();
    english += TextsOf(&window) + question();
    window.OuvrirDonnes1->trigger();
    window.EditerlefichierEvnement1->trigger();
    english += TextsOf(&window) + question();
    const QStringList frenchInEnglish = TextsWith(english, FrenchIn);
    QVERIFY2(frenchInEnglish.isEmpty(), qPrintable(u"\n"_qs + frenchInEnglish.join(u'\n')));

    window.findChild<QAction*>(QStringLiteral("Francais1"))->trigger();
    QCOMPARE(CurrentLanguage(), Language::French);
    window.OuvrirDonnes1->trigger();
    const QList<ShownText> after = TextsOf(&window) + question();
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].where, before[i].where);
        QVERIFY2(SameText(before[i], after[i]),
                 qPrintable(before[i].where + u": " + after[i].text + u" / " + before[i].text));
    }
}

int TstEditor::rowOf(const QString& name) const
{
    const TGridCells* cells = m_window->StringGrid1->cells();
    for (int row = 0; row < cells->rowCount(); ++row)
        if (cells->cell(0, row) == name)
            return row;
    return -1;
}

void TstEditor::startsOnTheCatalogue()
{
    showWindow();
    TForm1& w = *m_window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Editeur Quelmar - Donnees.ini -"));
    QCOMPARE(w.FileKind, TFileKind::Catalogue);
    // Names that are not dates keep the file order.
    QCOMPARE(w.StringGrid1->cells()->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(w.StringGrid1->cells()->cell(0, row), (QStringList{"Terre", "Mars", "Lune"}[row]));
    QCOMPARE(w.StringGrid1->cells()->cell(1, 2), QStringLiteral("Lune\\Echelle.ini"));
    QCOMPARE(w.StringGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Item du menu"));
    QCOMPARE(w.SectionName, QStringLiteral("Terre"));

    // The three columns fill the grid; the others take no room.
    const int width = w.StringGrid1->width();
    const int used = w.StringGrid1->columnWidth(0) + w.StringGrid1->columnWidth(1) + w.StringGrid1->columnWidth(2);
    QVERIFY2(used >= width - 7 && used <= width - 6, qPrintable(QStringLiteral("%1 of %2").arg(used).arg(width)));
    for (int c = 3; c < GridColumnCount; ++c)
        QVERIFY(w.StringGrid1->isColumnHidden(c));

    // The catalogue offers the file items, not the scale's.
    for (QAction* item : {w.ChoisirfichierEchelle1, w.ChoisirFichierEvnement1, w.EditerlefichierEchelle1,
                          w.EditerlefichierEvnement2, w.Insreraprs1, w.Supprimerligne1})
        QVERIFY(item->isVisible());
    for (QAction* item : {w.Choisircouleur1, w.Choisirimage1, w.ChoisirLienPalo1})
        QVERIFY(!item->isVisible());
    QCOMPARE(w.Ed1->actions().first()->text(), QStringLiteral("Insérer après"));
    QCOMPARE(w.PopupMenu1->actions().last()->objectName(), QStringLiteral("EditerlefichierEvnement2"));
}

void TstEditor::opensScaleAndEventFilesSortedByDate()
{
    showWindow();
    TForm1& w = *m_window;
    const QByteArray eventsBefore = readBytes(path(QStringLiteral("Evenement.ini")));

    w.EditerlefichierEchelle1->trigger(); // on "Terre"
    QCOMPARE(w.windowTitle(), QStringLiteral("Editeur Quelmar - Echelle.ini -"));
    QCOMPARE(w.FileKind, TFileKind::Scale);
    const TGridCells* cells = w.StringGrid1->cells();
    QCOMPARE(cells->rowCells(0).mid(0, 2), (QStringList{"-4569", "Hadéen"}));
    QCOMPARE(cells->rowCells(1).mid(0, 3), (QStringList{"-541,0", "Phanérozoïque", "Paléozoïque"}));
    QCOMPARE(cells->cell(8, 1), QStringLiteral("Images\\cambrien.jpg"));
    QCOMPARE(cells->cell(0, 2), QStringLiteral("-66,0"));
    QCOMPARE(w.ListBox1->model()->rowCount(), 3);
    QCOMPARE(w.ListBox1->model()->index(0, 0).data().toString(), QStringLiteral("-4569"));
    QCOMPARE(w.StringGrid1->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("série"));
    QVERIFY(w.Choisircouleur2->isVisible() && w.ChoisirImagePalo2->isVisible());
    QVERIFY(!w.EditerlefichierEchelle2->isVisible());
    QCOMPARE(w.StringGrid1->columnWidth(8), w.StringGrid1->columnWidth(12));

    // Narrowing the window narrows only the path columns.
    const int nameWidth = w.StringGrid1->columnWidth(1);
    const int pathWidth = w.StringGrid1->columnWidth(8);
    w.resize(w.width() - 80, w.height());
    QTRY_COMPARE(w.StringGrid1->columnWidth(8), pathWidth - 20);
    QCOMPARE(w.StringGrid1->columnWidth(11), pathWidth - 20);
    QCOMPARE(w.StringGrid1->columnWidth(1), nameWidth);

    w.OuvrirDonnes1->trigger();
    QCOMPARE(w.FileKind, TFileKind::Catalogue);
    w.EditerlefichierEvnement1Click();
    QCOMPARE(w.windowTitle(), QStringLiteral("Editeur Quelmar - Evenement.ini -"));
    QCOMPARE(cells->rowCount(), 3);
    QCOMPARE(cells->rowCells(0).mid(0, 2), (QStringList{"-4569", "Formation de la Terre"}));
    QCOMPARE(cells->rowCells(2).mid(0, 2), (QStringList{"-0,2", "Homo sapiens"}));
    for (QAction* item : w.Ed1->actions())
        QCOMPARE(item->isVisible(), item == w.Insreraprs2 || item == w.Supprimerligne1);
    QCOMPARE(readBytes(path(QStringLiteral("Evenement.ini"))), eventsBefore);

    // A data set's file that does not exist yet shows one empty row.
    w.OpenScaleFile(QStringLiteral("Lune\\Echelle.ini"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Editeur Quelmar - Lune\\Echelle.ini -"));
    QCOMPARE(cells->rowCount(), 1);
    QCOMPARE(cells->rowCells(0), QStringList(GridColumnCount, QString()));
}

void TstEditor::fileNameMissingIsReported()
{
    showWindow();
    clickCell(0, 1); // "Mars" names no file
    m_window->EditerlefichierEvnement2->trigger();
    QCOMPARE(m_boxes->texts(TMessageKind::Error), QStringList{"Le nom du fichier n'est pas défini !"});
    QCOMPARE(m_window->FileKind, TFileKind::Catalogue);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Editeur Quelmar - Donnees.ini -"));
}

void TstEditor::renamingADateMovesItsSectionToTheEnd()
{
    showWindow();
    openScale();
    const QString file = path(QStringLiteral("Echelle.ini"));
    clickCell(0, rowOf(QStringLiteral("-541,0")));
    editor()->selectAll();
    type(QStringLiteral("-538,8"));
    press(Qt::Key_Down);

    QCOMPARE(sectionsOf(file), (QStringList{"-4569", "-66,0", "-538,8"}));
    QCOMPARE(lastSection(file), (QStringList{
                                    "[-538,8]", "eon=Phanérozoïque", "ere=Paléozoïque", "systeme=", "serie=", "etage=",
                                    "couleur=255", "labelbio=", "imagebio=Images\\cambrien.jpg", "lienbio=",
                                    "labelpaleo=", "imagepaleo=", "lienpaleo="}));
    QVERIFY(!m_window->RowModified);
    // The move happened, and the row left is named as written.
    QCOMPARE(m_window->StringGrid1->Row(), rowOf(QStringLiteral("-538,8")) + 1);
}

void TstEditor::pointBecomesCommaInColumnZeroOnly_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date column") << 0 << "-2,5";
    QTest::newRow("event text") << 1 << "-2.5";
}

void TstEditor::pointBecomesCommaInColumnZeroOnly()
{
    QFETCH(int, column);
    QFETCH(QString, expected);
    showWindow();
    m_window->EditerlefichierEvnement1Click();
    QTRY_VERIFY(editor() != nullptr);
    clickCell(column, 2);
    editor()->clear();
    type(QStringLiteral("-2.5"));
    QCOMPARE(editor()->text(), expected);
    QCOMPARE(m_window->StringGrid1->cells()->cell(column, 2), expected);
}

void TstEditor::narrowGridScrollsToEveryColumn()
{
    showWindow();
    openScale();
    TForm1& w = *m_window;
    TEditorGrid* grid = w.StringGrid1;
    // Once the window has its place (the window manager's frame is awaited
    // for half a second).
    QTest::qWait(600);
    const int nameWidth = grid->columnWidth(1);
    w.resize(600, w.height());
    QTRY_COMPARE(grid->columnWidth(8), LeastSharedColumnWidth);
    QTRY_VERIFY(grid->horizontalScrollBar()->isVisible());
    for (int c : {9, 11, 12}) {
        QVERIFY(!grid->isColumnHidden(c));
        QCOMPARE(grid->columnWidth(c), LeastSharedColumnWidth);
    }
    QCOMPARE(grid->columnWidth(1), nameWidth);
    const int row = rowOf(QStringLiteral("-541,0"));
    clickCell(12, row);
    QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->cells()->index(row, 12))));

    // A cell too narrow for its text shows the whole text as its hint; the
    // others show the grid's hint.
    const auto hintOver = [grid](int col, int row) {
        QToolTip::hideText();
        const QPoint at = grid->visualRect(grid->cells()->index(row, col)).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::text();
    };
    const QString longPath = QStringLiteral("Images\\Une image au nom trop long pour sa colonne.jpg");
    grid->cells()->setCell(8, row, longPath);
    grid->scrollTo(grid->cells()->index(row, 8));
    QTRY_COMPARE(hintOver(8, row), longPath);
    grid->cells()->setCell(3, row, QStringLiteral("Néo"));
    QTRY_COMPARE(hintOver(3, row), QStringLiteral("Clic droit pour éditer"));

    // A double click on the column's right border fits it to its content.
    QHeaderView* header = grid->horizontalHeader();
    const QPoint border(header->sectionViewportPosition(8) + header->sectionSize(8) - 1, header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, border);
    QTRY_VERIFY(grid->columnWidth(8) > grid->fontMetrics().horizontalAdvance(longPath));
    QTRY_COMPARE(hintOver(8, row), QStringLiteral("Clic droit pour éditer"));
    QToolTip::hideText();
    QCOMPARE(grid->columnWidth(9), LeastSharedColumnWidth);
}

void TstEditor::passingThroughRowsRewritesNothing()
{
    showWindow();
    const QString file = path(QStringLiteral("Donnees.ini"));
    const QByteArray before = readBytes(file);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    press(Qt::Key_Up);
    QCOMPARE(m_window->StringGrid1->Row(), 1);
    QCOMPARE(readBytes(file), before);
    // Typing the text a cell already has changes nothing either.
    clickCell(1, 0);
    editor()->selectAll();
    type(QStringLiteral("Echelle.ini"));
    press(Qt::Key_Down);
    QCOMPARE(readBytes(file), before);
}

void TstEditor::insertAfterTheLastRow()
{
    showWindow();
    TForm1& w = *m_window;
    const QString file = path(QStringLiteral("Donnees.ini"));
    const QByteArray before = readBytes(file);
    clickCell(0, 2);
    w.Insreraprs1->trigger();
    QCOMPARE(w.StringGrid1->cells()->rowCount(), 4);
    QCOMPARE(w.StringGrid1->cells()->rowCells(3), QStringList(GridColumnCount, QString()));
    QCOMPARE(w.StringGrid1->Row(), 2);

    // Left empty after key presses, it writes nothing.
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    press(Qt::Key_Up);
    QCOMPARE(readBytes(file), before);

    // Named, it becomes a new section at the end with both keys.
    clickCell(0, 3);
    type(QStringLiteral("Vénus"));
    press(Qt::Key_Tab);
    type(QStringLiteral("Venus.ini"));
    press(Qt::Key_Up);
    QCOMPARE(sectionsOf(file), (QStringList{"Terre", "Mars", "Lune", "Vénus"}));
    QCOMPARE(lastSection(file), (QStringList{"[Vénus]", "Echelle=Venus.ini", "Evenement="}));

    // Inserting between rows moves the rows below down.
    clickCell(0, 0);
    w.Insreraprs2->trigger();
    QCOMPARE(w.StringGrid1->cells()->cell(0, 1), QString());
    QCOMPARE(w.StringGrid1->cells()->cell(0, 2), QStringLiteral("Mars"));
}

void TstEditor::deletingACatalogueRow()
{
    showWindow();
    TForm1& w = *m_window;
    const QString file = path(QStringLiteral("Donnees.ini"));
    const QByteArray before = readBytes(file);
    clickCell(1, 1);

    m_boxes->Answers = {TMessageAnswer::Cancel};
    w.Supprimer1->trigger();
    QCOMPARE(m_boxes->texts(TMessageKind::Question), QStringList{"Supprimer la ligne relative à\nla date : Mars"});
    QCOMPARE(readBytes(file), before);

    // A change not yet written is dropped with the reload.
    waitForEditor();
    type(QStringLiteral("x"));
    m_boxes->Answers = {TMessageAnswer::Ok};
    w.Supprimerligne1->trigger();
    QCOMPARE(m_boxes->Shown.size(), 2);
    QCOMPARE(sectionsOf(file), (QStringList{"Terre", "Lune"}));
    QCOMPARE(w.StringGrid1->cells()->rowCount(), 2);
    QCOMPARE(w.StringGrid1->cells()->cell(0, 1), QStringLiteral("Lune"));
    QVERIFY(!w.RowModified);
    QCOMPARE(readLines(file).first(), QStringLiteral("[Terre]"));

    // A row without a name asks nothing.
    w.Insreraprs1->trigger();
    clickCell(0, 1);
    w.Supprimer1Click();
    QCOMPARE(m_boxes->Shown.size(), 2);
}

void TstEditor::closingWritesTheTypedRow()
{
    showWindow();
    openScale();
    clickCell(5, rowOf(QStringLiteral("-4569")));
    type(QStringLiteral("Isuen"));
    QVERIFY(m_window->close());
    QCOMPARE(lastSection(path(QStringLiteral("Echelle.ini"))).mid(0, 6),
             (QStringList{"[-4569]", "eon=Hadéen", "ere=", "systeme=", "serie=", "etage=Isuen"}));
    QVERIFY(!m_window->ScaleIni && !m_window->CatalogueIni);
}

void TstEditor::unwritableFileKeepsTheRowPending()
{
    showWindow();
    const QString file = path(QStringLiteral("Donnees.ini"));
    const QByteArray before = readBytes(file);
    clickCell(2, 0);
    editor()->selectAll();
    type(QStringLiteral("Autre.ini"));
    if (!makeUnwritable(file, true))
        QSKIP("This file system cannot make a file unwritable");

    // The row cannot be written: the user may go on editing it...
    m_boxes->Answers = {TMessageAnswer::Cancel};
    press(Qt::Key_Down);
    QTRY_COMPARE(m_boxes->Shown.size(), 1);
    const TMessageBoxHook::Box asked = m_boxes->Shown.first();
    QCOMPARE(asked.kind, TMessageKind::Question);
    QCOMPARE(asked.text, QStringLiteral("Impossible d'écrire dans %1\n\n"
                                        "Les modifications de la ligne « Terre » (colonne Fichier Evenement) "
                                        "ne sont pas enregistrées.\n"
                                        "OK : les abandonner et relire la ligne dans le fichier.\n"
                                        "Annuler : continuer la saisie.")
                             .arg(m_window->CatalogueIni->fileName()));
    QCOMPARE(m_window->StringGrid1->Row(), 0);
    QVERIFY(m_window->RowModified);
    QCOMPARE(readBytes(file), before);

    // ... and closing says what would be lost; the window stays on Cancel.
    m_boxes->Answers = {TMessageAnswer::Cancel};
    QVERIFY(!m_window->close());
    QCOMPARE(m_boxes->Shown.size(), 2);
    QVERIFY(m_boxes->Shown[1].text.contains(QStringLiteral("OK : les abandonner et quitter.")));
    QVERIFY(m_window->isVisible());

    // Once the file can be written, the next move writes the row.
    QVERIFY(makeUnwritable(file, false));
    waitForEditor();
    press(Qt::Key_Down);
    QCOMPARE(m_window->StringGrid1->Row(), 1);
    QCOMPARE(lastSection(file), (QStringList{"[Terre]", "Echelle=Echelle.ini", "Evenement=Autre.ini"}));
}

void TstEditor::unwritableRowCanBeAbandoned()
{
    showWindow();
    openScale();
    const QString file = path(QStringLiteral("Echelle.ini"));
    const QByteArray before = readBytes(file);
    const int row = rowOf(QStringLiteral("-4569"));
    clickCell(5, row);
    type(QStringLiteral("Isuen"));
    if (!makeUnwritable(file, true))
        QSKIP("This file system cannot make a file unwritable");

    // Abandoned on a move: the row reads as its file holds it, the cell
    // stays where it was, and nothing is pending any more.
    m_boxes->Answers = {TMessageAnswer::Ok};
    press(Qt::Key_Down);
    QTRY_VERIFY(!m_window->RowModified);
    QCOMPARE(m_boxes->Shown.size(), 1);
    QVERIFY(m_boxes->Shown.first().text.contains(QStringLiteral("« -4569 » (colonne Etage)")));
    QCOMPARE(m_window->StringGrid1->cells()->cell(5, row), QString());
    QCOMPARE(m_window->StringGrid1->Row(), row);
    QCOMPARE(readBytes(file), before);

    // Abandoned before opening another file, and before quitting.
    waitForEditor();
    type(QStringLiteral("Eoarchéen"));
    m_window->OuvrirDonnes1->trigger();
    QCOMPARE(m_boxes->Shown.size(), 2);
    QVERIFY(m_boxes->Shown[1].text.contains(QStringLiteral("OK : les abandonner et ouvrir l'autre fichier.")));
    QCOMPARE(m_window->FileKind, TFileKind::Catalogue);
    m_window->EditerlefichierEchelle1->trigger();
    clickCell(5, row);
    type(QStringLiteral("Isuen"));
    m_boxes->Answers = {TMessageAnswer::Ok};
    QVERIFY(m_window->close());
    QCOMPARE(m_boxes->Shown.size(), 3);
    QCOMPARE(readBytes(file), before);
}

void TstEditor::renamingOntoAnotherSectionIsRefused()
{
    showWindow();
    openScale();
    const QString file = path(QStringLiteral("Echelle.ini"));
    const QByteArray before = readBytes(file);
    const int row = rowOf(QStringLiteral("-66,0"));
    clickCell(0, row);
    editor()->selectAll();
    type(QStringLiteral("-541,0"));
    m_boxes->Answers = {TMessageAnswer::Cancel};
    press(Qt::Key_Up);
    QTRY_COMPARE(m_boxes->Shown.size(), 1);
    const QString refusal = m_boxes->Shown.first().text;
    QVERIFY2(refusal.contains(QStringLiteral("« -541,0 » est déjà le nom d'une autre ligne")), qPrintable(refusal));
    QCOMPARE(readBytes(file), before);
    QCOMPARE(m_window->StringGrid1->Row(), row);
    QVERIFY(m_window->RowModified);

    // Another date is written as usual.
    waitForEditor();
    editor()->selectAll();
    type(QStringLiteral("-65,5"));
    press(Qt::Key_Up);
    QCOMPARE(sectionsOf(file), (QStringList{"-541,0", "-4569", "-65,5"}));
    QCOMPARE(m_window->StringGrid1->Row(), row - 1);
}

void TstEditor::cellEditorKeepsWhatTheFileCanHold()
{
    // A Windows-1252 file: "−" becomes "-", a character with no plain form
    // is refused, and the hint says which.
    showWindow();
    m_window->EditerlefichierEvnement1Click();
    QTRY_VERIFY(editor() != nullptr);
    clickCell(1, 1);
    editor()->clear();
    type(u"a−b"_qs);
    QCOMPARE(editor()->text(), u"a-b"_qs);
    QCOMPARE(m_window->StringGrid1->cells()->cell(1, 1), u"a-b"_qs);
    QVERIFY2(editor()->toolTip().contains(u"« − » (U+2212)"_qs), qPrintable(editor()->toolTip()));
    QVERIFY(editor()->toolTip().contains(u"remplacé par « - »"_qs));
    type(u"日é"_qs);
    QCOMPARE(editor()->text(), u"a-bé"_qs);
    QVERIFY(editor()->toolTip().contains(u"« 日 »"_qs));
    QVERIFY(editor()->toolTip().contains(u"refusé"_qs));
    // A pasted line break becomes a space.
    editor()->insert(u"\nc"_qs);
    QCOMPARE(editor()->text(), u"a-bé c"_qs);

    // A UTF-8 file holds them all.
    writeData(path(QStringLiteral("Evenement.ini")), QString());
    QFile utf8(path(QStringLiteral("Evenement.ini")));
    QVERIFY(utf8.open(QIODevice::WriteOnly));
    utf8.write("[-4569]\r\nevenement=Formation\r\n[-66]\r\nevenement=Crise cr\xc3\xa9tac\xc3\xa9" "e\r\n");
    utf8.close();
    m_window->RowModified = false;
    m_window->OpenEventFile(QStringLiteral("Evenement.ini"));
    QTRY_VERIFY(editor() != nullptr);
    QCOMPARE(m_window->StringGrid1->cells()->cell(1, 1), u"Crise crétacée"_qs);
    clickCell(1, 1);
    editor()->clear();
    type(u"−66 日"_qs);
    QCOMPARE(editor()->text(), u"−66 日"_qs);
    press(Qt::Key_Up);
    QCOMPARE(readBytes(path(QStringLiteral("Evenement.ini"))),
             QByteArray("[-4569]\r\nevenement=Formation\r\n[-66]\r\nevenement=\xe2\x88\x92" "66 \xe6\x97\xa5\r\n"));
}

void TstEditor::pictureBesideTheProgramFolder()
{
    showWindow();
    openScale();
    const QString picture = m_dir->path() + QStringLiteral("/Pics/trilobite.png");
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    clickCell(3, rowOf(QStringLiteral("-4569")));

    QString title;
    whenModal(watchers, [&title, picture](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        // Typed as the user may type it: the file list loads its folder
        // in the background, so selecting from it would race.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(picture);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    m_window->ChoisirImagePalo1->trigger();
    QCOMPARE(title, QStringLiteral("Image Paléo. pour -4569"));
    const QStringList last = lastSection(path(QStringLiteral("Echelle.ini")));
    QCOMPARE(last.first(), QStringLiteral("[-4569]"));
    QVERIFY(last.contains(QStringLiteral("imagepaleo=..\\Pics\\trilobite.png")));
    QVERIFY(last.contains(QStringLiteral("imagebio=")));

    // A cancelled dialog changes nothing.
    const QByteArray before = readBytes(path(QStringLiteral("Echelle.ini")));
    whenModal(watchers, [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    m_window->ChoisirLienBiosphre1->trigger();
    QCOMPARE(readBytes(path(QStringLiteral("Echelle.ini"))), before);
}

void TstEditor::colourCommand()
{
    showWindow();
    openScale();
    const QString file = path(QStringLiteral("Echelle.ini"));
    const QByteArray before = readBytes(file);

    // Not an integer: said, and no dialog.
    clickCell(1, rowOf(QStringLiteral("-66,0")));
    m_window->Choisircouleur1->trigger();
    QCOMPARE(m_boxes->texts(TMessageKind::Exception), QStringList{"'rouge' n'est pas une valeur entière correcte"});
    QCOMPARE(readBytes(file), before);

    // The dialog starts on the cell's colour (255 is red) and stores the
    // chosen one in the Windows colour layout.
    clickCell(1, rowOf(QStringLiteral("-541,0")));
    QColor preset;
    whenModal(watchers, [&preset](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        QVERIFY(dialog);
        preset = dialog->currentColor();
        dialog->setCurrentColor(QColor(0, 0, 255));
        dialog->accept();
    });
    m_window->Choisircouleur2->trigger();
    QCOMPARE(preset, QColor(255, 0, 0));
    QCOMPARE(m_window->StringGrid1->cells()->cell(6, rowOf(QStringLiteral("-541,0"))), QStringLiteral("16711680"));
    QCOMPARE(lastSection(file).value(0), QStringLiteral("[-541,0]"));
    QVERIFY(lastSection(file).contains(QStringLiteral("couleur=16711680")));
}

// The data set of the program folder taken for read-only: the first change
// offers the copy, and the editing goes on in it.
void TstEditor::readOnlyDataIsCopiedAtTheFirstChange()
{
    const QString copy = m_dir->path() + QStringLiteral("/user/Quelmar/");
    const QByteArray catalogueBefore = readBytes(path(QStringLiteral("Donnees.ini")));
    const QByteArray scaleBefore = readBytes(path(QStringLiteral("Echelle.ini")));
    showWindow();
    m_window->setDataCopyFolder(copy);
    openScale();
    // Passing through rows is no change.
    press(Qt::Key_Down);
    QCOMPARE(m_boxes->Shown.size(), 0);

    clickCell(5, rowOf(QStringLiteral("-4569")));
    type(QStringLiteral("Isuen"));
    m_boxes->Answers = {TMessageAnswer::Yes};
    press(Qt::Key_Down);
    QTRY_COMPARE(m_boxes->texts(TMessageKind::Question),
                 QStringList{"Les données du programme ne sont pas modifiables. "
                             "Copier le jeu de données dans votre dossier personnel ?"});
    QTRY_VERIFY(!m_window->RowModified);
    QVERIFY(HoldsDataSetCopy(copy));
    QCOMPARE(m_window->programFolder(), copy);
    QCOMPARE(m_window->ScaleIni->fileName(), copy + QStringLiteral("Echelle.ini"));
    QCOMPARE(lastSection(copy + QStringLiteral("Echelle.ini")).mid(0, 6),
             (QStringList{"[-4569]", "eon=Hadéen", "ere=", "systeme=", "serie=", "etage=Isuen"}));
    QCOMPARE(readBytes(path(QStringLiteral("Echelle.ini"))), scaleBefore);

    // From then on the copy is edited without a question.
    waitForEditor();
    m_window->OuvrirDonnes1->trigger();
    QCOMPARE(m_window->CatalogueIni->fileName(), copy + QStringLiteral("Donnees.ini"));
    QTRY_VERIFY(editor() != nullptr);
    clickCell(2, 1);
    type(QStringLiteral("Mars.ini"));
    press(Qt::Key_Up);
    QCOMPARE(m_boxes->Shown.size(), 1);
    QCOMPARE(lastSection(copy + QStringLiteral("Donnees.ini")), (QStringList{"[Mars]", "Echelle=", "Evenement=Mars.ini"}));
    QCOMPARE(readBytes(path(QStringLiteral("Donnees.ini"))), catalogueBefore);
}

void TstEditor::refusedCopyDropsTheChange()
{
    const QString copy = m_dir->path() + QStringLiteral("/user/Quelmar/");
    const QByteArray before = readBytes(path(QStringLiteral("Donnees.ini")));
    showWindow();
    m_window->setDataCopyFolder(copy);
    clickCell(2, 0);
    editor()->selectAll();
    type(QStringLiteral("Autre.ini"));
    m_boxes->Answers = {TMessageAnswer::No};
    press(Qt::Key_Down);
    QTRY_COMPARE(m_boxes->Shown.size(), 1);
    // Nothing written anywhere; the grid shows the file again, the cell
    // where it was.
    QTRY_VERIFY(!m_window->RowModified);
    QCOMPARE(m_window->StringGrid1->cells()->cell(2, 0), QStringLiteral("Evenement.ini"));
    QCOMPARE(m_window->StringGrid1->Row(), 0);
    QCOMPARE(readBytes(path(QStringLiteral("Donnees.ini"))), before);
    QVERIFY(!QFileInfo::exists(copy));

    // The next change asks again; closing with a typed row asks too, and
    // closes either way.
    waitForEditor();
    type(QStringLiteral("x"));
    m_boxes->Answers = {TMessageAnswer::No};
    QVERIFY(m_window->close());
    QCOMPARE(m_boxes->Shown.size(), 2);
    QCOMPARE(readBytes(path(QStringLiteral("Donnees.ini"))), before);
    QVERIFY(!QFileInfo::exists(copy));
}

void TstEditor::choiceAndDeletionAskBeforeChanging()
{
    const QString copy = m_dir->path() + QStringLiteral("/user/Quelmar/");
    showWindow();
    m_window->setDataCopyFolder(copy);
    openScale();
    clickCell(6, rowOf(QStringLiteral("-4569")));
    // Refused: no colour dialog opens.
    m_boxes->Answers = {TMessageAnswer::No};
    m_window->Choisircouleur1->trigger();
    QCOMPARE(m_boxes->Shown.size(), 1);
    QVERIFY(!m_window->ColorDialog1->isVisible());

    // Deleting asks its own question first, then for the copy, and deletes
    // in the copy.
    clickCell(0, rowOf(QStringLiteral("-66,0")));
    m_boxes->Answers = {TMessageAnswer::Ok, TMessageAnswer::Yes};
    m_window->Supprimer1->trigger();
    QCOMPARE(m_boxes->Shown.size(), 3);
    QVERIFY(m_boxes->Shown[1].text.startsWith(QStringLiteral("Supprimer la ligne")));
    QVERIFY(HoldsDataSetCopy(copy));
    QCOMPARE(sectionsOf(copy + QStringLiteral("Echelle.ini")), (QStringList{"-541,0", "-4569"}));
    QCOMPARE(sectionsOf(path(QStringLiteral("Echelle.ini"))), (QStringList{"-541,0", "-4569", "-66,0"}));
    QCOMPARE(m_window->StringGrid1->cells()->rowCount(), 2);
}

// A value the viewer could not read is refused where it was typed: a hint
// under the cell, the cell kept, nothing written; once mended, the row goes.
void TstEditor::unreadableValuesAreRefusedUnderTheCell()
{
    showWindow();
    openScale();
    TEditorGrid* grid = m_window->StringGrid1;
    const QString file = path(QStringLiteral("Echelle.ini"));
    const QByteArray before = readBytes(file);
    const auto hint = [grid] { return grid->viewport()->findChild<QLabel*>(QStringLiteral("CellHint")); };
    const int row = rowOf(QStringLiteral("-541,0"));

    clickCell(6, row);
    editor()->selectAll();
    type(QStringLiteral("rouge"));
    press(Qt::Key_Down);
    QVERIFY(hint()->isVisible());
    QVERIFY(hint()->text().startsWith(QStringLiteral("« rouge » n'est pas une couleur.")));
    const QRect cell = grid->visualRect(grid->cells()->index(row, 6));
    QCOMPARE(hint()->y(), cell.bottom() + 1);
    QCOMPARE(grid->currentIndex(), grid->cells()->index(row, 6));
    QCOMPARE(readBytes(file), before);
    QVERIFY(m_boxes->Shown.isEmpty());
    // Tab is refused the same way, and the editor comes back on the cell
    // with the hint.
    press(Qt::Key_Tab);
    QCOMPARE(grid->Col(), 6);
    waitForEditor();
    QCOMPARE(editor()->text(), QStringLiteral("rouge"));
    QVERIFY(hint()->isVisible());

    // Mending the value answers the hint and lets the row go.
    editor()->selectAll();
    type(QStringLiteral("65280"));
    QVERIFY(!hint()->isVisible());
    press(Qt::Key_Down);
    QCOMPARE(grid->Row(), row + 1);
    QVERIFY(lastSection(file).contains(QStringLiteral("couleur=65280")));

    // Leaving the file with a value that does not read: the hint says why,
    // and the row may be abandoned.
    clickCell(0, row + 1);
    editor()->selectAll();
    type(QStringLiteral("fin"));
    const QByteArray written = readBytes(file);
    m_boxes->Answers = {TMessageAnswer::Ok};
    m_window->OuvrirDonnes1->trigger();
    QCOMPARE(m_boxes->Shown.size(), 1);
    QVERIFY(m_boxes->Shown.first().text.startsWith(QStringLiteral("« fin » n'est pas une date.")));
    QCOMPARE(m_window->FileKind, TFileKind::Catalogue);
    QCOMPARE(readBytes(file), written);
}

// The event grid shows each event's place; a file without places keeps
// none, and a typed place is checked and written.
void TstEditor::eventsHaveTheirPlaceColumns()
{
    showWindow();
    m_window->EditerlefichierEvnement1Click();
    QTRY_VERIFY(editor() != nullptr);
    TEditorGrid* grid = m_window->StringGrid1;
    const QString file = path(QStringLiteral("Evenement.ini"));
    const QByteArray before = readBytes(file);
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Latitude"));
    QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Longitude"));
    QVERIFY(!grid->isColumnHidden(2) && !grid->isColumnHidden(3) && grid->isColumnHidden(4));

    // Through every cell of a row and on: nothing written.
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Tab);
    press(Qt::Key_Down);
    QCOMPARE(readBytes(file), before);

    // An edited text writes no empty place.
    const int row = rowOf(QStringLiteral("-66"));
    clickCell(1, row);
    editor()->end(false);
    type(QStringLiteral(" (K-Pg)"));
    press(Qt::Key_Up);
    QCOMPARE(lastSection(file), (QStringList{"[-66]", "evenement=Extinction des dinosaures (K-Pg)"}));

    // A latitude past the pole is refused; one in range is written.
    clickCell(2, row);
    type(QStringLiteral("95"));
    press(Qt::Key_Tab);
    QCOMPARE(grid->Col(), 2);
    QVERIFY(grid->viewport()->findChild<QLabel*>(QStringLiteral("CellHint"))->text().contains(QStringLiteral("latitude")));
    waitForEditor();
    editor()->selectAll();
    type(QStringLiteral("21.4"));
    press(Qt::Key_Tab);
    type(QStringLiteral("-89,5"));
    press(Qt::Key_Up);
    QCOMPARE(lastSection(file), (QStringList{"[-66]", "evenement=Extinction des dinosaures (K-Pg)", "Latitude=21.4",
                                             "Longitude=-89,5"}));
}

// A colour cell shows a swatch of its colour beside its number; its editor's
// swatch opens the colour chooser.
void TstEditor::colourCellsShowTheirColourAndOfferTheChooser()
{
    showWindow();
    openScale();
    TEditorGrid* grid = m_window->StringGrid1;
    // The swatch of the Hadean's blue (16711680), in a cell not being edited.
    clickCell(1, rowOf(QStringLiteral("-66,0")));
    const QRect hadean = grid->visualRect(grid->cells()->index(rowOf(QStringLiteral("-4569")), 6));
    const QImage shot = grid->viewport()->grab(hadean).toImage();
    int blue = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            blue += shot.pixelColor(x, y) == QColor(0, 0, 255);
    QVERIFY2(blue >= 50, qPrintable(QString::number(blue)));

    const int row = rowOf(QStringLiteral("-541,0"));
    clickCell(6, row);
    QAction* swatch = editor()->findChild<QAction*>(QStringLiteral("ChoisirCouleurCellule"));
    QVERIFY(swatch);
    QColor preset;
    whenModal(watchers, [&preset](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        QVERIFY(dialog);
        preset = dialog->currentColor();
        dialog->setCurrentColor(QColor(0, 128, 0));
        dialog->accept();
    });
    swatch->trigger();
    QCOMPARE(preset, QColor(255, 0, 0));
    QCOMPARE(grid->cells()->cell(6, row), QStringLiteral("32768"));
    QVERIFY(lastSection(path(QStringLiteral("Echelle.ini"))).contains(QStringLiteral("couleur=32768")));
}

// The name of a data set is as wide as the longest name, and the file
// columns share what is left.
void TstEditor::columnsFitTheirContentAtOpening()
{
    const QString longName = QStringLiteral("Échelle complète et tous les événements");
    writeData(path(QStringLiteral("Donnees.ini")),
              Catalogue + u'[' + longName + QStringLiteral("]\nEchelle=Echelle.ini\nEvenement=Evenement.ini\n"));
    showWindow();
    TEditorGrid* grid = m_window->StringGrid1;
    QVERIFY(grid->columnWidth(0) > grid->fontMetrics().horizontalAdvance(longName));
    QVERIFY(grid->columnWidth(0) < grid->width() / 2);
    QCOMPARE(grid->columnWidth(1), grid->columnWidth(2));
    const int used = grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2);
    QVERIFY2(used >= grid->width() - 7 && used <= grid->width() - 6, qPrintable(QString::number(used)));
    // The measure of the opening holds when the window is resized.
    const int nameWidth = grid->columnWidth(0);
    m_window->resize(m_window->width() - 100, m_window->height());
    QTRY_VERIFY(grid->columnWidth(1) < (used - nameWidth) / 2);
    QCOMPARE(grid->columnWidth(0), nameWidth);
}

QTEST_MAIN(TstEditor)
#include "tst_editor.moc"
