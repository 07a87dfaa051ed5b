// Every window of Quelmar, opened through the real start of the program, read
// in one language: no text of the other one is left. A change of language
// with the windows open writes them all again, and going back gives the
// French texts as they were, character for character.
#include "common/Translations.h"
#include "platform/controls/TPaintBox.h"
#include "platform/dialogs/MessageBoxes.h"
#include "tests/LanguageWalk.h"
#include "viewer/mainwindow/QuelmarU1.h"
#include "viewer/palaeo/MarkLayer.h"
#include "viewer/palaeo/TLayerPanel.h"
#include "viewer/palaeo/TPaleogeographie.h"
#include "viewer/play/TExportFilm.h"
#include "viewer/interface/QuelmarU8.h"
#include "viewer/interface/QuelmarU9.h"
#include "viewer/personal/QuelmarU3.h"
#include "viewer/spiral/QuelmarU5.h"
#include "viewer/startup/Startup.h"
#include "viewer/windows/AllerA.h"
#include "viewer/windows/QuelmarU2.h"
#include "viewer/windows/QuelmarU4.h"
#include "viewer/windows/QuelmarU7.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The texts a user reads in every window open, and those painted on the
// palaeogeographic picture (the model, the message, the legend).
QList<ShownText> AllTexts(TQuelmarF1& main)
{
    QList<ShownText> texts;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            texts += TextsOf(w);
    }
    if (TPaleogeographie* continents = main.Windows().Paleogeographie.made()) {
        const PalaeoPicture& picture = continents->picture();
        texts.append({QStringLiteral("picture:model"), picture.modelText()});
        texts.append({QStringLiteral("picture:message"), picture.message()});
        for (const MarkLayer* layer : continents->Panel2->layers())
            texts.append({QStringLiteral("legend:") + layer->id(), layer->name() + u' ' + layer->legendText()});
    }
    return texts;
}

// Opens every window the program has: the tool windows through their menu
// items, the dialogs shown beside them (their texts are the same as when
// they are shown modal).
void OpenEveryWindow(TQuelmarF1& main)
{
    main.findChild<QAction*>(QStringLiteral("Palogographie1"))->trigger();
    main.findChild<QAction*>(QStringLiteral("Pointdevue1"))->trigger();
    TQuelmarF1::OtherWindows& w = main.Windows();
    const QList<QWidget*> dialogs{w.EchelleStrati.get(),       w.AllerA.get(),         w.QuelmarRTF.get(),
                                  w.QuelmarImageSpirale.get(), w.ParamInterface.get(), w.PasswordDlg.get(),
                                  w.EditionEven.get(),         w.AboutBox};
    for (QWidget* dialog : dialogs) {
        QVERIFY(dialog);
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
    }
    TPaleogeographie* continents = w.Paleogeographie.made();
    QVERIFY(continents);
    QTRY_VERIFY_WITH_TIMEOUT(!continents->modelLoading() && continents->ComboBox1->count() > 0, 30000);
    // The layers say their counts once painted.
    continents->PaintBox1->repaint();
}

// The texts of a modal dialog opened by `open`, read while it is up, then
// the dialog closed.
QList<ShownText> ModalTexts(const std::function<void()>& open)
{
    QList<ShownText> texts;
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || seen)
            return;
        seen = true;
        texts = TextsOf(modal);
        modal->close();
    });
    poll.start();
    open();
    poll.stop();
    if (!seen)
        qWarning("no modal dialog came up");
    return texts;
}

// The dialogs made at the moment they are asked for: "Mon lieu", "Exporter
// un film", and an error box of the film export (through the message hook).
QList<ShownText> DialogTexts(TQuelmarF1& main)
{
    TPaleogeographie* continents = main.Windows().Paleogeographie.made();
    QList<ShownText> texts = ModalTexts([&] { continents->Panel2->BtnMonLieu->click(); });
    texts += ModalTexts([&] { continents->BtnFilmClick(); });
    TMessageBoxHook hook;
    TExportFilm film(QString(), continents);
    film.EditFin->setValue(film.EditDebut->value());
    film.BtnEnregistrerClick();
    texts += TextsOf(&film);
    for (const TMessageBoxHook::Box& box : hook.Shown) {
        texts.append({QStringLiteral("box:title"), box.title});
        texts.append({QStringLiteral("box:text"), box.text});
    }
    return texts;
}

} // namespace

class TstLanguageWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void everyWindowInEnglishHasNoFrenchLeft();
    void switchingWithTheWindowsOpenRetranslatesThemAll();

private:
    // Starts the program in `language`, runs `walk` with its main window
    // shown, then ends it.
    void runQuelmar(Language language, const std::function<void(TQuelmarF1&)>& walk);
};

void TstLanguageWalk::initTestCase()
{
    SetTranslationsFolder(QStringLiteral(QUELMAR_BIN_DIR "/translations/"));
}

void TstLanguageWalk::cleanup()
{
    UseLanguage(Language::French, QuelmarCatalogue);
}

void TstLanguageWalk::runQuelmar(Language language, const std::function<void(TQuelmarF1&)>& walk)
{
    StartupOptions options;
    options.splashHoldMs = 0;
    options.instanceKey.clear();
    options.language = language;
    options.mainShown = [&](TQuelmarF1& main) {
        walk(main);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    };
    QCOMPARE(RunQuelmar(*qApp, QStringLiteral(QUELMAR_BIN_DIR "/"), {}, options), 0);
    qApp->setQuitOnLastWindowClosed(true);
}

void TstLanguageWalk::everyWindowInEnglishHasNoFrenchLeft()
{
    QList<ShownText> texts;
    runQuelmar(Language::English, [&](TQuelmarF1& main) {
        OpenEveryWindow(main);
        texts = AllTexts(main) + DialogTexts(main);
    });
    QVERIFY(texts.size() > 200);
    const QStringList french = TextsWith(texts, FrenchIn);
    QVERIFY2(french.isEmpty(), qPrintable(u"\n"_qs + french.join(u'\n')));
}

void TstLanguageWalk::switchingWithTheWindowsOpenRetranslatesThemAll()
{
    QList<ShownText> before, english, after;
    runQuelmar(Language::French, [&](TQuelmarF1& main) {
        OpenEveryWindow(main);
        before = AllTexts(main) + DialogTexts(main);
        // Through the menu "Langue", as the user does.
        main.findChild<QAction*>(QStringLiteral("English1"))->trigger();
        QCOMPARE(CurrentLanguage(), Language::English);
        main.findChild<TPaleogeographie*>()->PaintBox1->repaint();
        english = AllTexts(main) + DialogTexts(main);
        main.findChild<QAction*>(QStringLiteral("Francais1"))->trigger();
        QCOMPARE(CurrentLanguage(), Language::French);
        main.findChild<TPaleogeographie*>()->PaintBox1->repaint();
        after = AllTexts(main) + DialogTexts(main);
    });
    const QStringList englishInFrench = TextsWith(before, EnglishIn);
    QVERIFY2(englishInFrench.isEmpty(), qPrintable(u"\n"_qs + englishInFrench.join(u'\n')));
    const QStringList frenchInEnglish = TextsWith(english, FrenchIn);
    QVERIFY2(frenchInEnglish.isEmpty(), qPrintable(u"\n"_qs + frenchInEnglish.join(u'\n')));
    // Back in French, every text is the one it was.
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        QVERIFY2(SameText(before[i], after[i]),
                 qPrintable(before[i].where + u": " + after[i].text + u" / " + before[i].text));
    }
}

QTEST_MAIN(TstLanguageWalk)
#include "tst_languagewalk.moc"
