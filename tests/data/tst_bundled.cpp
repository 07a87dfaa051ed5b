// Checks the data set delivered beside the programs, read the way Quelmar
// reads it: every catalogue entry, scale row, event, picture, page and the
// frieze, in French and in English; the English set is the French one with
// the chart's English names and English texts. A fault here is a fault the
// user would meet at run time.
#include "common/BundledDataSet.h"
#include "common/DataKeys.h"
#include "common/DateText.h"
#include "common/IntText.h"
#include "common/ProgramFolder.h"
#include "platform/ini/IniFile.h"
#include "platform/picture/PictureLoader.h"
#include "viewer/data/Tables.h"
#include "viewer/time/PeriodFinder.h"
#include "viewer/time/PeriodPanels.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

namespace {

// The build output folder, with a trailing slash. storedName cuts this many characters, so stored
// names start without a separator.
const QString Folder = QStringLiteral(QUELMAR_BIN_DIR "/");
// French comes first. initTestCase collects files in this order.
const QStringList Languages = {QStringLiteral("fr"), QStringLiteral("en")};

// Maps a name as data files store it to a full path below Folder.
QString path(const QString& stored) { return FullDataPath(Folder, stored); }

// The name a data file stores for a file of the data folder.
QString storedName(const QString& fullPath) { return fullPath.mid(Folder.size()); }

// The English set's name of a file of the French set.
QString english(const QString& stored) { return storedName(BundledDataSetOf(u"en"_qs, Folder).folder) + stored; }

// A file that cannot be opened reads as an empty array. Checks such as startsWith("BM") then fail,
// with no separate open check needed.
QByteArray bytesOf(const QString& fullPath)
{
    QFile f(fullPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A date text the program reads as a number, not as the -1 of an unreadable one.
bool readable(const QString& text)
{
    // The text is tried as written, then with every comma turned into a point. A French "-541,0"
    // therefore counts as readable when "-541.0" reads.
    return ReadPlainReal(text).ok || ReadPlainReal(QString(text).replace(u',', u'.')).ok;
}

// The chart's English name of every unit, by its French name.
QHash<QString, QString> chartEnglishNames()
{
    // The CSV comes from the source tree and its header line is skipped. Fields split on plain
    // commas, with the French name in the second field and the English name in the third. Lines
    // with fewer than three fields, such as the empty piece after a final newline, are skipped. A
    // French name that occurs twice keeps its last English name.
    QHash<QString, QString> names;
    const QList<QByteArray> lines = bytesOf(QStringLiteral(QUELMAR_SOURCE_DIR "/tools/reference/ics_units.csv")).split('\n');
    for (const QByteArray& line : lines.mid(1)) {
        // rank, name_fr, name_en, ... (no quoted field in this file)
        const QStringList fields = QString::fromUtf8(line).split(u',');
        if (fields.size() > 2)
            names.insert(fields[1], fields[2]);
    }
    return names;
}

} // namespace

// initTestCase fills the two lists before any _data function runs. The data-driven tests then get
// one row per bundled file.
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
    void friezeIsBitmapOfSliderWidth_data();
    void friezeIsBitmapOfSliderWidth();
    void documentsAndTextFiles();
    void englishCatalogueMirrorsFrench();
    void englishScaleMirrorsFrench_data();
    void englishScaleMirrorsFrench();
    void englishPeriodShownAtDate_data();
    void englishPeriodShownAtDate();
    void englishEventsMirrorFrench_data();
    void englishEventsMirrorFrench();
    void englishDocuments();

private:
    // Stored names of every scale file that either language's set or catalogue names, each once,
    // in first-seen order.
    QStringList m_scaleFiles;
    QStringList m_eventFiles;
};

// For each language, this collects the set's own scale and event files, then the files each
// catalogue section names under its two keys. Duplicates across sections or languages are dropped,
// so each file is checked once.
void TstBundled::initTestCase()
{
    for (const QString& language : Languages) {
        const BundledDataSet bundled = BundledDataSetOf(language, Folder);
        QCOMPARE(bundled.language, language);
        const IniFile catalogue(bundled.catalogue);
        QStringList scaleFiles = {storedName(bundled.scale)};
        QStringList eventFiles = {storedName(bundled.events)};
        for (const QString& set : catalogue.sectionNames()) {
            scaleFiles.append(catalogue.readString(set, QLatin1String(CatalogueScaleKey)));
            eventFiles.append(catalogue.readString(set, QLatin1String(CatalogueEventKey)));
        }
        for (const QString& file : std::as_const(scaleFiles))
            if (!m_scaleFiles.contains(file))
                m_scaleFiles.append(file);
        for (const QString& file : std::as_const(eventFiles))
            if (!m_eventFiles.contains(file))
                m_eventFiles.append(file);
    }
}

// Each catalogue must offer at least four sections. Each section needs a caption that is not
// blank. Both of its keys must name an existing file lying directly in that language's folder.
void TstBundled::catalogueNamesExistingFiles()
{
    for (const QString& language : Languages) {
        const BundledDataSet bundled = BundledDataSetOf(language, Folder);
        const IniFile catalogue(bundled.catalogue);
        const QStringList sets = catalogue.sectionNames();
        // Four is the least number of sets a catalogue must list.
        QVERIFY2(sets.size() >= 4, "at least four data sets are offered");
        for (const QString& set : sets) {
            QVERIFY2(!set.trimmed().isEmpty(), "a data set needs a menu caption");
            for (const char* key : {CatalogueScaleKey, CatalogueEventKey}) {
                const QString name = catalogue.readString(set, QLatin1String(key));
                QVERIFY2(!name.isEmpty() && QFileInfo(path(name)).isFile(),
                         qPrintable(set + u": " + QLatin1String(key) + u" names a missing file: " + name));
                // Each set's files are its own language's.
                QVERIFY2(path(name).startsWith(bundled.folder) && !storedName(path(name)).mid(storedName(bundled.folder).size()).contains(u'/'),
                         qPrintable(set + u": " + name + u" is not a file of the set's folder"));
            }
        }
    }
}

// Row names are the stored file names, so a failure names its file.
void TstBundled::scaleFiles_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : std::as_const(m_scaleFiles))
        QTest::newRow(qPrintable(file)) << file;
}

