#include "viewer/startup/QuelmarU1.h"

#include <QTest>

class TstStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mainWindowCaptionAndClientSize();
};

void TstStartup::mainWindowCaptionAndClientSize()
{
    TQuelmarF1 window(QStringLiteral(QUELMAR_BIN_DIR "/"), {});
    QCOMPARE(window.windowTitle(), QStringLiteral("Quelmar v beta 0.3.2.1"));
    QCOMPARE(window.centralWidget()->size(), QSize(912, 654));
}

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
