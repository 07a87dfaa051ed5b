// The film writers: films read back by the libraries that play them, and
// nothing left on the disk by a cancel or a failed write.
#include "platform/film/FilmWriter.h"
#include "tests/TestFiles.h"
#include "tests/platform/FilmDecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/resource.h>

// Lets FilmFormat be a QTest column.
Q_DECLARE_METATYPE(FilmFormat)

namespace {

// Frame `index` of `count`: red turning to blue, with a white bar that
// moves from left to right.
QImage testFrame(QSize size, int index, int count)
{
    QImage frame(size, QImage::Format_RGB32);
    // With 12 frames, blue runs from 0 (pure red) at index 0 to 255 (pure blue) at index 11.
    // max(1, ...) avoids dividing by zero when count is 1.
    const int blue = 255 * index / std::max(1, count - 1);
    frame.fill(qRgb(255 - blue, 0, blue));
    QPainter painter(&frame);
    // The bar starts at width * index / count and is width / 8 wide. At width 96 and 12 frames,
    // the first bar covers x 0..11 and the last starts at 88, so the sample point x = 72 falls on
    // neither.
    painter.fillRect(QRect(size.width() * index / count, 0, size.width() / 8, size.height()), Qt::white);
    return frame;
}

DecodedFilm decode(FilmFormat format, const QString& fileName)
{
    return format == FilmFormat::Gif ? DecodeGifFilm(fileName) : DecodeVideoFilm(fileName);
}

// Colours near enough for a lossy film.
bool near(QRgb a, QRgb b)
{
    // Sums the three channel differences, so a total of 59 passes and 60 fails.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 60;
}

QStringList entries(const QString& folder)
{
    // Hidden entries are counted too, so a leftover temporary file beside the film shows up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Writes a film of noisy frames, too large for the file-size limit the
// child process sets; prints the writer's message.
int writeUnderLimit(FilmFormat format, const QString& fileName)
{
    // Soft and hard limits of 8192 bytes, far below 30 noisy 320 x 240 frames.
    const rlimit limit{8192, 8192};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    const std::unique_ptr<FilmWriter> writer = MakeFilmWriter(format);
    if (!writer->open(fileName, QSize(320, 240), 25))
        return 3;
    bool ok = true;
    for (int i = 0; ok && i < 30; ++i) {
        QImage frame(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                frame.setPixel(x, y, qRgb((x * 37 + y * 11 + i * 101) % 256, (x * y + i) % 256, (x ^ y ^ i) % 256));
        ok = writer->addFrame(frame);
    }
    ok = ok && writer->finish();
    // Printed so the parent process can check the writer's message.
    std::fputs(writer->errorText().toUtf8().constData(), stdout);
    // Inverted on purpose: 0 means the writer reported a failure, 1 that it succeeded, and 2 or 3
    // that setup failed.
    return ok ? 1 : 0;
}

} // namespace

class TstFilm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodedBack_data();
    void decodedBack();
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();
    void writeFailureLeavesNothing_data();
    void writeFailureLeavesNothing();
    void missingFolderSaysWhy();
};

void TstFilm::decodedBack_data()
{
    QTest::addColumn<FilmFormat>("format");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("made");
    QTest::newRow("gif") << FilmFormat::Gif << QSize(96, 64) << QSize(96, 64);
    QTest::newRow("mp4") << FilmFormat::Mp4 << QSize(96, 64) << QSize(96, 64);
    // 4:2:0 colour needs even sides.
    QTest::newRow("mp4 odd sides") << FilmFormat::Mp4 << QSize(97, 65) << QSize(96, 64);
}

void TstFilm::decodedBack()
{
    QFETCH(FilmFormat, format);
    QFETCH(QSize, asked);
    QFETCH(QSize, made);
    QTemporaryDir dir;
    // FilmExtension gives the suffix that matches the format.
    const QString name = dir.filePath(u"film." + FilmExtension(format));
    const int count = 12;
    const std::unique_ptr<FilmWriter> writer = MakeFilmWriter(format);
    QVERIFY2(writer->open(name, asked, 25), qPrintable(writer->errorText()));
    // The writer may change the size: 97 x 65 becomes 96 x 64.
    QCOMPARE(writer->frameSize(), made);
    for (int i = 0; i < count; ++i)
        QVERIFY2(writer->addFrame(testFrame(asked, i, count)), qPrintable(writer->errorText()));
    QVERIFY2(writer->finish(), qPrintable(writer->errorText()));
    // After finish, only the film itself may remain in the folder.
    QCOMPARE(entries(dir.path()), QStringList{QFileInfo(name).fileName()});

    const DecodedFilm film = decode(format, name);
    QVERIFY(film.ok);
    QCOMPARE(film.frameCount, count);
    QCOMPARE(film.size, made);
    // At 96 x 64 this is (72, 32), away from the moving bar in both the first and last frames.
    const QPoint middle(made.width() * 3 / 4, made.height() / 2);
    QVERIFY(near(film.first.pixel(middle), qRgb(255, 0, 0)));
    QVERIFY(near(film.last.pixel(middle), qRgb(0, 0, 255)));
    QVERIFY(film.first != film.last);
}

void TstFilm::cancelLeavesNothing_data()
{
    QTest::addColumn<FilmFormat>("format");
    QTest::addColumn<bool>("byDestruction");
    QTest::newRow("gif cancelled") << FilmFormat::Gif << false;
    QTest::newRow("gif dropped") << FilmFormat::Gif << true;
    QTest::newRow("mp4 cancelled") << FilmFormat::Mp4 << false;
    QTest::newRow("mp4 dropped") << FilmFormat::Mp4 << true;
}

void TstFilm::cancelLeavesNothing()
{
    QFETCH(FilmFormat, format);
    QFETCH(bool, byDestruction);
    QTemporaryDir dir;
    const QString name = dir.filePath(u"film." + FilmExtension(format));
    // An older file at the target name must come through untouched.
    writeFile(name, "ancien");
    {
        const std::unique_ptr<FilmWriter> writer = MakeFilmWriter(format);
        QVERIFY(writer->open(name, QSize(64, 48), 25));
        for (int i = 0; i < 3; ++i)
            QVERIFY(writer->addFrame(testFrame(QSize(64, 48), i, 3)));
        // The old file plus the film being written beside it.
        QCOMPARE(entries(dir.path()).size(), 2); // the film is under way beside
        // When byDestruction is set, the writer is destroyed at the end of this block without
        // finish or cancel.
        if (!byDestruction)
            writer->cancel();
    }
    QCOMPARE(entries(dir.path()), QStringList{QFileInfo(name).fileName()});
    QCOMPARE(readFile(name), QByteArray("ancien"));
}

void TstFilm::writeFailureLeavesNothing_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("gif") << QStringLiteral("gif");
    QTest::newRow("mp4") << QStringLiteral("mp4");
}