// The first period must start at -4569. Start dates must read and strictly increase. Colours must
// be integers. Both pictures and pages must exist, and captions must not be empty. A picture
// shared by several rows is loaded only once.
void TstBundled::scaleFiles()
{
    QFETCH(QString, file);
    ScaleTable scale;
    LoadScale(path(file), scale);
    QVERIFY2(!scale.ListBox1.isEmpty(), "the scale has no period");
    QCOMPARE(DateFromText(scale.ListBox1.first()), -4569.0);

    QSet<QString> checkedPictures;
    // The starting value lies below any accepted date, so the first row always passes the order
    // check.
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
            // The picture is loaded for the 316×176 frame, but NaturalSize is the file's own size,
            // which must be at least 320×180.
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

// Same rows as scaleFiles: one per collected scale file.
void TstBundled::picturesTitledForTheirRow_data() { scaleFiles_data(); }

// Each picture carries the name and the span of the period it was drawn for
// (the drawing plan keeps them): a row must show its own period's pictures,
// never those of another period that happens to look alike.
void TstBundled::picturesTitledForTheirRow()
{
    // The drawing plan maps each picture file to its title and span. Each picture of a row must be
    // in the plan, be titled with one of the row's five names, and span the row's start age.
    QFETCH(QString, file);
    const QByteArray planBytes = bytesOf(QStringLiteral(QUELMAR_SOURCE_DIR "/tools/pictures.json"));
    QHash<QString, QJsonObject> plans;
    for (const QJsonValue& v : QJsonDocument::fromJson(planBytes).object().value(u"pictures").toArray())
        plans.insert(v.toObject().value(u"file").toString(), v.toObject());
    QVERIFY(!plans.isEmpty());
    // "538,8 à 251,902 Ma" or "538.8 to 251.902 Ma" -> (538.8, 251.902)
    const bool inEnglish = file.startsWith(english(QString()));
    // French: "538,8 à 251,902 Ma" drops "Ma", then any no-break space. Commas become points and
    // "à" becomes "|", then spaces go, giving "538.8|251.902". English: "538.8 to 251.902 Ma"
    // drops "Ma" and commas, so "4,000" reads as 4000. " to " becomes "|" before spaces are
    // removed. The result is (base, top), base being the older end.
    const auto spanOf = [inEnglish](const QJsonObject& plan) {
        QString text = plan.value(u"span").toString();
        text.remove(u"Ma"_qs);
        if (inEnglish)
            text.remove(u',').replace(u" to "_qs, u"|"_qs);
        else
            text.remove(QChar(0x00A0)).replace(u',', u'.').replace(u'à', u'|');
        const QStringList ends = text.remove(u' ').split(u'|');
        return std::pair(ends.value(0).toDouble(), ends.value(1).toDouble());
    };

    ScaleTable scale;
    LoadScale(path(file), scale);
    for (int r = 0; r < scale.rowCount(); ++r) {
        const QString row = file + u" [" + scale.cell(ColDate, r) + u"]: ";
        const QStringList names = {scale.cell(ColEon, r), scale.cell(ColEre, r), scale.cell(ColSysteme, r),
                                   scale.cell(ColSerie, r), scale.cell(ColEtage, r)};
        // Dates are negative in the past, so -541 becomes an age of 541 Ma, comparable with the
        // plan's spans.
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

// Row names are the stored event file names.
void TstBundled::eventFiles_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : std::as_const(m_eventFiles))
        QTest::newRow(qPrintable(file)) << file;
}

// Every event's date must read, lie within -4569..30 and be unique. Every event needs a text. The
// file is read again as plain sections, keyed by the date text, to see whether either place key is
// written. place() must then exist exactly when one of them is. The default file needs at least 30
// placed events.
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
        // The bool adds 0 or 1, counting events that carry a place key.
        placed += placeKeys;
    }
    // Impact structures, traps, fossil beds, oldest rocks, hominin sites...
    if (file == QLatin1String(DefaultEventFileName))
        QVERIFY2(placed >= 30, qPrintable(QString::number(placed) + u" events placed"));
}

