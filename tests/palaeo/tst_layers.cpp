// The layers of the palaeogeographic picture: fossil finds carried back to a
// date and gathered into marks, what a mark says, events near their date,
// places of today carried back, the legend.
#include "common/Translations.h"
#include "viewer/palaeo/EventPlacesLayer.h"
#include "viewer/palaeo/FossilGroups.h"
#include "viewer/palaeo/FossilLayer.h"
#include "viewer/palaeo/FossilTip.h"
#include "viewer/palaeo/GlobeView.h"
#include "viewer/palaeo/LabelPlacement.h"
#include "viewer/palaeo/LayerTexts.h"
#include "viewer/palaeo/LegendLayer.h"
#include "viewer/palaeo/MyPlaceLayer.h"
#include "viewer/palaeo/PalaeoFrame.h"
#include "viewer/palaeo/PlateModel.h"
#include "viewer/palaeo/PlateOfPlace.h"
#include "viewer/palaeo/Reconstruction.h"
#include "viewer/palaeo/RotationFile.h"
#include "viewer/palaeo/ScreenMarks.h"
#include "tests/TestFiles.h"
#include "tests/palaeo/FosWriter.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

namespace {

const QString SourceData = QStringLiteral(QUELMAR_SOURCE_DIR "/data/");

// Searches SourceData and every folder under it for a file matching name. It returns the first
// match the iterator meets, or an empty string when nothing matches.
QString bundledFile(const QString& name)
{
    QDirIterator it(SourceData, {name}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// A model of the data set's rotations only, by its key; empty when its
// files are not in the data set.
PlateModel rotationsOf(const QString& key)
{
    // Any key other than "Muller2019" takes the single rotation file of the other data set.
    const QStringList files = key == u"Muller2019"
        ? QStringList{u"Global_250-0Ma_Rotations_2019_v2.rot"_qs, u"Global_410-250Ma_Rotations_2019_v2.rot"_qs}
        : QStringList{u"1000_0_rotfile_Merdith_et_al.rot"_qs};
    PlateModel model;
    model.id = key;
    model.name = key;
    for (const QString& name : files) {
        const QString path = bundledFile(name);
        // One missing file empties the whole model, so callers test plateCount() == 0 and skip.
        if (path.isEmpty())
            return {};
        // Every file of the key is read into the same rotation set of one model.
        ReadRotationFile(path, model.rotations);
    }
    return model;
}

// A picture of 600 x 600 pixels at a date, the globe centred on a place, the
// continents (of which the layers need only the model) said to be drawn.
struct Frame {
    GlobeProjection globe;
    Reconstruction reconstruction;
    PalaeoFrame frame;
    // Every Frame paints into its own picture. Layers painted one after another are drawn over one
    // another.
    QImage image{600, 600, QImage::Format_RGB32};

    // lat and lon set the centre of the globe, so a test can centre the view on the place it
    // checks.
    Frame(const PlateModel* model, double date, double lat = 0.0, double lon = 0.0)
        : globe(GlobeView(lat, lon))
    {
        frame = FrameOf(QRectF(0, 0, 600, 600), globe);
        frame.date = date;
        frame.model = model;
        // Without a model the reconstruction stays null, which the layers treat as continents not
        // drawn.
        frame.reconstruction = model ? &reconstruction : nullptr;
    }
    // Each call opens and closes its own QPainter on the same image.
    void paint(PalaeoLayer& layer)
    {
        QPainter painter(&image);
        layer.paint(painter, frame);
    }
};

// Plate 7 turns 10 degrees about the pole at 0 N 0 E every 100 Ma; plate 8
// has rotations only back to 50 Ma.
PlateModel smallModel()
{
    PlateModel model;
    model.id = u"Muller2019"_qs;
    model.rotations.addLine(7, 0.0, Quaternion::identity(), 0);
    // 50 degrees at 500 Ma. The tests expect an even share of that, so 80 Ma gives 8 degrees and
    // 100 Ma gives 10.
    model.rotations.addLine(7, 500.0, Quaternion::fromPole(0.0, 0.0, 50.0), 0);
    model.rotations.addLine(8, 0.0, Quaternion::identity(), 0);
    // Both of plate 8's lines are the identity, so it never moves. Only its range, which stops at
    // 50 Ma, matters.
    model.rotations.addLine(8, 50.0, Quaternion::identity(), 0);
    return model;
}

// Reads the writer's bytes as if they were a file named test.fos.
FossilFinds findsOf(const FosWriter& w)
{
    return FossilFinds::fromBytes(w.bytes(), u"test.fos"_qs);
}

} // namespace

class TstLayers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void knownFindsCarriedBack();
    void dateFilterBoundaries_data();
    void dateFilterBoundaries();
    void findsWithoutPositionAreCountedApart();
    void plateOfAPlace_data();
    void plateOfAPlace();
    void marksGatherNearPoints_data();
    void marksGatherNearPoints();
    void labelsNeverCoverOneAnother_data();
    void labelsNeverCoverOneAnother();
    void picking();
    void thousandsOfFindsStayFewMarks();
    void tipText();
    void texts_data();
    void texts();
    void textsInEnglish();
    void eventsNearTheirDate_data();
    void eventsNearTheirDate();
    void placesCarriedBack();
    void legendSaysTheCounts();

private:
    // One set of finds per entry of FossilGroups, read once in initTestCase and shared by every
    // test. Index 0 holds the dinosaurs and index 2 the ammonites.
    std::array<FossilFinds, FossilGroups.size()> m_groups;
};

void TstLayers::initTestCase()
{
    m_groups = LoadFossilGroups(SourceData);
}

void TstLayers::knownFindsCarriedBack()
{
    // Hell Creek at -66 Ma, Solnhofen at -150 Ma, the Burgess Shale at -508
    // Ma, as an independent script carries them back.
    const QList<QByteArray> lines = readFile(QStringLiteral(QUELMAR_SOURCE_DIR "/tests/palaeo/FossilPositions.tsv")).split('\n');
    // Caches each key's model so its rotation files are read only once for all rows.
    QMap<QString, PlateModel> models;
    int compared = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = QString::fromUtf8(line).split(u'\t');
        const QString& group = f[0];
        // The columns are: 0 group, 1 species, 2 and 3 the place today, 4 model key, 6 age in Ma,
        // 7 and 8 the expected place at that age.
        const double lat = f[2].toDouble(), lon = f[3].toDouble(), age = f[6].toDouble();
        const QString& key = f[4];
        if (!models.contains(key))
            models.insert(key, rotationsOf(key));
        const PlateModel& model = models[key];
        // Skips rows whose model files are missing and rows whose expected latitude is "absent".
        if (model.rotations.plateCount() == 0 || f[7] == u"absent")
            continue;
        // The group name's prefix chooses the set of finds. Any other prefix falls to index 3.
        const size_t g = group.startsWith(u"dinos") ? 0 : group.startsWith(u"trilob") ? 1 : group.startsWith(u"ammon") ? 2 : 3;
        const FossilFinds& finds = m_groups[g];
        // The lambda holds finds by reference, so the finds must outlive the layer. They do, since
        // they live in m_groups.
        FossilLayer layer(u"G"_qs, u"G"_qs, Qt::red, [&finds]() { return &finds; });
        // Centres the globe on the expected place, so a find carried back correctly sits at the
        // centre of the picture.
        Frame frame(&model, -age, f[7].toDouble(), f[8].toDouble());
        frame.paint(layer);
        bool found = false;
        for (const FossilLayer::Placed& p : layer.placed()) {
            // Several finds can share a place, so a match needs the exact place today and the
            // species.
            if (finds.latitude(p.find) != lat || finds.longitude(p.find) != lon || finds.texts(p.find).species != f[1])
                continue;
            found = true;
            const QString row = f[1] + u" (" + key + u")";
            QVERIFY2(std::abs(LatitudeOf(p.at) - f[7].toDouble()) < 1e-6, qPrintable(row));
            // std::remainder folds the difference into -180..180. A result of 359.9999999 against
            // 0 becomes -1e-7 and passes.
            QVERIFY2(std::abs(std::remainder(LongitudeOf(p.at) - f[8].toDouble(), 360.0)) < 1e-6, qPrintable(row));
        }
        QVERIFY2(found, qPrintable(f[1]));
        ++compared;
    }
    // At least five rows must really be compared, so a data set with most files missing cannot
    // pass by skipping everything.
    QVERIFY(compared >= 5);
}

