// The fossil finds of the data set, the cities of today, and the expected
// palaeo positions of well-known finds that tools/fossil_positions.py
// computes apart from the program.
#include "viewer/palaeo/CityPlaces.h"
#include "viewer/palaeo/FossilFinds.h"
#include "viewer/palaeo/FossilGroups.h"
#include "viewer/palaeo/PalaeoError.h"
#include "viewer/palaeo/RotationFile.h"
#include "viewer/palaeo/RotationModel.h"
#include "tests/TestFiles.h"
#include "tests/palaeo/FosWriter.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// The trailing slash lets callers append file names directly.
const QString SourceData = QStringLiteral(QUELMAR_SOURCE_DIR "/data/");

// The rotation files of each model, by the key the fossil files use.
const QList<QPair<QString, QStringList>> ModelRotations = {
    {QStringLiteral("Merdith2021"), {QStringLiteral("1000_0_rotfile_Merdith_et_al.rot")}},
    {QStringLiteral("Muller2019"),
     {QStringLiteral("Global_250-0Ma_Rotations_2019_v2.rot"), QStringLiteral("Global_410-250Ma_Rotations_2019_v2.rot")}},
};

// Gathers the genus of every find in each span that selectAt returns, where a span covers count
// consecutive find indices from first; order follows the spans and duplicates are kept.
QStringList shownGenera(const FossilFinds& finds, double age)
{
    std::vector<FossilFinds::Span> spans;
    finds.selectAt(age, spans);
    QStringList genera;
    for (const FossilFinds::Span& s : spans) {
        for (quint32 i = s.first; i < s.first + s.count; ++i)
            genera << finds.texts(int(i)).genus;
    }
    return genera;
}

// The find of that species at that place (degrees as the reference file
// writes them); -1 when there is none.
int findAt(const FossilFinds& finds, const QString& species, double lat, double lon)
{
    // Coordinates are compared with exact equality, so the reference values must parse to the very
    // doubles stored; the first match wins.
    for (int i = 0; i < finds.count(); ++i) {
        if (finds.latitude(i) == lat && finds.longitude(i) == lon && finds.texts(i).species == species)
            return i;
    }
    return -1;
}

QString bundledFile(const QString& name)
{
    // Searches every subdirectory of the data folder and returns the first match, or an empty
    // string when none exists.
    QDirIterator it(SourceData, {name}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

} // namespace

// The four groups are loaded once in initTestCase and then shared, read only, by every test.
class TstFossils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyGroupLoads();
    void findTexts();
    void dateFilterBoundaries_data();
    void dateFilterBoundaries();
    void damagedFilesGiveErrors_data();
    void damagedFilesGiveErrors();
    void filesCutAnywhereGiveErrors();
    void knownFindsAndTheirPalaeoPositions();
    void cities();

private:
    std::array<FossilFinds, FossilGroups.size()> m_groups;
};

void TstFossils::initTestCase()
{
    m_groups = LoadFossilGroups(SourceData);
}

void TstFossils::everyGroupLoads()
{
    // Every find of the reference files has a plate in at least one model.
    const int counts[] = {15527, 24965, 58111, 69463};
    // counts[g] is read for each group index, so it lists one count per group in the order
    // m_groups holds them.
    for (size_t g = 0; g < FossilGroups.size(); ++g) {
        const FossilFinds& finds = m_groups[g];
        QCOMPARE(finds.count(), counts[g]);
        QCOMPARE(finds.modelKeys(), (QStringList{u"Merdith2021"_qs, u"Muller2019"_qs}));
        QCOMPARE(finds.modelIndex(u"Muller2019"), 1);
        QCOMPARE(finds.modelIndex(u"Inconnu"), -1);
        // The static polygons of the older model tile the Earth: every find has a plate there.
        for (int i = 0; i < finds.count(); ++i)
            QVERIFY(finds.plate(i, 0) > 0);
    }
    // Trilobites from the Cambrian to the end of the Permian.
    QCOMPARE(m_groups[1].countAt(600.0), 0);
    // 508 Ma lies inside the trilobites' range, while 600 and 66 Ma lie before and after it.
    QVERIFY(m_groups[1].countAt(508.0) > 1000);
    QCOMPARE(m_groups[1].countAt(66.0), 0);
}