// One row per language, each with that set's frieze path.
void TstBundled::friezeIsBitmapOfSliderWidth_data()
{
    QTest::addColumn<QString>("frieze");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << BundledDataSetOf(language, Folder).frieze;
}

// The "BM" signature and the forced "bmp" format both require a Windows bitmap. The width must be
// exactly 822 pixels and the height from 1 to 42.
void TstBundled::friezeIsBitmapOfSliderWidth()
{
    QFETCH(QString, frieze);
    QVERIFY2(bytesOf(frieze).startsWith("BM"), "the frieze is not a Windows bitmap");
    QImageReader reader(frieze, "bmp");
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.width(), 822);
    QVERIFY(image.height() > 0 && image.height() <= 42);
}

// Each set needs RTF credits and both help pages. Then every .ini, .html and .rtf file under the
// source data folder must also be present beside the program. Each must be ASCII or invalid UTF-8,
// and every LF must be preceded by CR. Pages must also declare windows-1252 and their set's
// language.
void TstBundled::documentsAndTextFiles()
{
    for (const QString& language : Languages) {
        const BundledDataSet bundled = BundledDataSetOf(language, Folder);
        QVERIFY(bytesOf(bundled.credits).startsWith("{\\rtf1"));
        for (const QString& name : {bundled.help, bundled.dateHelp})
            QVERIFY2(QFileInfo(name).isFile(), qPrintable(name + u" missing"));
    }

    // Text files, as delivered: Windows-1252 with CR LF, the pages with
    // their charset declared. Accented Windows-1252 text is never valid UTF-8.
    const QString source = QStringLiteral(QUELMAR_SOURCE_DIR "/data/");
    // Files are listed from the source tree and read from the build copy, so a file missing from
    // the delivery fails here.
    QDirIterator it(source, {u"*.ini"_qs, u"*.html"_qs, u"*.rtf"_qs}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        // next() returns a full source path. Cutting the source prefix gives the relative name,
        // which is then placed under Folder.
        const QString file = Folder + it.next().mid(source.size());
        const QByteArray bytes = bytesOf(file);
        QVERIFY2(!bytes.isEmpty(), qPrintable(file + u" missing beside the program"));
        ++count;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(bytes);
        // Pure ASCII decodes as UTF-8 without error and says nothing about the encoding, so it is
        // exempt. Otherwise the decoder must fail, as it does on Windows-1252 accents.
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
        QVERIFY2(ascii || utf8.hasError(), qPrintable(file + u" is UTF-8"));
        // Every LF must belong to a CRLF. "a\r\nb\n" counts two LFs but one CRLF, and fails.
        QVERIFY2(bytes.count('\n') == bytes.count("\r\n"), qPrintable(file + u" has a line end without CR"));
        if (file.endsWith(u".html")) {
            QVERIFY2(bytes.contains("charset=\"windows-1252\""), qPrintable(file + u" declares no charset"));
            // And its language, the one of the set it belongs to.
            const QByteArray language = file.startsWith(english(QString()).prepend(Folder)) ? "en" : "fr";
            QVERIFY2(bytes.contains(QByteArray("<html lang=\"" + language + "\">")), qPrintable(file + u" declares another language"));
        }
    }
    // More than ten files guards against a walk that finds nothing and passes.
    QVERIFY(count > 10);
}

