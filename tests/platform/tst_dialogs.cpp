// The message boxes of both programs: their titles, icons and French
// buttons, the answers they give, and the hook that answers them in tests.
#include "platform/dialogs/FileDialogLanguage.h"
#include "common/Translations.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/dialogs/TFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// QTest columns and QFETCH need these enums registered as metatypes.
Q_DECLARE_METATYPE(TMessageKind)
Q_DECLARE_METATYPE(TQuestionButtons)

class TstDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests. The expected title "Quelmar" in the message and exception rows
    // comes from this name.
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Quelmar")); }
    void boxes_data();
    void boxes();
    void questionsAnswerWithThePressedButton();
    void hookAnswersQuestionsFromItsQueue();
    void carriageReturnsBreakLines();
    void frenchTranslationIsInstalled();
    void missingStartFolderOpensHomeWithNoName();
    void fileListInFrenchWithRoomForItsHeaders();
};

void TstDialogs::boxes_data()
{
    QTest::addColumn<TMessageKind>("kind");
    QTest::addColumn<TQuestionButtons>("buttons");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("escapeText");
    // Icons are kept as int so the column matches int(box->icon()).
    const int none = QMessageBox::NoIcon, critical = QMessageBox::Critical, question = QMessageBox::Question;
    // In the rows, the buttons argument has no effect for non-question kinds: they always show one
    // OK.
    QTest::newRow("message") << TMessageKind::Information << TQuestionButtons::YesNo << "Quelmar" << none
                             << QStringList{"OK"} << "OK" << "OK";
    QTest::newRow("error") << TMessageKind::Error << TQuestionButtons::OkCancel << "Erreur" << critical
                           << QStringList{"OK"} << "OK" << "OK";
    QTest::newRow("exception") << TMessageKind::Exception << TQuestionButtons::OkCancel << "Quelmar" << critical
                               << QStringList{"OK"} << "OK" << "OK";
    QTest::newRow("OK/Cancel") << TMessageKind::Question << TQuestionButtons::OkCancel << "Confirmation" << question
                               << QStringList{"OK", "Annuler"} << "OK" << "Annuler";
    QTest::newRow("Yes/No") << TMessageKind::Question << TQuestionButtons::YesNo << "Confirmation" << question
                            << QStringList{"Oui", "Non"} << "Oui" << "Non";
    // The No/OK pair makes OK the default button and Non the escape button.
    QTest::newRow("No/OK") << TMessageKind::Question << TQuestionButtons::NoOk << "Confirmation" << question
                           << QStringList{"Non", "OK"} << "OK" << "Non";
}

void TstDialogs::boxes()
{
    QFETCH(TMessageKind, kind);
    QFETCH(TQuestionButtons, buttons);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QStringList, texts);
    QFETCH(QString, defaultText);
    QFETCH(QString, escapeText);
    const auto box = CreateMessageBox(kind, QStringLiteral("Texte"), buttons);
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(box->text(), QStringLiteral("Texte"));
    QStringList shown;
    for (QAbstractButton* b : box->buttons())
        shown << b->text();
    // Both lists are sorted, so only the set of button texts is checked, not their order.
    shown.sort();
    texts.sort();
    QCOMPARE(shown, texts);
    QVERIFY(box->defaultButton());
    QCOMPARE(box->defaultButton()->text(), defaultText);
    QVERIFY(box->escapeButton());
    QCOMPARE(box->escapeButton()->text(), escapeText);
}

void TstDialogs::questionsAnswerWithThePressedButton()
{
    // The one place where a real box is answered by a click.
    auto press = [](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [button] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(button)->click();
        });
    };
    press(QMessageBox::No);
    QCOMPARE(AskQuestion(QStringLiteral("Quitter ?"), TQuestionButtons::NoOk), TMessageAnswer::No);
    press(QMessageBox::Ok);
    QCOMPARE(AskQuestion(QStringLiteral("Quitter ?"), TQuestionButtons::NoOk), TMessageAnswer::Ok);
    press(QMessageBox::Cancel);
    QVERIFY(!ConfirmOkCancel(QStringLiteral("Supprimer ?")));
}

void TstDialogs::hookAnswersQuestionsFromItsQueue()
{
    // While the hook lives, the boxes shown are recorded in Shown and questions take their answers
    // from Answers in order. Here "deux" takes Cancel and "quatre" takes No, while plain messages
    // consume nothing.
    TMessageBoxHook hook;
    hook.Answers = {TMessageAnswer::Cancel, TMessageAnswer::No};
    ShowMessage(QStringLiteral("un"));
    QVERIFY(!ConfirmOkCancel(QStringLiteral("deux")));
    ShowErrorMessage(QStringLiteral("trois"));
    QCOMPARE(AskQuestion(QStringLiteral("quatre"), TQuestionButtons::YesNo), TMessageAnswer::No);
    // An empty queue answers with the default button.
    QCOMPARE(AskQuestion(QStringLiteral("cinq"), TQuestionButtons::YesNo), TMessageAnswer::Yes);
    ShowException(QStringLiteral("six"));
    QVERIFY(hook.Answers.isEmpty());
    QCOMPARE(hook.texts(), (QStringList{"un", "deux", "trois", "quatre", "cinq", "six"}));
    QCOMPARE(hook.texts(TMessageKind::Question), (QStringList{"deux", "quatre", "cinq"}));
    // Shown keeps display order: index 2 is the error "trois", index 5 the exception "six".
    QCOMPARE(hook.Shown[2].title, QStringLiteral("Erreur"));
    QCOMPARE(hook.Shown[5].title, QStringLiteral("Quelmar"));
    QCOMPARE(hook.Shown[5].kind, TMessageKind::Exception);
    QCOMPARE(hook.Shown[3].buttons, TQuestionButtons::YesNo);

    // A hook made inside another takes the boxes until it goes.
    {
        TMessageBoxHook inner;
        ShowMessage(QStringLiteral("dedans"));
        QCOMPARE(inner.texts(), QStringList{"dedans"});
    }
    ShowMessage(QStringLiteral("dehors"));
    QCOMPARE(hook.texts().last(), QStringLiteral("dehors"));
}

