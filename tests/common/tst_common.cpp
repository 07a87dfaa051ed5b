/*
 * Checks the shared text readers and file helpers against fixed cases: dates, plain reals,
 * integers, places and colours read from text, data paths looked up without regard to case, the
 * exchange sort order of date texts, and file reads limited to regular files of bounded size. Most
 * tests are data driven, with each _data slot adding rows that the slot of the same name fetches
 * and checks. The sort test checks against a nested-loop reference that it runs itself. The file
 * test builds a fresh temporary folder holding every kind of entry for each row.
 */
#include "common/ColourText.h"
#include "common/DateSort.h"
#include "common/DateText.h"
#include "common/IntText.h"
#include "common/PlaceText.h"
#include "common/ProgramFolder.h"
#include "common/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <limits>

class TstCommon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dateFromText_data();
    void dateFromText();
    void plainRealErrorPosition_data();
    void plainRealErrorPosition();
    void intFromText_data();
    void intFromText();
    void placeFromTexts_data();
    void placeFromTexts();
    void placeTexts_data();
    void placeTexts();
    void colourTexts();
    void fullDataPath();
    void exchangeSortMatchesTheProcedure();
    void onlyRegularFilesOfBoundedSizeAreRead_data();
    void onlyRegularFilesOfBoundedSizeAreRead();
};

void TstCommon::dateFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("readable"); // false: the rule's -1 for a text that is no date
    // Either a comma or a point can be the decimal separator, and an exponent may follow the
    // comma.
    QTest::newRow("decimal comma") << "-541,0" << -541.0 << true;
    QTest::newRow("decimal point") << "-541.0" << -541.0 << true;
    QTest::newRow("plus sign") << "+30" << 30.0 << true;
    QTest::newRow("leading space") << " -541" << -541.0 << true;
    QTest::newRow("small comma") << "-0,0042" << -0.0042 << true;
    QTest::newRow("comma then exponent") << "1,5e3" << 1500.0 << true;
    // Texts with no digit before an exponent, or with nothing around a point, still read, as zero.
    QTest::newRow("lone point") << "." << 0.0 << true;
    QTest::newRow("bare exponent") << "E5" << 0.0 << true;
    QTest::newRow("point without integer part") << "-,5" << -0.5 << true;
    // This is the one readable text whose value equals the -1 given for an unreadable one, so only
    // the optional from ReadDateText tells the two apart.
    QTest::newRow("minus one") << "-1" << -1.0 << true;
    // Leading spaces are skipped but trailing ones are refused, and a tab does not count as a
    // leading space.
    QTest::newRow("trailing space") << "-541 " << -1.0 << false;
    QTest::newRow("two commas") << "1,2,3" << -1.0 << false;
    QTest::newRow("two points") << "4.5.6" << -1.0 << false;
    QTest::newRow("letters") << "abc" << -1.0 << false;
    QTest::newRow("empty") << "" << -1.0 << false;
    QTest::newRow("lone minus") << "-" << -1.0 << false;
    QTest::newRow("inner space") << "-54 1" << -1.0 << false;
    QTest::newRow("hexadecimal") << "0x10" << -1.0 << false;
    QTest::newRow("infinity word") << "inf" << -1.0 << false;
    QTest::newRow("nan word") << "nan" << -1.0 << false;
    QTest::newRow("exponent without digits") << "1e" << -1.0 << false;
    QTest::newRow("tab before") << "\t-5" << -1.0 << false;
}

void TstCommon::dateFromText()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, readable);
    // DateFromText is checked on every row, readable or not, and the optional is dereferenced only
    // when a value is expected.
    QCOMPARE(DateFromText(text), expected);
    const std::optional<double> read = ReadDateText(text);
    QCOMPARE(read.has_value(), readable);
    if (readable)
        QCOMPARE(*read, expected);
}

void TstCommon::plainRealErrorPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // The expected position counts from 1. The comma of "-541,0" is the fifth character, and a
    // text that ends too early, such as "  +" of length 3, reports one past its end, 4. A plain
    // real takes no decimal comma.
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("comma") << "-541,0" << 5;
    QTest::newRow("trailing space") << "12 " << 3;
    QTest::newRow("sign only") << "  +" << 4;
    QTest::newRow("exponent sign only") << "1e+" << 4;
}

void TstCommon::plainRealErrorPosition()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    const PlainReal r = ReadPlainReal(text);
    QVERIFY(!r.ok);
    QCOMPARE(r.errorPos, position);
}