// Sections are paired by position. Captions must differ, because they are translated, and each
// English key must name the English counterpart of the French file.
void TstBundled::englishCatalogueMirrorsFrench()
{
    // The same data sets in the same order, each of the English files.
    const IniFile french(BundledDataSetOf(u"fr"_qs, Folder).catalogue);
    const IniFile inEnglish(BundledDataSetOf(u"en"_qs, Folder).catalogue);
    const QStringList frenchSets = french.sectionNames();
    const QStringList englishSets = inEnglish.sectionNames();
    QCOMPARE(englishSets.size(), frenchSets.size());
    for (int i = 0; i < frenchSets.size(); ++i) {
        QVERIFY2(englishSets[i] != frenchSets[i], qPrintable(englishSets[i]));
        for (const char* key : {CatalogueScaleKey, CatalogueEventKey})
            QCOMPARE(inEnglish.readString(englishSets[i], QLatin1String(key)),
                     english(french.readString(frenchSets[i], QLatin1String(key))));
    }
}

// Only French files get rows; each English counterpart is derived with english().
void TstBundled::englishScaleMirrorsFrench_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : std::as_const(m_scaleFiles))
        if (!file.startsWith(english(QString())))
            QTest::newRow(qPrintable(file)) << file;
}

// Same periods, same dates, same colours, the same pictures drawn again with
// English titles and the same pages written in English; the names are the
// chart's English names of the French ones.
void TstBundled::englishScaleMirrorsFrench()
{
    QFETCH(QString, file);
    const QHash<QString, QString> chart = chartEnglishNames();
    // More than a hundred chart names guards against a CSV that was not found or not parsed.
    QVERIFY(chart.size() > 100);
    ScaleTable french, inEnglish;
    LoadScale(path(file), french);
    LoadScale(path(english(file)), inEnglish);
    QCOMPARE(inEnglish.ListBox1, french.ListBox1);
    QCOMPARE(inEnglish.rowCount(), french.rowCount());
    for (int r = 0; r < french.rowCount(); ++r) {
        const QString row = file + u" [" + french.cell(ColDate, r) + u"]: ";
        QCOMPARE(inEnglish.cell(ColDate, r), french.cell(ColDate, r));
        QCOMPARE(inEnglish.cell(ColCouleur, r), french.cell(ColCouleur, r));
        for (int column : {ColEon, ColEre, ColSysteme, ColSerie, ColEtage}) {
            const QString name = french.cell(column, r);
            QVERIFY2(name.isEmpty() || chart.contains(name), qPrintable(row + name + u" is not on the chart"));
            // For a name missing from the hash, value() returns an empty string, so an empty
            // French level must stay empty in English.
            QCOMPARE(inEnglish.cell(column, r), chart.value(name));
        }
        for (int column : {ColImageBio, ColImagePaleo}) {
            QCOMPARE(inEnglish.cell(column, r), english(french.cell(column, r)));
            const QSize size = LoadPicture(path(french.cell(column, r))).NaturalSize;
            QCOMPARE(LoadPicture(path(inEnglish.cell(column, r))).NaturalSize, size);
        }
        for (int column : {ColLienBio, ColLienPaleo})
            QCOMPARE(inEnglish.cell(column, r), english(french.cell(column, r)));
        for (int column : {ColLabelBio, ColLabelPaleo})
            QVERIFY2(inEnglish.cell(column, r) != french.cell(column, r) || french.cell(column, r).isEmpty(),
                     qPrintable(row + u"caption not written in English: " + inEnglish.cell(column, r)));
    }
}