void TstLayers::dateFilterBoundaries_data()
{
    QTest::addColumn<double>("date");
    QTest::addColumn<int>("placed");
    // A find of max 66 and min 66, another of 72.1 to 66.
    QTest::newRow("exactly -66") << -66.0 << 2;
    // Age 65.999999 is below both minimums of 66.
    QTest::newRow("just after -66") << -65.999999 << 0;
    // Only the 72.1 to 66 range reaches 66.000001.
    QTest::newRow("just before -66") << -66.000001 << 1;
    QTest::newRow("exactly -72.1") << -72.1 << 1;
    // Age 90 is past both maximums. Such finds are neither placed nor left out.
    QTest::newRow("before every range") << -90.0 << 0;
}

void TstLayers::dateFilterBoundaries()
{
    QFETCH(double, date);
    QFETCH(int, placed);
    // With no plate or place given, a find goes on plate 7 at 45 N 6 E. The next test and tipText
    // rely on this.
    FosWriter w("Muller2019");
    w.add(72.1, 66.0, "Maastrichtien");
    w.add(66.0, 66.0, "Juste66");
    const FossilFinds finds = findsOf(w);
    const PlateModel model = smallModel();
    FossilLayer layer(u"G"_qs, u"G"_qs, Qt::red, [&finds]() { return &finds; });
    Frame frame(&model, date, 45.0, 6.0);
    frame.paint(layer);
    QCOMPARE(layer.placedCount(), placed);
    // Finds outside the date never count as left out.
    QCOMPARE(layer.leftOutCount(), 0);
}