void TstFossils::findTexts()
{
    const FossilFinds& dinosaurs = m_groups[0];
    const int rex = findAt(dinosaurs, u"Tyrannosaurus rex"_qs, 47.536201, -107.083);
    QVERIFY(rex >= 0);
    const FossilFinds::Texts t = dinosaurs.texts(rex);
    QCOMPARE(t.genus, u"Tyrannosaurus"_qs);
    QCOMPARE(t.family, u"Tyrannosauridae"_qs);
    QCOMPARE(t.className, u"Saurischia"_qs);
    QCOMPARE(t.earlyInterval, u"Maastrichtian"_qs);
    // A find dated by a single interval leaves the late one empty.
    QCOMPARE(t.lateInterval, QString());
    QCOMPARE(dinosaurs.maxMa(rex), 72.1);
    QCOMPARE(dinosaurs.minMa(rex), 66.0);

    // "NO_ORDER_SPECIFIED" and its like are no text; two intervals stay two.
    const FossilFinds& birdsAndAll = m_groups[0];
    bool emptyOrder = false, twoIntervals = false;
    for (int i = 0; i < birdsAndAll.count(); ++i) {
        const FossilFinds::Texts texts = birdsAndAll.texts(i);
        QVERIFY(!texts.order.startsWith(u"NO_"));
        QVERIFY(!texts.family.startsWith(u"NO_"));
        // Since the two intervals never match, every find has a non-empty early interval.
        QVERIFY(texts.lateInterval != texts.earlyInterval);
        emptyOrder |= texts.order.isEmpty();
        twoIntervals |= !texts.lateInterval.isEmpty();
    }
    // Both flags must be set so the loop has really met each case.
    QVERIFY(emptyOrder && twoIntervals);
}

void TstFossils::dateFilterBoundaries_data()
{
    QTest::addColumn<double>("age");
    QTest::addColumn<QStringList>("shown");
    // A find of exactly 66 Ma, one of the Maastrichtian, one just older.
    QTest::newRow("exactly -66") << 66.0 << QStringList{u"Maastrichtien"_qs, u"Juste66"_qs};
    QTest::newRow("just after -66") << 65.999999 << QStringList{};
    QTest::newRow("just before -66") << 66.000001 << QStringList{u"Maastrichtien"_qs};
    QTest::newRow("exactly -72.1") << 72.1 << QStringList{u"Maastrichtien"_qs, u"Campanien"_qs};
    QTest::newRow("inside one range") << 70.0 << QStringList{u"Maastrichtien"_qs};
    QTest::newRow("before every range") << 90.0 << QStringList{};
}

void TstFossils::dateFilterBoundaries()
{
    QFETCH(double, age);
    QFETCH(QStringList, shown);
    FosWriter w;
    w.add(83.6, 72.1, "Campanien");
    w.add(72.1, 66.0, "Maastrichtien");
    w.add(66.0, 66.0, "Juste66");
    const FossilFinds finds = FossilFinds::fromBytes(w.bytes(), u"essai.fos"_qs);
    QCOMPARE(finds.count(), 3);
    // The one model is index 0, and finds added without a place sit on the default plate 7.
    QCOMPARE(finds.plate(1, 0), 7);
    QStringList got = shownGenera(finds, age);
    // Both lists are sorted because the order of the spans is not checked.
    got.sort();
    shown.sort();
    QCOMPARE(got, shown);
    // countAt must agree with the number of finds that the spans list.
    QCOMPARE(finds.countAt(age), int(shown.size()));
}