void TstDialogs::carriageReturnsBreakLines()
{
    // A lone \r becomes a line break, and \r\n becomes a single \n.
    const auto box = CreateMessageBox(TMessageKind::Error, QStringLiteral("Ecriture du fichier : \r/d/a.cal\rimpossible !"));
    QCOMPARE(box->text(), QStringLiteral("Ecriture du fichier : \n/d/a.cal\nimpossible !"));
    const auto windowsLines = CreateMessageBox(TMessageKind::Information, QStringLiteral("un\r\ndeux"));
    QCOMPARE(windowsLines->text(), QStringLiteral("un\ndeux"));
}

void TstDialogs::frenchTranslationIsInstalled()
{
    // UseLanguage reports whether the catalogue could be installed.
    QVERIFY(UseLanguage(Language::French, QuelmarCatalogue));
}

// A documents folder that does not exist: the save dialog opens in the home
// folder with no name, instead of proposing "Documents" as the file's name.
void TstDialogs::missingStartFolderOpensHomeWithNoName()
{
    QTemporaryDir dir;
    TFileDialog dialog(TFileDialog::Save, QStringLiteral("SaveDialog"));
    dialog.InitialDir = dir.filePath(QStringLiteral("Documents"));
    QCOMPARE(dialog.startFolder(), QDir::homePath());
    QString folder, name = QStringLiteral("not seen");
    // Captures by reference and runs inside Execute's modal loop. It reads the shown folder and
    // the file-name field, then rejects, so Execute returns false. name starts as "not seen", so
    // an empty result proves the field was found and empty.
    QTimer::singleShot(0, [&] {
        if (auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            folder = shown->directory().absolutePath();
            if (auto* edit = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name = edit->text();
            shown->reject();
        }
    });
    QVERIFY(!dialog.Execute());
    QCOMPARE(folder, QDir::homePath());
    QCOMPARE(name, QString());

    // An existing folder is kept as it is.
    dialog.InitialDir = dir.path();
    QCOMPARE(dialog.startFolder(), dir.path());
}

// Sizes, folders and kinds of file in French whatever the system's language,
// and every column as wide as its header.
void TstDialogs::fileListInFrenchWithRoomForItsHeaders()
{
    // Makes the French texts apply whatever earlier tests did.
    UseLanguage(Language::French, QuelmarCatalogue);
    QTemporaryDir dir;
    // The folder gets three entries: a subfolder, a 2048-byte .ini file and an empty file with no
    // extension.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Images")));
    QFile file(dir.filePath(QStringLiteral("Echelle.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    file.close();
    QFile bare(dir.filePath(QStringLiteral("LISEZMOI")));
    QVERIFY(bare.open(QIODevice::WriteOnly));
    bare.close();

    QFileDialog dialog;
    MakeFileDialogSpeakOurLanguage(dialog);
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(list);
    dialog.setDirectory(dir.path());
    QAbstractItemModel* model = list->model();
    const QModelIndex root = list->rootIndex();
    // The file list fills in asynchronously, so the count is polled until it reaches 3.
    QTRY_COMPARE(model->rowCount(root), 3);

    QMap<QString, QStringList> rows;
    // Maps each name to its size and kind columns.
    for (int r = 0; r < model->rowCount(root); ++r)
        rows[model->index(r, 0, root).data().toString()] = {model->index(r, 1, root).data().toString(),
                                                           model->index(r, 2, root).data().toString()};
    QCOMPARE(rows.value("Images"), (QStringList{QString(), "Dossier"}));
    // French formatting gives the size in IEC units, hence the "Kio" check that follows.
    QCOMPARE(rows.value("Echelle.ini"), (QStringList{QLocale(QLocale::French).formattedDataSize(2048), "Fichier ini"}));
    QVERIFY(rows.value("Echelle.ini").constFirst().contains(QStringLiteral("Kio")));
    QCOMPARE(rows.value("LISEZMOI").constLast(), QStringLiteral("Fichier"));

    const QFontMetrics metrics(list->header()->font());
    // Starts at column 1, so the name column is not checked.
    for (int c = 1; c < list->header()->count(); ++c) {
        const QString header = model->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(list->header()->sectionSize(c) > metrics.horizontalAdvance(header), qPrintable(header));
    }
}

QTEST_MAIN(TstDialogs)
#include "tst_dialogs.moc"