void TstLayers::findsWithoutPositionAreCountedApart()
{
    FosWriter w("Muller2019");
    w.add(100.0, 60.0, "SurLaPlaque7");
    // Plate -1 means the find has no plate.
    w.add(100.0, 60.0, "SansPlaque", 10.0, 20.0, -1);
    // A find on plate 8 is left out at 80 Ma, because its rotations stop at 50 Ma.
    w.add(100.0, 60.0, "Plaque8", 10.0, 20.0, 8);
    const FossilFinds finds = findsOf(w);
    const PlateModel model = smallModel();
    FossilLayer layer(u"G"_qs, u"G"_qs, Qt::red, [&finds]() { return &finds; });
    {
        // Plate 8 has no rotation at 80 Ma; the find without a plate has none.
        Frame frame(&model, -80.0, 45.0, 6.0);
        frame.paint(layer);
        QCOMPARE(layer.placedCount(), 1);
        QCOMPARE(layer.leftOutCount(), 2);
        // The legend puts the placed count first and the left-out count after it in brackets.
        QCOMPARE(layer.legendText(), u"1 trouvaille (2 sans position)"_qs);
        // Carried 80 Ma back on plate 7: 8 degrees about the pole at 0 N 0 E.
        const Vec3 expected = Quaternion::fromPole(0.0, 0.0, 8.0).rotate(UnitVector(45.0, 6.0));
        // 80 Ma is eight tenths of 100 Ma, so 8 of plate 7's 10 degrees.
        QVERIFY(AngleBetween(layer.placed()[0].at, expected) < 1e-9);
    }
    {
        // Another model, for which the file gives no plates: every find left out.
        FosWriter other("Autre");
        other.add(100.0, 60.0, "Ailleurs");
        const FossilFinds elsewhere = findsOf(other);
        FossilLayer layer2(u"G"_qs, u"G"_qs, Qt::red, [&elsewhere]() { return &elsewhere; });
        Frame frame(&model, -80.0);
        frame.paint(layer2);
        QCOMPARE(layer2.placedCount(), 0);
        QCOMPARE(layer2.leftOutCount(), 1);
    }
    {
        // No continents drawn (a date the model does not reach): none placed.
        Frame frame(nullptr, -80.0);
        // Repainting the same layer replaces its counts. They go from 1 placed and 2 left out to 0
        // placed and 3 left out.
        frame.paint(layer);
        QCOMPARE(layer.placedCount(), 0);
        QCOMPARE(layer.leftOutCount(), 3);
        QCOMPARE(layer.marks().count(), 0);
    }
}