// A file-size limit fails a write as a full disk does.
void TstFilm::writeFailureLeavesNothing()
{
    QFETCH(QString, format);
    QTemporaryDir dir;
    const QString name = dir.filePath(u"film." + format);
    writeFile(name, "ancien");
    QProcess child;
    // Runs this same binary in child mode, so the size limit applies only to the child.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-limited"), format, name});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QString message = QString::fromUtf8(child.readAllStandardOutput());
    // The message must say the size limit was exceeded and name the file.
    QVERIFY2(message.contains(u"dépasse la taille permise") && message.contains(name), qPrintable(message));
    QCOMPARE(entries(dir.path()), QStringList{QFileInfo(name).fileName()});
    QCOMPARE(readFile(name), QByteArray("ancien"));
}

void TstFilm::missingFolderSaysWhy()
{
    QTemporaryDir dir;
    for (const FilmFormat format : {FilmFormat::Gif, FilmFormat::Mp4}) {
        const std::unique_ptr<FilmWriter> writer = MakeFilmWriter(format);
        // Opening in a folder that does not exist must fail before any frame is added.
        QVERIFY(!writer->open(dir.filePath(QStringLiteral("absent/film.") + FilmExtension(format)), QSize(64, 48), 25));
        QVERIFY2(writer->errorText().contains(u"le dossier n'existe pas"), qPrintable(writer->errorText()));
    }
}

// "--write-limited gif|mp4 FILE": writes a film over FILE under a file-size
// limit; exits with 0 when the writer says it failed.
int main(int argc, char** argv)
{
    // Child mode runs before any QCoreApplication is created and returns writeUnderLimit's code as
    // the exit code.
    if (argc == 4 && std::strcmp(argv[1], "--write-limited") == 0)
        return writeUnderLimit(std::strcmp(argv[2], "gif") == 0 ? FilmFormat::Gif : FilmFormat::Mp4,
                               QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    TstFilm test;
    // Records this source's folder for QFINDTESTDATA.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_film.moc"