void TstBundled::englishPeriodShownAtDate_data()
{
    QTest::addColumn<double>("date");
    // Dates are in Ma: negative in the past, positive in the future. {} leaves empty the levels
    // that row does not fill.
    QTest::addColumn<QStringList>("names"); // eon, era, system, series, stage
    QTest::newRow("formation") << -4569.0 << QStringList{u"Hadean"_qs, {}, {}, {}, {}};
    QTest::newRow("Eoarchean") << -4000.0 << QStringList{u"Archean"_qs, u"Eoarchean"_qs, {}, {}, {}};
    QTest::newRow("Orosirian") << -2000.0 << QStringList{u"Proterozoic"_qs, u"Paleoproterozoic"_qs, u"Orosirian"_qs, {}, {}};
    QTest::newRow("after the great dying")
        << -251.5 << QStringList{u"Phanerozoic"_qs, u"Mesozoic"_qs, u"Triassic"_qs, u"Lower Triassic"_qs, u"Induan"_qs};
    QTest::newRow("after the impact")
        << -66.0 << QStringList{u"Phanerozoic"_qs, u"Cenozoic"_qs, u"Paleogene"_qs, u"Paleocene"_qs, u"Danian"_qs};
    QTest::newRow("future")
        << 10.0 << QStringList{u"Phanerozoic"_qs, u"Cenozoic"_qs, u"Quaternary"_qs, u"Holocene"_qs, u"Meghalayan"_qs};
}

// What the period panels show at a date: the same row, colour and picture
// sizes in both languages, named in English from the chart.
void TstBundled::englishPeriodShownAtDate()
{
    QFETCH(double, date);
    QFETCH(QStringList, names);
    ScaleTable french, inEnglish;
    LoadScale(BundledDataSetOf(u"fr"_qs, Folder).scale, french);
    LoadScale(BundledDataSetOf(u"en"_qs, Folder).scale, inEnglish);
    const std::optional<int> row = ScanPeriodRow(inEnglish.ListBox1, date);
    QVERIFY(row);
    QCOMPARE(ScanPeriodRow(french.ListBox1, date), row);
    const ScaleRow& shown = inEnglish.StringGrid1[*row];
    QCOMPARE((QStringList{shown[ColEon], shown[ColEre], shown[ColSysteme], shown[ColSerie], shown[ColEtage]}), names);
    QVERIFY(PeriodText(shown).contains(names.first()));
    QVERIFY(PeriodColour(shown[ColCouleur]));
    QCOMPARE(PeriodColour(shown[ColCouleur]), PeriodColour(french.StringGrid1[*row][ColCouleur]));
    for (int column : {ColImageBio, ColImagePaleo}) {
        const QSize size = LoadPicture(path(shown[column])).NaturalSize;
        QVERIFY2(!size.isEmpty(), qPrintable(shown[column]));
        QCOMPARE(size, LoadPicture(path(french.StringGrid1[*row][column])).NaturalSize);
    }
}