void TstLayers::plateOfAPlace_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<int>("plate");
    // A square of 10 degrees on plate 101 (0-10 N, 0-10 E), one on plate 201
    // (20-30 S, 40-50 E) that left the map long ago.
    QTest::newRow("inside") << 5.0 << 5.0 << 101;
    QTest::newRow("on the edge") << 0.0 << 5.0 << 101;
    // 0.9 degrees of latitude is about 100 km. A place just outside a polygon still takes its
    // plate.
    QTest::newRow("100 km off") << -0.9 << 5.0 << 101;
    // About 2.7 degrees, or 300 km, is too far, so the place gets no plate.
    QTest::newRow("300 km off") << -2.7 << 5.0 << -1;
    QTest::newRow("in no polygon") << 40.0 << -100.0 << -1;
    // Plate 201's feature ends at 100, not -999 like plate 101's, so a place inside it gets no
    // plate today.
    QTest::newRow("in a feature gone today") << -25.0 << 45.0 << -1;
}

void TstLayers::plateOfAPlace()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(int, plate);
    FeatureSet features;
    // Walks round the square one degree at a time: east along the south side, north, west, then
    // south. That makes 40 points, and the first point is not repeated.
    auto square = [&features](int plateId, double south, double west, double toAge) {
        const int first = int(features.points.size());
        for (double lo = west; lo < west + 10.0; lo += 1.0)
            features.points.push_back(UnitVector(south, lo));
        for (double la = south; la < south + 10.0; la += 1.0)
            features.points.push_back(UnitVector(la, west + 10.0));
        for (double lo = west + 10.0; lo > west; lo -= 1.0)
            features.points.push_back(UnitVector(south + 10.0, lo));
        for (double la = south + 10.0; la > south; la -= 1.0)
            features.points.push_back(UnitVector(la, west));
        features.rings.push_back({first, int(features.points.size()) - first});
        // The fields are plate, 600, end age, the index of the last ring, and one ring per
        // feature.
        features.features.push_back({plateId, 600.0, toAge, int(features.rings.size()) - 1, 1});
    };
    square(101, 0.0, 0.0, -999.0);
    square(201, -30.0, 40.0, 100.0);
    QCOMPARE(PlateOfPlace(features)(lat, lon), plate);
}