void TstFossils::damagedFilesGiveErrors_data()
{
    FosWriter w;
    w.add(72.1, 66.0, "Tyrannosaurus");
    w.add(72.1, 66.0, "Triceratops");
    const QByteArray good = w.bytes();
    // Overwrites bytes of a copy of the good file in place, so its length stays 212.
    const auto changed = [&](qsizetype at, const QByteArray& bytes) { return QByteArray(good).replace(at, bytes.size(), bytes); };
    // Where things are in the file FosWriter makes: the header's counts from
    // 4 (the finds' at 36), the model at 40, the ends of the four texts from
    // 48, the text from 64 (25 bytes and padding), the age range at 96, the
    // place at 120, its plate at 136, the taxa from 140 (each class, order,
    // family, genus, species), the intervals at 180, the finds from 188 to
    // the end at 212.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << u"ce n'est pas un fichier de fossiles"_qs;
    QTest::newRow("other file") << QByteArray("PK\x03\x04 une archive") << u"ce n'est pas un fichier de fossiles"_qs;
    QTest::newRow("header cut") << good.left(20) << u"fichier tronqué"_qs;
    // With two finds the whole file is 212 bytes, as traced in the layout above.
    QTest::newRow("one byte short") << good.chopped(1) << u"fichier tronqué (211 octets au lieu de 212)"_qs;
    QTest::newRow("one byte more") << good + '\0' << u"fichier abîmé (213 octets au lieu de 212)"_qs;
    QTest::newRow("other version") << changed(4, QByteArray("\x02\0\0\0", 4)) << u"version 2 inconnue (ce programme lit la version 1)"_qs;
    // The finds' count at 36 is set huge, so the expected size is checked only as a prefix.
    QTest::newRow("huge count") << changed(36, QByteArray("\xff\xff\xff\xff", 4)) << u"fichier tronqué (212 octets au lieu de "_qs;
    // Offset 56 holds the end of the third text (14); zero puts it before the end of "M" at 1.
    QTest::newRow("text ends backwards") << changed(56, QByteArray(4, '\0')) << u"table des textes abîmée"_qs;
    // Offset 96 is the range's max age, so zeroing it leaves a max of 0 below a min of 66.
    QTest::newRow("ages upside down") << changed(96, QByteArray(8, '\0')) << u"âges 0 à 66 Ma impossibles"_qs;
    // Overwrites the place's latitude at 120; the message reports the value it gets.
    QTest::newRow("place off the globe") << changed(120, QByteArray("\0\0\0\0\0\0\x59\x40", 8)) << u"lieu (100, 6) hors du globe"_qs;
    // 156 is 140 plus 16, the species field of the first taxon, which is past the four texts.
    QTest::newRow("species past the texts") << changed(156, QByteArray("\x40\0\0\0", 4)) << u"numéro de texte 64 hors de la table"_qs;
    // 188 is the first find's place number; only place 0 exists.
    QTest::newRow("find on no place") << changed(188, QByteArray("\x09\0\0\0", 4)) << u"numéro de lieu 9 hors de la table"_qs;
}

void TstFossils::damagedFilesGiveErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
        FossilFinds::fromBytes(bytes, u"Essai.fos"_qs);
        QFAIL("no error");
    } catch (const PalaeoError& e) {
        // Every message starts with the file name and a colon; startsWith leaves room for details
        // after them.
        QVERIFY2(e.message().startsWith(u"Fichier de fossiles Essai.fos : " + message), qPrintable(e.message()));
    }
}

void TstFossils::filesCutAnywhereGiveErrors()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray whole = readFile(SourceData + u"Fossiles/Dinosaures.fos"_qs);
    QVERIFY(!whole.isEmpty());
    const QString path = dir.filePath(u"Dinosaures.fos"_qs);
    // Cuts at nothing, inside the magic, inside the header, at the middle and one byte short.
    for (qsizetype cut : {qsizetype(0), qsizetype(3), qsizetype(40), whole.size() / 2, whole.size() - 1}) {
        writeFile(path, whole.left(cut));
        try {
            FossilFinds::read(path);
            QFAIL("no error");
        } catch (const PalaeoError& e) {
            QVERIFY2(e.message().startsWith(u"Fichier de fossiles Dinosaures.fos : "_qs), qPrintable(e.message()));
        }
    }
    try {
        FossilFinds::read(dir.filePath(u"Absent.fos"_qs));
        QFAIL("no error");
    } catch (const PalaeoError& e) {
        // A missing file gets its own message, with no colon and no detail, so it is compared
        // whole.
        QCOMPARE(e.message(), u"Fichier de fossiles Absent.fos introuvable ou illisible."_qs);
    }
}