void TstCommon::intFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    // Decimal texts, and hexadecimal ones after "$", "x", "X", "0x" or "0X", read as 32-bit signed
    // integers.
    QTest::newRow("decimal") << "16711680" << true << 16711680;
    QTest::newRow("leading blanks and sign") << "  -255" << true << -255;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("dollar hex") << "$FF" << true << 255;
    QTest::newRow("x hex") << "x1f" << true << 31;
    QTest::newRow("X hex") << "X1F" << true << 31;
    QTest::newRow("0x hex") << "0x00FF00" << true << 0xFF00;
    QTest::newRow("0X hex") << "0XFF" << true << 255;
    // Eight hex digits fill all 32 bits, so $FFFFFFFF comes back as the signed -1, while a ninth
    // digit, as in $100000000, is refused.
    QTest::newRow("full hex pattern") << "$FFFFFFFF" << true << -1;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    // One past the largest int is refused rather than wrapped.
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("hex too long") << "$100000000" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank") << "   " << false << 0;
    // The whole text must be the number, so trailing blanks, points, and hex digits without a
    // prefix are all refused.
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    QTest::newRow("letters") << "rouge" << false << 0;
    QTest::newRow("prefix only") << "$" << false << 0;
    QTest::newRow("hex digit in decimal") << "12AB" << false << 0;
}

void TstCommon::intFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const std::optional<qint32> r = IntFromText(text);
    QCOMPARE(r.has_value(), ok);
    if (ok)
        QCOMPARE(*r, value);
}

void TstCommon::placeFromTexts_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    // Latitude must lie within -90 to 90 and longitude within -180 to 180, ends included. Both
    // texts must read, and an exponent whose value is out of double range is refused.
    QTest::newRow("decimal comma") << "21,33" << "-89,5" << true << 21.33 << -89.5;
    QTest::newRow("decimal point") << "-27.0" << "27.5" << true << -27.0 << 27.5;
    QTest::newRow("poles and antimeridian") << "-90" << "180" << true << -90.0 << 180.0;
    QTest::newRow("other pole, other side") << "90" << "-180" << true << 90.0 << -180.0;
    QTest::newRow("leading blanks") << "  45" << " 3" << true << 45.0 << 3.0;
    QTest::newRow("latitude past the pole") << "90,01" << "0" << false << 0.0 << 0.0;
    QTest::newRow("longitude past the antimeridian") << "0" << "-180,5" << false << 0.0 << 0.0;
    QTest::newRow("huge exponent") << "1e999" << "0" << false << 0.0 << 0.0;
    QTest::newRow("no latitude") << "" << "12" << false << 0.0 << 0.0;
    QTest::newRow("no longitude") << "12" << "" << false << 0.0 << 0.0;
    QTest::newRow("letters") << "48 N" << "2 E" << false << 0.0 << 0.0;
    QTest::newRow("two separators") << "48,5.2" << "2" << false << 0.0 << 0.0;
}

void TstCommon::placeFromTexts()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(bool, placed);
    const std::optional<GeoPlace> place = PlaceFromTexts(latitude, longitude);
    QCOMPARE(place.has_value(), placed);
    // lat and lon are fetched only for rows that give a place, since the other rows carry zeros
    // that mean nothing.
    if (placed) {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QCOMPARE(place->latitude, lat);
        QCOMPARE(place->longitude, lon);
    }
}

void TstCommon::placeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("latitude"); // NaN: no place
    QTest::addColumn<double>("longitude");
    // An absent optional becomes NaN through value_or, and QCOMPARE treats two NaNs as equal, so
    // NaN rows match it.
    const double none = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("decimal comma") << "48,85" << 48.85 << 48.85;
    QTest::newRow("decimal point") << "-33.9" << -33.9 << -33.9;
    QTest::newRow("the poles") << "-90" << -90.0 << -90.0;
    // The same text is read both ways, so 90,5 is a longitude but no latitude, and 180 is only a
    // longitude.
    QTest::newRow("past a pole") << "90,5" << none << 90.5;
    QTest::newRow("the date line") << "180" << none << 180.0;
    QTest::newRow("past it") << "-180,01" << none << none;
    QTest::newRow("a word") << "Paris" << none << none;
    QTest::newRow("empty") << "" << none << none;
    // Degree and minute notation is not read.
    QTest::newRow("degrees and minutes") << "48°51'" << none << none;
}

void TstCommon::placeTexts()
{
    QFETCH(QString, text);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QCOMPARE(ReadLatitudeText(text).value_or(std::numeric_limits<double>::quiet_NaN()), latitude);
    QCOMPARE(ReadLongitudeText(text).value_or(std::numeric_limits<double>::quiet_NaN()), longitude);
}

