// Checks the data set delivered beside the programs, read the way Quelmar
// reads it: every catalogue entry, scale row, event, picture, page and the
// frieze. A fault here is a fault the user would meet at run time.
#include "common/DataKeys.h"
#include "common/DateText.h"
#include "common/IntText.h"
#include "common/ProgramFolder.h"
#include "platform/ini/IniFile.h"
#include "platform/picture/PictureLoader.h"
#include "viewer/data/Tables.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

namespace {

const QString Folder = QStringLiteral(QUELMAR_BIN_DIR "/");

QString path(const QString& stored) { return FullDataPath(Folder, stored); }

QByteArray bytesOf(const QString& fullPath)
{
    QFile f(fullPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A date text the program reads as a number, not as the -1 of an unreadable one.
bool readable(const QString& text)
{
    return ReadPlainReal(text).ok || ReadPlainReal(QString(text).replace(u',', u'.')).ok;
}

} // namespace

class TstBundled : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void catalogueNamesExistingFiles();
    void scaleFiles_data();
    void scaleFiles();
    void picturesTitledForTheirRow_data();
    void picturesTitledForTheirRow();
    void eventFiles_data();
    void eventFiles();
    void friezeIsBitmapOfSliderWidth();
    void documentsAndTextFiles();

private:
    QStringList m_scaleFiles;
    QStringList m_eventFiles;
};

void TstBundled::initTestCase()
{
    const IniFile catalogue(Folder + QLatin1String(CatalogueFileName));
    const QStringList sets = catalogue.sectionNames();
    m_scaleFiles = {QLatin1String(DefaultScaleFileName)};
    m_eventFiles = {QLatin1String(DefaultEventFileName)};
    for (const QString& set : sets) {
        const QString scale = catalogue.readString(set, QLatin1String(CatalogueScaleKey));
        const QString events = catalogue.readString(set, QLatin1String(CatalogueEventKey));
        if (!m_scaleFiles.contains(scale))
            m_scaleFiles.append(scale);
        if (!m_eventFiles.contains(events))
            m_eventFiles.append(events);
    }
}

void TstBundled::catalogueNamesExistingFiles()
{
    const IniFile catalogue(Folder + QLatin1String(CatalogueFileName));
    const QStringList sets = catalogue.sectionNames();
    QVERIFY2(sets.size() >= 4, "at least four data sets are offered");
    for (const QString& set : sets) {
        QVERIFY2(!set.trimmed().isEmpty(), "a data set needs a menu caption");
        for (const char* key : {CatalogueScaleKey, CatalogueEventKey}) {
            const QString name = catalogue.readString(set, QLatin1String(key));
            QVERIFY2(!name.isEmpty() && QFileInfo(path(name)).isFile(),
                     qPrintable(set + u": " + QLatin1String(key) + u" names a missing file: " + name));
        }
    }
}

void TstBundled::scaleFiles_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : std::as_const(m_scaleFiles))
        QTest::newRow(qPrintable(file)) << file;
}

void TstBundled::scaleFiles()
{
    QFETCH(QString, file);
    ScaleTable scale;
    LoadScale(path(file), scale);
    QVERIFY2(!scale.ListBox1.isEmpty(), "the scale has no period");
    QCOMPARE(DateFromText(scale.ListBox1.first()), -4569.0);

    QSet<QString> checkedPictures;
    double previous = -1e9;
    for (int r = 0; r < scale.rowCount(); ++r) {
        const QString row = file + u" [" + scale.cell(ColDate, r) + u"]: ";
        QVERIFY2(readable(scale.cell(ColDate, r)), qPrintable(row + u"start date unreadable"));
        const double start = DateFromText(scale.cell(ColDate, r));
        QVERIFY2(start > previous, qPrintable(row + u"two periods start at the same date"));
        previous = start;
        QVERIFY2(!scale.cell(ColEon, r).isEmpty(), qPrintable(row + u"no eon"));
        QVERIFY2(IntFromText(scale.cell(ColCouleur, r)).has_value(), qPrintable(row + u"colour is not an integer"));

        for (int column : {ColImageBio, ColImagePaleo}) {
            const QString name = scale.cell(column, r);
            QVERIFY2(!name.isEmpty(), qPrintable(row + u"no picture"));
            if (checkedPictures.contains(name))
                continue;
            checkedPictures.insert(name);
            const Picture picture = LoadPicture(path(name), QSize(316, 176));
            QVERIFY2(!picture.Image.isNull(), qPrintable(row + u"picture missing or unreadable: " + name));
            QVERIFY2(picture.NaturalSize.width() >= 320 && picture.NaturalSize.height() >= 180,
                     qPrintable(row + u"picture smaller than its frame: " + name));
        }
        for (int column : {ColLienBio, ColLienPaleo}) {
            const QString name = scale.cell(column, r);
            QVERIFY2(!name.isEmpty() && QFileInfo(path(name)).isFile(), qPrintable(row + u"page missing: " + name));
        }
        QVERIFY2(!scale.cell(ColLabelBio, r).isEmpty() && !scale.cell(ColLabelPaleo, r).isEmpty(),
                 qPrintable(row + u"picture without caption"));
    }
}

void TstBundled::picturesTitledForTheirRow_data() { scaleFiles_data(); }