void TstFossils::knownFindsAndTheirPalaeoPositions()
{
    // Hell Creek at -66 Ma, Solnhofen at -150 Ma, the Burgess Shale at -508 Ma.
    const QList<QByteArray> lines = readFile(QStringLiteral(QUELMAR_SOURCE_DIR "/tests/palaeo/FossilPositions.tsv")).split('\n');
    QMap<QString, RotationModel> models;
    int compared = 0, placed = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = QString::fromUtf8(line).split(u'\t');
        QCOMPARE(f.size(), 9);
        const QString& group = f[0];
        const QString& species = f[1];
        const double lat = f[2].toDouble(), lon = f[3].toDouble();
        const QString& model = f[4];
        const int plate = f[5].toInt();
        const double age = f[6].toDouble();
        const QString row = species + u" (" + model + u")";

        // Groups are picked by prefix, and any other name falls to group 3.
        const size_t g = group.startsWith(u"dinos") ? 0 : group.startsWith(u"trilob") ? 1 : group.startsWith(u"ammon") ? 2 : 3;
        const FossilFinds& finds = m_groups[g];
        const int find = findAt(finds, species, lat, lon);
        QVERIFY2(find >= 0, qPrintable(row));
        QCOMPARE(finds.plate(find, finds.modelIndex(model)), plate);
        // The age checked must lie within the find's range, bounds included.
        QVERIFY2(finds.maxMa(find) >= age && age >= finds.minMa(find), qPrintable(row));
        ++placed;

        // Each model's rotations are read once and cached under its key; a key missing from
        // ModelRotations caches an empty model.
        if (!models.contains(model)) {
            RotationModel rotations;
            for (const auto& [key, files] : ModelRotations) {
                if (key != model)
                    continue;
                for (const QString& name : files) {
                    const QString path = bundledFile(name);
                    if (path.isEmpty())
                        rotations = RotationModel();
                    else
                        ReadRotationFile(path, rotations);
                }
            }
            models.insert(model, rotations);
        }
        const RotationModel& rotations = models[model];
        // The find still counts as placed even when no rotation can be compared.
        if (rotations.plateCount() == 0)
            continue; // the model is not among the data set's files
        const std::optional<Quaternion> q = rotations.totalRotation(plate, age);
        // The reference writes "absent" exactly when the model has no rotation for that plate and
        // age.
        QCOMPARE(q.has_value(), f[7] != u"absent");
        if (!q)
            continue;
        const Vec3 p = q->rotate(UnitVector(lat, lon));
        QVERIFY2(std::abs(LatitudeOf(p) - f[7].toDouble()) < 1e-6, qPrintable(row));
        // Longitudes are compared modulo 360, so 179.9999999 against -180 differs by a remainder
        // of about -1e-7 and passes.
        QVERIFY2(std::abs(std::remainder(LongitudeOf(p) - f[8].toDouble(), 360.0)) < 1e-6, qPrintable(row));
        ++compared;
    }
    QVERIFY(placed >= 12);
    // At least one row must have had its model's rotation files present.
    QVERIFY(compared > 0);
}

void TstFossils::cities()
{
    const QList<TodayCity> cities = ReadCities(SourceData + QLatin1String(CitiesFileName));
    QVERIFY(cities.size() >= 20);
    const auto paris = std::find_if(cities.begin(), cities.end(), [](const TodayCity& c) { return c.name == u"Paris"; });
    QVERIFY(paris != cities.end());
    const auto cairo = std::find_if(cities.begin(), cities.end(), [](const TodayCity& c) { return c.name == u"Le Caire"; });
    QVERIFY(cairo != cities.end());
    QCOMPARE(cairo->nameIn(u"en"), u"Cairo"_qs);
    QCOMPARE(paris->place.latitude, 48.8566);
    QCOMPARE(paris->place.longitude, 2.3522);
    // Eurasia in both models, whatever the letter case of the key asked for.
    QCOMPARE(paris->plateIn(u"Merdith2021"), 305);
    // The key is matched whatever its letter case, and an unknown key gives -1.
    QCOMPARE(paris->plateIn(u"muller2019"), 305);
    QCOMPARE(paris->plateIn(u"Autre"), -1);
    for (const TodayCity& city : cities) {
        // Every city must lie on a plate in both models.
        for (const auto& [model, folder] : ModelRotations)
            QVERIFY2(city.plateIn(model) > 0, qPrintable(city.name + u" " + model));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Villes.ini"_qs);
    // The INI file uses CRLF line ends and a decimal comma ("10,5" reads as 10.5); the city at
    // latitude 100 is dropped, so only Ici is read.
    writeFile(path, "[Ici]\r\nLatitude=10,5\r\nLongitude=-20\r\nPlaque.A=101\r\nplaque.b=x\r\nNom.en=Here\r\n"
                    "[Nulle part]\r\nLatitude=100\r\nLongitude=0\r\n");
    const QList<TodayCity> read = ReadCities(path);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].name, u"Ici"_qs);
    QCOMPARE(read[0].place.latitude, 10.5);
    QCOMPARE(read[0].plateIn(u"A"), 101);
    QCOMPARE(read[0].plateIn(u"B"), -1);
    // Its name in English, its own in French and in any language not given.
    QCOMPARE(read[0].nameIn(u"en"), u"Here"_qs);
    QCOMPARE(read[0].nameIn(u"fr"), u"Ici"_qs);
    // The entry "plaque.b=x" leaves no plate, so only A is stored.
    QCOMPARE(read[0].plates.size(), 1);
    // A missing cities file gives an empty list instead of an error.
    QVERIFY(ReadCities(dir.filePath(u"Absentes.ini"_qs)).isEmpty());
}

QTEST_GUILESS_MAIN(TstFossils)
#include "tst_fossils.moc"