// Colours are Windows colour references: red in the low byte.
void TstCommon::colourTexts()
{
    // RgbOfColourText turns the decimal or hex reference into 0xRRGGBB. For example, 8258222 is
    // 0x7E02AE, whose low byte AE is red, 02 green and 7E blue, giving 0xAE027E.
    QCOMPARE(RgbOfColourText(u"255"), std::optional<quint32>(0xFF0000));
    QCOMPARE(RgbOfColourText(u"16711680"), std::optional<quint32>(0x0000FF));
    QCOMPARE(RgbOfColourText(u"$00FF00"), std::optional<quint32>(0x00FF00));
    QCOMPARE(RgbOfColourText(u"8258222"), std::optional<quint32>(0xAE027E));
    QVERIFY(!RgbOfColourText(u"rouge"));
    QVERIFY(!RgbOfColourText(u""));
    // Each colour must survive the trip to text and back, and the text written is the decimal
    // reference, as 255 for pure red shows.
    for (const quint32 rgb : {0x000000u, 0xFF0000u, 0x123456u, 0xFFFFFFu})
        QCOMPARE(RgbOfColourText(ColourTextOfRgb(rgb)), std::optional<quint32>(rgb));
    QCOMPARE(ColourTextOfRgb(0xFF0000), QStringLiteral("255"));
}

void TstCommon::fullDataPath()
{
    // Creates Images/Paleo/Cambrien.JPG with that exact case, so the lookups below can differ from
    // it in separators and case.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + u'/';
    QVERIFY(QDir(folder).mkpath(QStringLiteral("Images/Paleo")));
    QFile f(folder + QStringLiteral("Images/Paleo/Cambrien.JPG"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    // Found as written, with Windows separators, and without regard to case.
    QCOMPARE(FullDataPath(folder, QStringLiteral("Images/Paleo/Cambrien.JPG")),
             folder + QStringLiteral("Images/Paleo/Cambrien.JPG"));
    QCOMPARE(FullDataPath(folder, QStringLiteral("Images\\Paleo\\Cambrien.JPG")),
             folder + QStringLiteral("Images/Paleo/Cambrien.JPG"));
    QCOMPARE(FullDataPath(folder, QStringLiteral("images\\PALEO\\cambrien.jpg")),
             folder + QStringLiteral("Images/Paleo/Cambrien.JPG"));
    // Not there at all: the plain joined path, which does not exist.
    QCOMPARE(FullDataPath(folder, QStringLiteral("Images\\absent.png")), folder + QStringLiteral("Images/absent.png"));
    // An absolute path still gets the program folder in front and is not found.
    const QString absolute = folder + QStringLiteral("Images/Paleo/Cambrien.JPG");
    QVERIFY(!QFile::exists(FullDataPath(folder, absolute)));
    // An empty name is the program folder itself.
    QCOMPARE(FullDataPath(folder, QString()), folder);
}

void TstCommon::exchangeSortMatchesTheProcedure()
{
    // The sort gives the order the exchange procedure leaves, equal dates
    // included: lists with many repeated dates and unreadable texts.
    QRandomGenerator gen(7);
    for (int list = 0; list < 300; ++list) {
        // Distinct texts of a few dates ("2,0", "2,00"...), so that the order
        // among equal dates shows; "x…" is unreadable and sorts as -1.
        QStringList dates;
        // n runs from 0 to 59, so empty and single-item lists are among the cases.
        const int n = int(gen.bounded(60));
        // One list in three has no equal dates.
        const bool distinct = list % 3 == 0;
        for (int k = 0; k < n; ++k)
            dates.append(distinct ? QString(QString::number(k * 7 % n - 30) + u",5"_qs)
                         : gen.bounded(5) == 0 ? QString(u"x"_qs + QString::number(k))
                                               : QString(QString::number(gen.bounded(7) - 3) + u',' + QString(k + 1, u'0')));
        std::vector<double> value;
        QList<qsizetype> expected;
        for (int k = 0; k < n; ++k) {
            value.push_back(DateFromText(dates[k]));
            expected.append(k);
        }
        // The reference swaps i with every earlier j that holds a later date, and expected carries
        // the indexes along. For dates 3, 1, 2 it gives 1, 3, 2 with indexes 1, 0, 2, then 1, 2, 3
        // with indexes 1, 2, 0.
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < i; ++j)
                if (value[size_t(j)] > value[size_t(i)]) {
                    std::swap(value[size_t(j)], value[size_t(i)]);
                    std::swap(expected[j], expected[i]);
                }
        // The result is compared as the list of original indexes in sorted order, not as sorted
        // texts.
        QCOMPARE(ExchangeSortOrder(dates), expected);
    }
}

void TstCommon::onlyRegularFilesOfBoundedSizeAreRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("bytes");
    // Each row names one entry built in the test body, the expected result, and the bytes the
    // content must begin with. The read limit for these entries is 64 bytes.
    QTest::newRow("regular file") << "file" << int(FileReadResult::Read) << QByteArray("[a]\r\nk=v\r\n");
    QTest::newRow("empty file") << "empty" << int(FileReadResult::Read) << QByteArray();
    QTest::newRow("link to a file") << "link" << int(FileReadResult::Read) << QByteArray("[a]\r\nk=v\r\n");
    // Exactly 64 bytes is still read, while the 65-byte file is TooLarge.
    QTest::newRow("at its limit") << "limit" << int(FileReadResult::Read) << QByteArray(64, 'x');
    QTest::newRow("one byte more") << "over" << int(FileReadResult::TooLarge) << QByteArray();
    QTest::newRow("missing") << "missing" << int(FileReadResult::Missing) << QByteArray();
    // A link is followed: to a file it reads, to nothing it is Missing, and to a device it is
    // NotRegular. A folder is Unreadable rather than NotRegular.
    QTest::newRow("link to nothing") << "dangling" << int(FileReadResult::Missing) << QByteArray();
    QTest::newRow("folder") << "folder" << int(FileReadResult::Unreadable) << QByteArray();
    QTest::newRow("pipe") << "fifo" << int(FileReadResult::NotRegular) << QByteArray();
    QTest::newRow("link to /dev/zero") << "zero" << int(FileReadResult::NotRegular) << QByteArray();
    // An absolute name is read in place with DocumentFileMaxBytes. This kernel file's length is
    // not known beforehand, so only its first bytes are checked.
    QTest::newRow("kernel file of no told size") << "/proc/self/status" << int(FileReadResult::Read) << QByteArray("Name:");
}