void TstLayers::marksGatherNearPoints_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QList<int>>("counts");
    // The counts list gives the size of each mark in the order the marks were made.
    QTest::newRow("one pixel apart") << QList<QPointF>{{100, 100}, {101, 100}} << QList<int>{2};
    // Points 0.28 pixels apart but on either side of 7 still make one mark.
    QTest::newRow("across a cell edge") << QList<QPointF>{{6.9, 6.9}, {7.1, 7.1}} << QList<int>{2};
    QTest::newRow("far apart") << QList<QPointF>{{100, 100}, {300, 100}} << QList<int>{1, 1};
    // Points 7.5 pixels apart make two marks, so gathering reaches more than 1 pixel but less than
    // 7.5.
    QTest::newRow("just out of reach") << QList<QPointF>{{100, 100}, {107.5, 100}} << QList<int>{1, 1};
    // Far-off and NaN positions are kept, each as a mark of its own, not dropped.
    QTest::newRow("off the picture") << QList<QPointF>{{-1e12, 5}, {1e300, 1e300}, {qQNaN(), 0}} << QList<int>{1, 1, 1};
    QTest::newRow("a crowd and one apart")
        << QList<QPointF>{{50, 50}, {52, 51}, {49, 53}, {200, 200}, {51, 50}} << QList<int>{4, 1};
}

void TstLayers::marksGatherNearPoints()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(QList<int>, counts);
    ScreenMarks marks;
    // begin starts a new set of marks for a 600 by 600 area.
    marks.begin(QRectF(0, 0, 600, 600));
    for (qsizetype i = 0; i < points.size(); ++i)
        marks.add(points[i], int(i));
    QList<int> got;
    int items = 0;
    for (int m = 0; m < marks.count(); ++m) {
        got << marks.mark(m).count;
        items += int(marks.items(m).size());
    }
    QCOMPARE(got, counts);
    // The items of all marks add up to the points, so each point lies in exactly one mark.
    QCOMPARE(items, int(points.size()));
}

// Labels of places close together: the first placed keeps its place, one
// that would cover it is left out; a label that would leave the picture on
// the right goes on its dot's left.
void TstLayers::labelsNeverCoverOneAnother_data()
{
    QTest::addColumn<QList<QPointF>>("dots");
    QTest::addColumn<QList<double>>("lefts"); // where each label starts, -1 when left out
    // Labels 100 x 12 pixels, 4 pixels right of their dot, in a picture 600 wide.
    QTest::newRow("far apart") << QList<QPointF>{{100, 100}, {100, 200}} << QList<double>{104, 104};
    // The second box spans 154..254 by 99..111 and overlaps the first, which spans 104..204 by
    // 94..106.
    QTest::newRow("the second over the first") << QList<QPointF>{{100, 100}, {150, 105}} << QList<double>{104, -1};
    // The second box's top is 106.5, below the first box's bottom at 106, so both boxes stay.
    QTest::newRow("just below") << QList<QPointF>{{100, 100}, {100, 112.5}} << QList<double>{104, 104};
    // 554 + 100 would pass 600, so the box goes to 550 - 4 - 100 = 446.
    QTest::newRow("at the right edge") << QList<QPointF>{{550, 100}} << QList<double>{446};
    QTest::newRow("moved left onto another")
        << QList<QPointF>{{400, 100}, {550, 100}} << QList<double>{404, -1};
}

void TstLayers::labelsNeverCoverOneAnother()
{
    QFETCH(QList<QPointF>, dots);
    QFETCH(QList<double>, lefts);
    const QRectF area(0, 0, 600, 600);
    std::vector<QRectF> taken;
    QList<double> got;
    for (const QPointF& dot : dots) {
        // Nothing here adds to taken. The second row passes only if PlaceLabel records each box it
        // places.
        const std::optional<QRectF> box = PlaceLabel(QRectF(dot.x() + 4, dot.y() - 6, 100, 12), dot.x(), area, taken);
        got << (box ? box->left() : -1.0);
    }
    QCOMPARE(got, lefts);
}

void TstLayers::picking()
{
    ScreenMarks marks;
    marks.begin(QRectF(0, 0, 600, 600));
    marks.add({100, 100}, 10);
    marks.add({102, 100}, 11);
    marks.add({300, 300}, 12);
    QCOMPARE(marks.markAt({101, 100}), 0);
    // The mark's centre is the mean of its two points.
    QCOMPARE(marks.mark(0).centre, QPointF(101, 100));
    // Item 11 at 102 is nearer to 103 than item 10 at 100.
    QCOMPARE(marks.nearestItem(0, {103, 100}), 11);
    QCOMPARE(marks.markAt({300, 304}), 1); // within the dot and its slack
    QCOMPARE(marks.markAt({300, 310}), -1);
    QCOMPARE(marks.markAt({200, 200}), -1);
}