// Only French event files get rows; each English counterpart is derived with english().
void TstBundled::englishEventsMirrorFrench_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : std::as_const(m_eventFiles))
        if (!file.startsWith(english(QString())))
            QTest::newRow(qPrintable(file)) << file;
}

// Dates must be the same and in the same order. Each English text must be present and differ from
// the French text. Places must match exactly where the French event has one.
void TstBundled::englishEventsMirrorFrench()
{
    QFETCH(QString, file);
    EventTable french, inEnglish;
    LoadEvents(path(file), french);
    LoadEvents(path(english(file)), inEnglish);
    QCOMPARE(inEnglish.ListBox2, french.ListBox2);
    QCOMPARE(inEnglish.count(), french.count());
    for (int i = 0; i < french.count(); ++i) {
        const QString event = file + u" [" + french.ListBox2[i] + u"]: ";
        QVERIFY2(!inEnglish.ListBox3[i].isEmpty() && inEnglish.ListBox3[i] != french.ListBox3[i],
                 qPrintable(event + u"not written in English: " + inEnglish.ListBox3[i]));
        QCOMPARE(inEnglish.place(i).has_value(), french.place(i).has_value());
        if (french.place(i)) {
            QCOMPARE(inEnglish.place(i)->latitude, french.place(i)->latitude);
            QCOMPARE(inEnglish.place(i)->longitude, french.place(i)->longitude);
        }
    }
}

// The credits are read as Latin-1 so each byte stays one character, whatever its encoding. Every
// library, DOI and licence matched in the French credits must appear in the English ones.
void TstBundled::englishDocuments()
{
    // The credits name every library, citation and licence the French ones name.
    const QString french = QString::fromLatin1(bytesOf(BundledDataSetOf(u"fr"_qs, Folder).credits));
    const QString inEnglish = QString::fromLatin1(bytesOf(BundledDataSetOf(u"en"_qs, Folder).credits));
    QVERIFY(inEnglish.startsWith(u"{\\rtf1"_qs));
    // "{\b zlib} \'97 ...", "doi:10.1029/...", "CC BY-SA 4.0"
    static const QRegularExpression named(QStringLiteral("\\{\\\\b ([^}]+)\\} \\\\'97|doi:10\\.[0-9]+/[A-Za-z0-9]+|CC BY[-A-Z]* [0-9]\\.[0-9]"));
    int count = 0;
    // The loop's own increment counts matches, so count is the number of French entries checked.
    for (auto it = named.globalMatch(french); it.hasNext(); ++count) {
        const QRegularExpressionMatch match = it.next();
        // Only the library alternative captures group 1. DOIs and licences are compared as whole
        // matches.
        const QString name = match.hasCaptured(1) ? match.captured(1) : match.captured(0);
        QVERIFY2(inEnglish.contains(name), qPrintable(u"the English credits do not name " + name));
    }
    QVERIFY(count > 10);

    // The English help pages are written in English, and link to each other.
    const BundledDataSet bundled = BundledDataSetOf(u"en"_qs, Folder);
    const QByteArray help = bytesOf(bundled.help);
    // The English help must carry its English heading and link to the date help page, whose text
    // must be in English too.
    QVERIFY(help.contains("<h1>Quelmar: the history of the Earth</h1>"));
    QVERIFY(help.contains("href=\"AideDate.html\""));
    QVERIFY(bytesOf(bundled.dateHelp).contains("31 December 23:59:59"));
}

QTEST_GUILESS_MAIN(TstBundled)
#include "tst_bundled.moc"