// Each picture carries the name and the span of the period it was drawn for
// (the drawing plan keeps them): a row must show its own period's pictures,
// never those of another period that happens to look alike.
void TstBundled::picturesTitledForTheirRow()
{
    QFETCH(QString, file);
    const QByteArray planBytes = bytesOf(QStringLiteral(QUELMAR_SOURCE_DIR "/tools/pictures.json"));
    QHash<QString, QJsonObject> plans;
    for (const QJsonValue& v : QJsonDocument::fromJson(planBytes).object().value(u"pictures").toArray())
        plans.insert(v.toObject().value(u"file").toString(), v.toObject());
    QVERIFY(!plans.isEmpty());
    // "538,8 à 251,902 Ma" -> (538.8, 251.902)
    const auto spanOf = [](const QJsonObject& plan) {
        QString text = plan.value(u"span").toString();
        text.remove(u' ').remove(QChar(0x00A0)).remove(u"Ma"_qs).replace(u',', u'.');
        const QStringList ends = text.split(u'à');
        return std::pair(ends.value(0).toDouble(), ends.value(1).toDouble());
    };

    ScaleTable scale;
    LoadScale(path(file), scale);
    for (int r = 0; r < scale.rowCount(); ++r) {
        const QString row = file + u" [" + scale.cell(ColDate, r) + u"]: ";
        const QStringList names = {scale.cell(ColEon, r), scale.cell(ColEre, r), scale.cell(ColSysteme, r),
                                   scale.cell(ColSerie, r), scale.cell(ColEtage, r)};
        const double age = -DateFromText(scale.cell(ColDate, r));
        for (int column : {ColImageBio, ColImagePaleo}) {
            const QString name = scale.cell(column, r);
            QVERIFY2(plans.contains(name), qPrintable(row + u"picture not drawn by the generator: " + name));
            const QJsonObject plan = plans.value(name);
            const QString title = plan.value(u"title").toString();
            QVERIFY2(names.contains(title), qPrintable(row + name + u" is titled " + title));
            const auto [base, top] = spanOf(plan);
            // The first row starts at the program's age of the Earth, a little before the chart's.
            QVERIFY2(age > top - 1e-9 && (age < base + 1e-9 || r == 0),
                     qPrintable(row + name + u" spans " + plan.value(u"span").toString()));
        }
    }
}

void TstBundled::eventFiles_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : std::as_const(m_eventFiles))
        QTest::newRow(qPrintable(file)) << file;
}

void TstBundled::eventFiles()
{
    QFETCH(QString, file);
    EventTable events;
    LoadEvents(path(file), events);
    QVERIFY2(events.count() > 0, "no event");
    const IniFile ini(path(file));
    int placed = 0;
    QSet<double> dates;
    for (int i = 0; i < events.count(); ++i) {
        const QString date = events.ListBox2[i];
        const QString event = file + u" [" + date + u"]: ";
        QVERIFY2(readable(date), qPrintable(event + u"date unreadable"));
        const double value = DateFromText(date);
        QVERIFY2(value >= -4569 && value <= 30, qPrintable(event + u"date outside -4569..+30"));
        QVERIFY2(!dates.contains(value), qPrintable(event + u"two events at one date"));
        dates.insert(value);
        QVERIFY2(!events.ListBox3[i].isEmpty(), qPrintable(event + u"no text"));
        // A place is given whole or not at all.
        const bool placeKeys = !ini.readString(date, QLatin1String(PlaceLatitudeKey)).isEmpty()
            || !ini.readString(date, QLatin1String(PlaceLongitudeKey)).isEmpty();
        QVERIFY2(events.place(i).has_value() == placeKeys, qPrintable(event + u"place unreadable"));
        placed += placeKeys;
    }
    // Impact structures, traps, fossil beds, oldest rocks, hominin sites...
    if (file == QLatin1String(DefaultEventFileName))
        QVERIFY2(placed >= 30, qPrintable(QString::number(placed) + u" events placed"));
}

void TstBundled::friezeIsBitmapOfSliderWidth()
{
    const QString frieze = Folder + QLatin1String(FriezeFileName);
    QVERIFY2(bytesOf(frieze).startsWith("BM"), "the frieze is not a Windows bitmap");
    QImageReader reader(frieze, "bmp");
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.width(), 822);
    QVERIFY(image.height() > 0 && image.height() <= 42);
}

void TstBundled::documentsAndTextFiles()
{
    QVERIFY(bytesOf(Folder + u"Credits.rtf"_qs).startsWith("{\\rtf1"));
    for (const QString& name : {u"Quelmar.html"_qs, u"AideDate.html"_qs})
        QVERIFY2(QFileInfo(Folder + name).isFile(), qPrintable(name + u" missing"));

    // Text files, as delivered: Windows-1252 with CR LF, the pages with
    // their charset declared. Accented Windows-1252 text is never valid UTF-8.
    const QString source = QStringLiteral(QUELMAR_SOURCE_DIR "/data/");
    QDirIterator it(source, {u"*.ini"_qs, u"*.html"_qs, u"*.rtf"_qs}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        const QString file = Folder + it.next().mid(source.size());
        const QByteArray bytes = bytesOf(file);
        QVERIFY2(!bytes.isEmpty(), qPrintable(file + u" missing beside the program"));
        ++count;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(bytes);
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
        QVERIFY2(ascii || utf8.hasError(), qPrintable(file + u" is UTF-8"));
        QVERIFY2(bytes.count('\n') == bytes.count("\r\n"), qPrintable(file + u" has a line end without CR"));
        if (file.endsWith(u".html"))
            QVERIFY2(bytes.contains("charset=\"windows-1252\""), qPrintable(file + u" declares no charset"));
    }
    QVERIFY(count > 10);
}

QTEST_GUILESS_MAIN(TstBundled)
#include "tst_bundled.moc"