void TstLayers::thousandsOfFindsStayFewMarks()
{
    // Every ammonite of -100 Ma on one globe: far fewer marks than finds,
    // each find in exactly one mark.
    const PlateModel model = rotationsOf(u"Muller2019"_qs);
    // Skipped, not failed, when the data set lacks the rotation files.
    if (model.rotations.plateCount() == 0)
        QSKIP("the model's rotations are not in the data set");
    const FossilFinds& finds = m_groups[2];
    FossilLayer layer(u"G"_qs, u"G"_qs, Qt::red, [&finds]() { return &finds; });
    Frame frame(&model, -100.0, 30.0, 0.0);
    frame.paint(layer);
    QVERIFY(layer.placedCount() > 1000);
    int gathered = 0;
    for (const ScreenMarks::Mark& m : layer.marks().marks())
        gathered += m.count;
    // Only finds on the side of the globe facing the viewer are gathered into marks, so fewer than
    // all placed.
    QVERIFY(gathered <= layer.placedCount());
    QVERIFY(gathered > layer.placedCount() / 4); // a hemisphere's worth
    // On average at least three finds share each mark.
    QVERIFY(layer.marks().count() < gathered / 3);
}

void TstLayers::tipText()
{
    const FossilFinds& dinosaurs = m_groups[0];
    int rex = -1;
    for (int i = 0; i < dinosaurs.count() && rex < 0; ++i) {
        // The exact coordinates pick one find, since species alone can match several.
        if (dinosaurs.latitude(i) == 47.536201 && dinosaurs.longitude(i) == -107.083
            && dinosaurs.texts(i).species == u"Tyrannosaurus rex")
            rex = i;
    }
    QVERIFY(rex >= 0);
    // The third argument is the size of the mark. Numbers take a French decimal comma and two
    // decimals, and west is written O.
    QCOMPARE(FossilTipText(dinosaurs, rex, 3),
             u"Tyrannosaurus rex\nFamille Tyrannosauridae, ordre Avetheropoda\nMaastrichtian\nDe 72,1 à 66 Ma\n"
             "Lieu actuel : 47,54° N, 107,08° O\nCette marque réunit 3 trouvailles."_qs);

    FosWriter w;
    w.add(66.0, 66.0, "Genre");
    const FossilFinds one = findsOf(w);
    // An unknown species gets its own wording. A range of 66 to 66 is given as one age, and a
    // count of 1 has its own sentence.
    QCOMPARE(FossilTipText(one, 0, 1),
             u"Genre (espèce indéterminée)\nIl y a 66 Ma\nLieu actuel : 45° N, 6° E\nUne seule trouvaille ici."_qs);
}

void TstLayers::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The French group separator, set aside so the expected text matches it whatever character it
    // is.
    const QString thin = QLocale(QLocale::French).groupSeparator();
    QTest::newRow("count of one") << FindCountText(1) << u"1 trouvaille"_qs;
    QTest::newRow("thousands apart") << FindCountText(1204) << u"1"_qs + thin + u"204 trouvailles"_qs;
    // 66.0400001 is cut to two decimals, and the trailing zeros go.
    QTest::newRow("age") << MaText(66.0400001) << u"66,04"_qs;
    QTest::newRow("latitude north") << LatitudeText(30.4) << u"30° N"_qs;
    QTest::newRow("latitude south") << LatitudeText(-12.5, 1) << u"12,5° S"_qs;
    // -0.2 rounds to 0, which takes neither N nor S.
    QTest::newRow("equator") << LatitudeText(-0.2) << u"0°"_qs;
    QTest::newRow("longitude west") << LongitudeText(-107.083, 2) << u"107,08° O"_qs;
    // The label rounds latitude to whole degrees: 30.2 gives 30.
    QTest::newRow("my place") << MyPlaceLayer::labelAt(u"Paris"_qs, -200.0, 30.2) << u"Paris, il y a 200 Ma : 30° N"_qs;
    // Date 0 is said as today: 48.8566 gives 49° N.
    QTest::newRow("my place today") << MyPlaceLayer::labelAt(u"Paris"_qs, 0.0, 48.8566)
                                    << u"Paris, aujourd'hui : 49° N"_qs;
    // An empty name is shown as "Mon lieu".
    QTest::newRow("my place unnamed") << MyPlaceLayer::labelAt(QString(), -66.0, -3.0)
                                      << u"Mon lieu, il y a 66 Ma : 3° S"_qs;
}