void TstCommon::onlyRegularFilesOfBoundedSizeAreRead()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    // Every row rebuilds the same entries in its own temporary folder, so each row's name finds
    // the entry it expects.
    const auto write = [&dir](const QString& file, const QByteArray& content) {
        QFile f(dir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
    };
    write(u"file"_qs, "[a]\r\nk=v\r\n");
    write(u"empty"_qs, {});
    write(u"limit"_qs, QByteArray(64, 'x'));
    write(u"over"_qs, QByteArray(65, 'x'));
    QVERIFY(QFile::link(dir.filePath(u"file"_qs), dir.filePath(u"link"_qs)));
    QVERIFY(QFile::link(dir.filePath(u"nothing"_qs), dir.filePath(u"dangling"_qs)));
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_qs));
    // mkfifo is a POSIX call, so this test needs a POSIX system.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(u"fifo"_qs)).constData(), 0644) == 0);
    QVERIFY(QFile::link(u"/dev/zero"_qs, dir.filePath(u"zero"_qs)));

    const QString path = name.startsWith(u'/') ? name : dir.filePath(name);
    const qint64 limit = name.startsWith(u'/') ? DocumentFileMaxBytes : 64;
    const RegularFileContent content = ReadRegularFile(path, limit);
    QCOMPARE(int(content.result), result);
    QVERIFY(content.bytes.startsWith(bytes));
    // The exact size is checked only for entries the test wrote, since the kernel file's length
    // varies.
    if (!name.startsWith(u'/'))
        QCOMPARE(content.bytes.size(), bytes.size());
    // The refusal text is asked for with DataFileMaxBytes whatever the read limit was. Only
    // NotRegular and TooLarge give a message, which names the path, and every other result gives
    // an empty text.
    const QString refusal = FileRefusalText(path, content.result, DataFileMaxBytes);
    if (content.result == FileReadResult::NotRegular)
        QCOMPARE(refusal, u"Le fichier "_qs + path + u" n'a pas été lu : ce n'est pas un fichier ordinaire."_qs);
    else if (content.result == FileReadResult::TooLarge)
        QCOMPARE(refusal, u"Le fichier "_qs + path + u" n'a pas été lu : il dépasse 256 Mo."_qs);
    else
        QVERIFY(refusal.isEmpty());
}

QTEST_GUILESS_MAIN(TstCommon)
#include "tst_common.moc"