void TstLayers::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
    QVERIFY(QLocale(QLocale::French).groupSeparator() != u" "); // never broken across lines
}

// In English the counts group thousands with a comma and say "0 finds",
// ages and places take a decimal point, and west is W.
void TstLayers::textsInEnglish()
{
    SetTranslationsFolder(QStringLiteral(QUELMAR_BIN_DIR "/translations/"));
    QVERIFY(UseLanguage(Language::English, QuelmarCatalogue));
    const QStringList english{FindCountText(0), FindCountText(1), FindCountText(1204), MaText(66.0400001),
                              LongitudeText(-107.083, 2), MyPlaceLayer::labelAt(QString(), -66.0, -3.0)};
    // French comes back before any comparison, because a failed QCOMPARE returns at once and would
    // leave later tests in English.
    UseLanguage(Language::French, QuelmarCatalogue);
    QCOMPARE(english, (QStringList{u"0 finds"_qs, u"1 find"_qs, u"1,204 finds"_qs, u"66.04"_qs, u"107.08° W"_qs,
                                   u"My place, 66 Ma ago: 3° S"_qs}));
    // In French a count of 0 keeps the singular, unlike English "0 finds".
    QCOMPARE(FindCountText(0), u"0 trouvaille"_qs);
}

void TstLayers::eventsNearTheirDate_data()
{
    QTest::addColumn<double>("event");
    QTest::addColumn<double>("date");
    QTest::addColumn<bool>("shown");
    // Within 1 Ma, or 2 % of the age when that is more.
    QTest::newRow("at its date") << -66.0 << -66.0 << true;
    // 2 % of 20 is 0.4, less than 1, so the window is 1 Ma. -19 lies exactly at its edge.
    QTest::newRow("1 Ma after") << -20.0 << -19.0 << true;
    QTest::newRow("past 1 Ma") << -20.0 << -18.9 << false;
    // 2 % of 66 is 1.32, and -64.7 is 1.3 away.
    QTest::newRow("2 % of 66 after") << -66.0 << -64.7 << true;
    QTest::newRow("2 % of 250 before") << -250.0 << -255.0 << true;
    // 2 % of 250 is 5, and 5.1 is past it.
    QTest::newRow("past 2 % of 250") << -250.0 << -255.1 << false;
    // An age of 0.01 takes the 1 Ma window, and -1 is 0.99 away.
    QTest::newRow("recent, 1 Ma") << -0.01 << -1.0 << true;
}

void TstLayers::eventsNearTheirDate()
{
    QFETCH(double, event);
    QFETCH(double, date);
    QFETCH(bool, shown);
    QCOMPARE(EventPlacesLayer::showsAt(event, date), shown);
}

void TstLayers::placesCarriedBack()
{
    // An event on plate 7's square, carried back with it; one on no plate
    // is not drawn; one far from its date is not drawn either.
    PlateModel model = smallModel();
    // A square from its four corners only, on a plate, never ending.
    auto addSquare = [&model](int plate, double south, double west) {
        const int first = int(model.features.points.size());
        for (const auto& [la, lo] : {std::pair{south, west}, {south, west + 10}, {south + 10, west + 10}, {south + 10, west}})
            model.features.points.push_back(UnitVector(la, lo));
        model.features.rings.push_back({first, 4});
        model.features.features.push_back({plate, 600.0, -999.0, int(model.features.rings.size()) - 1, 1});
    };
    // Plate 7's square covers 40-50 N, 0-10 E, which holds the event at 45 N 5 E.
    addSquare(7, 40.0, 0.0);
    EventPlacesLayer events(u"Evenements"_qs, u"Événements"_qs, Qt::yellow);
    events.setEvents({{-100.0, u"Ici"_qs, {45.0, 5.0}},
                      {-100.0, u"En mer"_qs, {-40.0, -120.0}},
                      {-300.0, u"Trop tôt"_qs, {45.0, 5.0}}});
    Frame frame(&model, -100.0, 40.0, 10.0);
    frame.paint(events);
    QCOMPARE(events.drawn().size(), size_t(1));
    QCOMPARE(events.drawn()[0].label, u"Ici"_qs);
    const Vec3 then = Quaternion::fromPole(0.0, 0.0, 10.0).rotate(UnitVector(45.0, 5.0));
    // The expected pixel comes from the same projection and pixel mapping the frame gives the
    // layers.
    const QPointF expected = frame.frame.toPixels.map(*frame.globe.projectPoint(then));
    QVERIFY(std::hypot(events.drawn()[0].at.x() - expected.x(), events.drawn()[0].at.y() - expected.y()) < 1e-6);
    QCOMPARE(events.tipAt(expected + QPointF(2, 0)).text,
             u"Ici\nIl y a 100 Ma\nLieu actuel : 45° N, 5° E"_qs);
    // 30 pixels off the dot no event answers, and the tip text is empty.
    QVERIFY(events.tipAt(expected + QPointF(30, 0)).text.isEmpty());

    MyPlaceLayer mine(u"MonLieu"_qs, u"Mon lieu"_qs, Qt::yellow);
    mine.setPlace(MyPlace{u"Chez moi"_qs, {45.0, 5.0}});
    frame.paint(mine);
    QCOMPARE(mine.drawn().size(), size_t(1));
    // The label takes the latitude carried back on plate 7, not today's 45.
    QCOMPARE(mine.drawn()[0].label, MyPlaceLayer::labelAt(u"Chez moi"_qs, -100.0, LatitudeOf(then)));
}

void TstLayers::legendSaysTheCounts()
{
    FosWriter w("Muller2019");
    w.add(100.0, 60.0, "A");
    w.add(100.0, 60.0, "B");
    const FossilFinds finds = findsOf(w);
    const PlateModel model = smallModel();
    FossilLayer fossils(u"G"_qs, u"Ammonites"_qs, Qt::red, [&finds]() { return &finds; });
    FossilLayer off(u"H"_qs, u"Trilobites"_qs, Qt::blue, [&finds]() { return &finds; });
    // The hidden layer gets no line in the legend.
    off.setShown(false);
    MyPlaceLayer mine(u"MonLieu"_qs, u"Mon lieu"_qs, Qt::yellow);
    LegendLayer legend({&fossils, &off, &mine});
    Frame frame(&model, -80.0, 45.0, 6.0);
    frame.paint(fossils);
    frame.paint(off);
    frame.paint(mine);
    frame.paint(legend);
    // A place never chosen is still listed, as "non choisi".
    QCOMPARE(legend.lines(), (std::vector<QString>{u"Ammonites : 2 trouvailles"_qs, u"Mon lieu : non choisi"_qs}));
    // Two finds at one place: one mark of 2.
    QCOMPARE(fossils.marks().count(), 1);
    QCOMPARE(fossils.marks().mark(0).count, 2);
}

QTEST_MAIN(TstLayers)
#include "tst_layers.moc"
