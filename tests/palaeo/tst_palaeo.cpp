#include "viewer/palaeo/GlobeView.h"
#include "viewer/palaeo/GpmlFile.h"
#include "viewer/palaeo/Graticule.h"
#include "viewer/palaeo/LongEdges.h"
#include "viewer/palaeo/MapView.h"
#include "viewer/palaeo/ModelChoice.h"
#include "viewer/palaeo/PalaeoError.h"
#include "viewer/palaeo/PlateModel.h"
#include "viewer/palaeo/Reconstruction.h"
#include "viewer/palaeo/RotationFile.h"
#include "viewer/palaeo/SharedEdges.h"
#include "tests/TestFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>
#include <shapefil.h>
#include <zlib.h>

namespace {

const QString SourceData = QStringLiteral(QUELMAR_SOURCE_DIR "/data/");
const QString PlatesFolder = SourceData + QStringLiteral("Plaques/");
const QString YoungRotations = QStringLiteral("Global_250-0Ma_Rotations_2019_v2.rot");
const QString Coastlines = QStringLiteral("Global_coastlines_2019_v1_low_res");
const QString DeepCoastlines = PlatesFolder + QStringLiteral("Merdith2021/shapes_coastlines_Merdith_et_al_v2.gpmlz");

// The longitude difference brought into -180..180.
double lonDifference(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

RotationModel modelFromText(const char* text)
{
    RotationModel model;
    ReadRotationText(QByteArray(text), QStringLiteral("essai.rot"), model);
    return model;
}

Vec3 reconstructed(const RotationModel& model, int plate, double lat, double lon, double age)
{
    const std::optional<Quaternion> q = model.totalRotation(plate, age);
    return q ? q->rotate(UnitVector(lat, lon)) : Vec3{};
}

// A ring of `count` points at `radiusDeg` degrees round a centre.
std::vector<Vec3> circle(double lat, double lon, double radiusDeg, int count = 180)
{
    const Quaternion tilt = Quaternion::fromPole(0.0, lon + 90.0, 90.0 - lat);
    std::vector<Vec3> ring;
    for (int i = 0; i < count; ++i)
        ring.push_back(tilt.rotate(UnitVector(90.0 - radiusDeg, 360.0 * i / count)));
    return ring;
}

// Winding number of the closed polygon round the point.
int winding(const std::vector<QPointF>& polygon, QPointF p)
{
    int w = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double side = (b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y());
        if (a.y() <= p.y() && b.y() > p.y() && side > 0)
            ++w;
        else if (a.y() > p.y() && b.y() <= p.y() && side < 0)
            --w;
    }
    return w;
}

bool filled(const ProjectedShape& shape, QPointF p)
{
    int w = 0;
    for (const auto& area : shape.areas)
        w += winding(area, p);
    return w != 0;
}

// A feature set made by hand: one square ring per feature, round (lat, lon).
FeatureSet squares(const std::vector<std::tuple<int, double, double, double, double>>& features)
{
    FeatureSet set;
    for (const auto& [plate, from, to, lat, lon] : features) {
        set.features.push_back({plate, from, to, int(set.rings.size()), 1});
        set.rings.push_back({int(set.points.size()), 4});
        for (auto [dlat, dlon] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
            set.points.push_back(UnitVector(lat + dlat, lon + dlon));
    }
    return set;
}

// The columns of the tables of points made by tools/reconstruct_points.py.
void addPointColumns()
{
    QTest::addColumn<int>("plate");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("age");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("expectedLat");
    QTest::addColumn<double>("expectedLon");
}

} // namespace

class TstPalaeo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pointsAgreeWithTheCheckScript_data();
    void pointsAgreeWithTheCheckScript();
    void deepTimePointsAgreeWithTheCheckScript_data();
    void deepTimePointsAgreeWithTheCheckScript();
    void modelsOfThePlateModelFile();
    void gpmlFeaturesWhateverTheirProperties();
    void gpmlErrors_data();
    void gpmlErrors();
    void truncatedGpmlzGivesErrorsNotCrashes();
    void sharedEdgesAreLeftOutOfTheOutlines();
    void gondwanaAndRodiniaAreAssembled();
    void presentDayIsWhereTheOutlinesAre();
    void crossoverTakesTheYoungerSequenceAtItsAge();
    void interpolationFollowsTheShorterPath();
    void featuresOutsideTheirAgesOrWithoutRotation();
    void africaAndSouthAmericaCloseUp();
    void badRotationLines_data();
    void badRotationLines();
    void truncatedFilesGiveErrorsNotCrashes();
    void shapefileErrorsNameTheFile();
    void modelFileNamesTheFilesToRead();
    void globeViewAxesAndDrag();
    void globeFillsWhatIsSeen_data();
    void globeFillsWhatIsSeen();
    void mapFillsWhatIsInside_data();
    void mapFillsWhatIsInside();
    void mapRingsThroughAPole();
    void mollweideSolvesItsEquation();
    void graticule();

private:
    void checkPoint(const RotationModel& model);

    PlateModel m_model;
    PlateModel m_deep; // the model that reaches 1,000 Ma
};

void TstPalaeo::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true); // the user's preferences stay as they are
    const std::vector<PlateModelEntry> models = ReadPlateModelList(SourceData);
    QCOMPARE(models.size(), size_t(2));
    m_model = LoadPlateModel(models[0]);
    QCOMPARE(m_model.name, QStringLiteral("Müller et al. 2019"));
    QCOMPARE(m_model.oldestAge, 410.0);
    QCOMPARE(m_model.rotationFiles.size(), 2);
    // The figures the model's authors give for the outlines.
    const FeatureSet read = ReadPlateFeatures(m_model.featureFile);
    QCOMPARE(read.rings.size(), size_t(2503));
    QCOMPARE(read.points.size() + read.rings.size(), size_t(66995));
    // The model draws them with points added along their long edges.
    QCOMPARE(m_model.features.rings.size(), size_t(2503));
    QVERIFY(m_model.features.points.size() > read.points.size());

    m_deep = LoadPlateModel(models[1]);
    QCOMPARE(m_deep.oldestAge, 1000.0);
    // The figures the model's authors give for the outlines: 2,136 features
    // and 103,075 points in 2,949 rings, of which all but 12 repeat their
    // first point at the end.
    const FeatureSet deep = ReadGpmlFeatures(m_deep.featureFile);
    QCOMPARE(deep.features.size(), size_t(2136));
    QCOMPARE(deep.rings.size(), size_t(2949));
    QCOMPARE(deep.points.size() + deep.rings.size() - 12, size_t(103075));
    QCOMPARE(m_deep.features.rings.size(), size_t(2949));
}

void TstPalaeo::pointsAgreeWithTheCheckScript_data()
{
    addPointColumns();
    // Made by tools/reconstruct_points.py from the two bundled rotation files,
    // --cpp, fed "plate lat lon age" lines. Lines at 10, 57.3 (interpolated),
    // 250 (where the two files meet) and 332.5 Ma for Africa; crossovers of
    // South America (120.6), Eurasia (79.1 and 120, where it leaves Greenland
    // and comes back to North America) and South China (200); South China
    // between 411 and 420 Ma falls in a gap of its sequences; 131 has a
    // rotation that is not the identity at 0 Ma.
    QTest::newRow("701 (0, 20) at 0 Ma") << 701 << 0.0 << 20.0 << 0.0 << true << 0.0000000000 << 20.0000000000;
    QTest::newRow("701 (0, 20) at 10 Ma") << 701 << 0.0 << 20.0 << 10.0 << true << -1.8148338982 << 17.7318374623;
    QTest::newRow("701 (0, 20) at 57.3 Ma") << 701 << 0.0 << 20.0 << 57.3 << true << -9.9368941891 << 9.6191050508;
    QTest::newRow("701 (-20, 25) at 200 Ma") << 701 << -20.0 << 25.0 << 200.0 << true << -52.1789539934 << -17.8721385196;
    QTest::newRow("701 (0, 20) at 250 Ma") << 701 << 0.0 << 20.0 << 250.0 << true << -40.5759008224 << 6.5751947542;
    QTest::newRow("701 (0, 20) at 332.5 Ma") << 701 << 0.0 << 20.0 << 332.5 << true << -45.7836608710 << 22.9585976236;
    QTest::newRow("701 (0, 20) at 410 Ma") << 701 << 0.0 << 20.0 << 410.0 << true << -28.3399170586 << 49.1235426383;
    QTest::newRow("201 (-10, -50) at 83.5 Ma") << 201 << -10.0 << -50.0 << 83.5 << true << -19.4184288446 << -34.1732281601;
    QTest::newRow("201 (-10, -50) at 120.6 Ma") << 201 << -10.0 << -50.0 << 120.6 << true << -23.9591462607 << -24.9076315387;
    QTest::newRow("201 (-10, -50) at 200 Ma") << 201 << -10.0 << -50.0 << 200.0 << true << -24.3286570930 << -27.3907367280;
    QTest::newRow("101 (40, -100) at 65 Ma") << 101 << 40.0 << -100.0 << 65.0 << true << 42.2230636279 << -80.2995121098;
    QTest::newRow("101 (40, -100) at 150 Ma") << 101 << 40.0 << -100.0 << 150.0 << true << 22.5532164091 << -47.2706445670;
    QTest::newRow("101 (40, -100) at 350 Ma") << 101 << 40.0 << -100.0 << 350.0 << true << -9.3306940412 << -38.1672553715;
    QTest::newRow("301 (50, 10) at 79.1 Ma") << 301 << 50.0 << 10.0 << 79.1 << true << 39.9903112751 << 2.6353635827;
    QTest::newRow("301 (50, 10) at 100 Ma") << 301 << 50.0 << 10.0 << 100.0 << true << 32.6523884724 << 5.8031537189;
    QTest::newRow("301 (50, 10) at 120 Ma") << 301 << 50.0 << 10.0 << 120.0 << true << 28.6176629673 << 10.8932378648;
    QTest::newRow("302 (60, 30) at 400 Ma") << 302 << 60.0 << 30.0 << 400.0 << true << 36.0048274593 << -22.5138548280;
    QTest::newRow("501 (20, 78) at 50 Ma") << 501 << 20.0 << 78.0 << 50.0 << true << -1.2997501397 << 62.2967850865;
    QTest::newRow("801 (-25, 135) at 120 Ma") << 801 << -25.0 << 135.0 << 120.0 << true << -49.8934229095 << 116.8158611444;
    QTest::newRow("802 (-80, 0) at 180 Ma") << 802 << -80.0 << 0.0 << 180.0 << true << -68.5412877074 << -6.9238062802;
    QTest::newRow("602 (25, 110) at 200 Ma") << 602 << 25.0 << 110.0 << 200.0 << true << 45.3067991027 << 115.6503682287;
    QTest::newRow("602 (25, 110) at 205.5 Ma") << 602 << 25.0 << 110.0 << 205.5 << true << 43.6032051575 << 109.4759690392;
    QTest::newRow("602 (25, 110) at 415 Ma") << 602 << 25.0 << 110.0 << 415.0 << false << 0.0 << 0.0;
    QTest::newRow("131 (45, -75) at 0 Ma") << 131 << 45.0 << -75.0 << 0.0 << true << 41.1795780695 << -79.0880445600;
    QTest::newRow("4242 (10, 10) at 10 Ma") << 4242 << 10.0 << 10.0 << 10.0 << false << 0.0 << 0.0;
    QTest::newRow("701 (0, 20) at 600 Ma") << 701 << 0.0 << 20.0 << 600.0 << false << 0.0 << 0.0;
}

void TstPalaeo::checkPoint(const RotationModel& model)
{
    QFETCH(int, plate);
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(double, age);
    QFETCH(bool, present);
    QFETCH(double, expectedLat);
    QFETCH(double, expectedLon);

    const std::optional<Quaternion> q = model.totalRotation(plate, age);
    QCOMPARE(q.has_value(), present);
    if (!present)
        return;
    const Vec3 p = q->rotate(UnitVector(lat, lon));
    const QString got = QStringLiteral("(%1, %2)").arg(LatitudeOf(p), 0, 'f', 10).arg(LongitudeOf(p), 0, 'f', 10);
    QVERIFY2(std::abs(LatitudeOf(p) - expectedLat) < 1e-6, qPrintable(got));
    QVERIFY2(std::abs(lonDifference(LongitudeOf(p), expectedLon)) < 1e-6, qPrintable(got));
}

void TstPalaeo::pointsAgreeWithTheCheckScript()
{
    checkPoint(m_model.rotations);
}

void TstPalaeo::deepTimePointsAgreeWithTheCheckScript_data()
{
    addPointColumns();
    // Made the same way from the rotation file of the model that reaches
    // 1,000 Ma: cratons of Rodinia and Gondwana (Laurentia, Amazonia,
    // Baltica, Siberia, India, Congo, Australia, East Antarctica, Kalahari,
    // West Africa, China) at ages up to the file's last lines (1,140 Ma),
    // among them the crossovers of Amazonia (590), Baltica (600), India (650,
    // 720), Congo (850), Australia (700) and West Africa (750); North China
    // has no rotation from 1,010 Ma on, nor Congo.
    QTest::newRow("101 (60, -100) at 100.5 Ma") << 101 << 60.0 << -100.0 << 100.5 << true << 62.1301082221 << -40.1804339256;
    QTest::newRow("201 (-5, -60) at 250 Ma") << 201 << -5.0 << -60.0 << 250.0 << true << -16.4988377603 << -23.0100595456;
    QTest::newRow("201 (-5, -60) at 590 Ma") << 201 << -5.0 << -60.0 << 590.0 << true << -50.5444006754 << 177.1468325227;
    QTest::newRow("302 (62, 25) at 410 Ma") << 302 << 62.0 << 25.0 << 410.0 << true << -6.5450534678 << -36.0433688355;
    QTest::newRow("302 (62, 25) at 600 Ma") << 302 << 62.0 << 25.0 << 600.0 << true << -53.0845563773 << -142.3106262841;
    QTest::newRow("401 (65, 105) at 541 Ma") << 401 << 65.0 << 105.0 << 541.0 << true << 0.6236093323 << -94.3336417318;
    QTest::newRow("501 (15, 76) at 650 Ma") << 501 << 15.0 << 76.0 << 650.0 << true << 14.7558854823 << 52.0140107871;
    QTest::newRow("501 (15, 76) at 720 Ma") << 501 << 15.0 << 76.0 << 720.0 << true << 22.2886162751 << 15.6458719732;
    QTest::newRow("701 (0, 22) at 750.3 Ma") << 701 << 0.0 << 22.0 << 750.3 << true << -30.8449648911 << 30.9873917318;
    QTest::newRow("701 (0, 22) at 850 Ma") << 701 << 0.0 << 22.0 << 850.0 << true << -37.1201703024 << -3.6662469505;
    QTest::newRow("801 (-25, 125) at 700 Ma") << 801 << -25.0 << 125.0 << 700.0 << true << 37.2460723858 << 60.2197244513;
    QTest::newRow("801 (-25, 125) at 900 Ma") << 801 << -25.0 << 125.0 << 900.0 << true << 20.9561224962 << 133.6436917853;
    QTest::newRow("802 (-80, 90) at 1000 Ma") << 802 << -80.0 << 90.0 << 1000.0 << true << 31.9483480822 << 96.1455756539;
    QTest::newRow("77030 (-20, 28) at 1000 Ma") << 77030 << -20.0 << 28.0 << 1000.0 << true << -0.2441161619 << 102.4298795393;
    QTest::newRow("714 (22, -8) at 750 Ma") << 714 << 22.0 << -8.0 << 750.0 << true << -71.9058669423 << -157.5603762254;
    QTest::newRow("602 (27, 110) at 820 Ma") << 602 << 27.0 << 110.0 << 820.0 << true << 70.1824588927 << -105.6383991786;
    QTest::newRow("801 (-25, 125) at 1100 Ma") << 801 << -25.0 << 125.0 << 1100.0 << true << 47.0240310936 << 97.1819534123;
    QTest::newRow("101 (60, -100) at 1140 Ma") << 101 << 60.0 << -100.0 << 1140.0 << true << 57.6439828840 << -161.7322068643;
    QTest::newRow("601 (38, 112) at 1100 Ma") << 601 << 38.0 << 112.0 << 1100.0 << false << 0.0 << 0.0;
    QTest::newRow("701 (0, 22) at 1050 Ma") << 701 << 0.0 << 22.0 << 1050.0 << false << 0.0 << 0.0;
}

void TstPalaeo::deepTimePointsAgreeWithTheCheckScript()
{
    checkPoint(m_deep.rotations);
}

void TstPalaeo::modelsOfThePlateModelFile()
{
    const std::vector<PlateModelEntry> models = ReadPlateModelList(SourceData);
    QCOMPARE(PlateModelTitle(models[0]), QStringLiteral("Müller et al. 2019 (0–410 Ma), repère du manteau"));
    QCOMPARE(PlateModelTitle(models[1]), QStringLiteral("Merdith et al. 2021 (0–1000 Ma), repère paléomagnétique"));
    QCOMPARE(models[1].id, QStringLiteral("Merdith2021"));
    QVERIFY(models[1].staticPolygonFile.endsWith(QStringLiteral("Merdith2021/shapes_static_polygons_Merdith_et_al.gpmlz")));
    QVERIFY(models[0].staticPolygonFile.isEmpty());
    QCOMPARE(PlateModelTitle(m_deep), PlateModelTitle(models[1]));

    // Shown first: the model chosen last while it is listed, else the one
    // that reaches furthest back.
    QCOMPARE(FirstPlateModel(models, QString()), size_t(1));
    QCOMPARE(FirstPlateModel(models, QStringLiteral("muller2019")), size_t(0));
    QCOMPARE(FirstPlateModel(models, QStringLiteral("Retire")), size_t(1));
    // The model a message names for a date the model shown does not reach.
    QCOMPARE(ModelReaching(models, 500.0, QStringLiteral("Muller2019")), &models[1]);
    QCOMPARE(ModelReaching(models, 300.0, QStringLiteral("Merdith2021")), &models[0]);
    QVERIFY(!ModelReaching(models, 1000.5, QStringLiteral("Merdith2021")));

    // The choice is a preference of the user, kept between runs.
    SavePlateModelChoice(QStringLiteral("Muller2019"));
    QCOMPARE(SavedPlateModelChoice(), QStringLiteral("Muller2019"));

    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("Plaques.ini")), "[Modele]\r\nNom=Sans contours\r\nRotations1=r.rot\r\n");
    try {
        ReadPlateModelList(dir.path() + u'/');
        QFAIL("no error");
    } catch (const PalaeoError& e) {
        QCOMPARE(e.message(), QStringLiteral("Plaques.ini : aucun modèle (section avec une clé « Contours »)."));
    }
}

namespace {

// Each geometry property under its own feature element: a polygon with a
// hole (both rings turning the same way, as files may have them), an outline,
// an unclassified polygon without plate, a centre line; then a feature with no
// geometry and one whose ring is too short, which give nothing. A value of the
// shapefile attributes looks like a plate id and is not one.
const QByteArray SampleGpml = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpml:FeatureCollection xmlns:gpml="http://www.gplates.org/gplates" xmlns:gml="http://www.opengis.net/gml">
 <gml:featureMember>
  <gpml:ClosedContinentalBoundary>
   <gpml:reconstructionPlateId><gpml:ConstantValue><gpml:value>701</gpml:value></gpml:ConstantValue></gpml:reconstructionPlateId>
   <gml:validTime><gml:TimePeriod>
    <gml:begin><gml:TimeInstant><gml:timePosition gml:frame="http://gplates.org/TRS/flat">http://gplates.org/times/distantPast</gml:timePosition></gml:TimeInstant></gml:begin>
    <gml:end><gml:TimeInstant><gml:timePosition gml:frame="http://gplates.org/TRS/flat">http://gplates.org/times/distantFuture</gml:timePosition></gml:TimeInstant></gml:end>
   </gml:TimePeriod></gml:validTime>
   <gpml:boundary><gpml:ConstantValue><gpml:value><gml:Polygon>
    <gml:exterior><gml:LinearRing><gml:posList gml:dimension="2">-30 20 -30 30 -20 30 -20 20 -30 20</gml:posList></gml:LinearRing></gml:exterior>
    <gml:interior><gml:LinearRing><gml:posList gml:dimension="2">
      -27 22 -27 28
      -23 28 -23 22 -27 22
    </gml:posList></gml:LinearRing></gml:interior>
   </gml:Polygon></gpml:value></gpml:ConstantValue></gpml:boundary>
   <gpml:shapefileAttributes><gpml:KeyValueDictionary><gpml:element><gpml:KeyValueDictionaryElement>
    <gpml:key>PLATEID2</gpml:key><gpml:value>999</gpml:value>
   </gpml:KeyValueDictionaryElement></gpml:element></gpml:KeyValueDictionary></gpml:shapefileAttributes>
  </gpml:ClosedContinentalBoundary>
 </gml:featureMember>
 <gml:featureMember>
  <gpml:Basin>
   <gml:validTime><gml:TimePeriod>
    <gml:begin><gml:TimeInstant><gml:timePosition>600</gml:timePosition></gml:TimeInstant></gml:begin>
    <gml:end><gml:TimeInstant><gml:timePosition>0</gml:timePosition></gml:TimeInstant></gml:end>
   </gml:TimePeriod></gml:validTime>
   <gpml:outlineOf><gpml:ConstantValue><gpml:value><gml:Polygon><gml:exterior><gml:LinearRing>
    <gml:posList gml:dimension="2">10 -50 10 -40 0 -45</gml:posList>
   </gml:LinearRing></gml:exterior></gml:Polygon></gpml:value></gpml:ConstantValue></gpml:outlineOf>
   <gpml:reconstructionPlateId><gpml:ConstantValue><gpml:value>201</gpml:value></gpml:ConstantValue></gpml:reconstructionPlateId>
  </gpml:Basin>
 </gml:featureMember>
 <gml:featureMember>
  <gpml:UnclassifiedFeature>
   <gml:validTime><gml:TimePeriod>
    <gml:begin><gml:TimeInstant><gml:timePosition>100.5</gml:timePosition></gml:TimeInstant></gml:begin>
    <gml:end><gml:TimeInstant><gml:timePosition>10</gml:timePosition></gml:TimeInstant></gml:end>
   </gml:TimePeriod></gml:validTime>
   <gpml:unclassifiedGeometry><gpml:ConstantValue><gpml:value><gml:Polygon><gml:exterior><gml:LinearRing>
    <gml:posList gml:dimension="2">60 100 60 110 70 105</gml:posList>
   </gml:LinearRing></gml:exterior></gml:Polygon></gpml:value></gpml:ConstantValue></gpml:unclassifiedGeometry>
  </gpml:UnclassifiedFeature>
 </gml:featureMember>
 <gml:featureMember>
  <gpml:IslandArc>
   <gpml:reconstructionPlateId><gpml:ConstantValue><gpml:value>801</gpml:value></gpml:ConstantValue></gpml:reconstructionPlateId>
   <gpml:centerLineOf><gpml:ConstantValue><gpml:value><gml:OrientableCurve><gml:baseCurve><gml:LineString>
    <gml:posList gml:dimension="2">-10 150 -12 152 -15 153</gml:posList>
   </gml:LineString></gml:baseCurve></gml:OrientableCurve></gpml:value></gpml:ConstantValue></gpml:centerLineOf>
  </gpml:IslandArc>
 </gml:featureMember>
 <gml:featureMember><gpml:Craton><gpml:reconstructionPlateId><gpml:ConstantValue><gpml:value>101</gpml:value></gpml:ConstantValue></gpml:reconstructionPlateId></gpml:Craton></gml:featureMember>
 <gml:featureMember><gpml:Craton><gpml:outlineOf><gpml:ConstantValue><gpml:value><gml:Polygon><gml:exterior><gml:LinearRing>
    <gml:posList gml:dimension="2">1 1 2 2 1 1</gml:posList>
 </gml:LinearRing></gml:exterior></gml:Polygon></gpml:value></gpml:ConstantValue></gpml:outlineOf></gpml:Craton></gml:featureMember>
</gpml:FeatureCollection>
)";

// The bytes as a gzip file.
QByteArray gzipped(const QByteArray& bytes)
{
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(bytes.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// Which way a ring turns round its middle, seen from outside the sphere.
double turn(const FeatureSet& set, const FeatureRing& ring)
{
    Vec3 normal, middle;
    for (int i = 0; i < ring.pointCount; ++i) {
        const Vec3& a = set.points[size_t(ring.firstPoint + i)];
        const Vec3& b = set.points[size_t(ring.firstPoint + (i + 1) % ring.pointCount)];
        normal = {normal.x + a.y * b.z - a.z * b.y, normal.y + a.z * b.x - a.x * b.z, normal.z + a.x * b.y - a.y * b.x};
        middle = {middle.x + a.x, middle.y + a.y, middle.z + a.z};
    }
    return Dot(normal, middle);
}

} // namespace

void TstPalaeo::gpmlFeaturesWhateverTheirProperties()
{
    QTemporaryDir dir;
    // The same features from the text and from its compressed form, whatever
    // the name says.
    writeFile(dir.filePath(QStringLiteral("essai.gpml")), SampleGpml);
    writeFile(dir.filePath(QStringLiteral("essai.gpmlz")), gzipped(SampleGpml));
    writeFile(dir.filePath(QStringLiteral("compresse.gpml")), gzipped(SampleGpml) + gzipped("<!-- suite -->"));
    for (const char* name : {"essai.gpml", "essai.gpmlz", "compresse.gpml"}) {
        const FeatureSet set = ReadGpmlFeatures(dir.filePath(QLatin1String(name)));
        QCOMPARE(set.features.size(), size_t(4));
        const PlateFeature& hole = set.features[0];
        QCOMPARE(hole.plate, 701);
        QVERIFY(hole.presentAt(1e9) && hole.presentAt(0.0) && hole.presentAt(-50.0)); // no bounds
        QCOMPARE(hole.ringCount, 2);
        // Latitude first: south of the equator, east of Greenwich.
        const Vec3& first = set.points[size_t(set.rings[0].firstPoint)];
        QVERIFY(std::abs(LatitudeOf(first) + 30.0) < 1e-9 && std::abs(LongitudeOf(first) - 20.0) < 1e-9);
        QCOMPARE(set.rings[0].pointCount, 4); // the closing point is not kept
        QVERIFY(set.rings[0].closed && set.rings[1].closed);
        // The hole turns against its exterior, so a winding fill leaves it empty.
        QVERIFY(turn(set, set.rings[0]) * turn(set, set.rings[1]) < 0.0);
        ProjectedShape shape;
        for (int r = 0; r < 2; ++r)
            ProjectOnMap(set.points.data() + set.rings[size_t(r)].firstPoint, set.rings[size_t(r)].pointCount, true, shape);
        QVERIFY(filled(shape, Mollweide(-29.0, 21.0)));
        QVERIFY(!filled(shape, Mollweide(-25.0, 25.0)));

        QCOMPARE(set.features[1].plate, 201);
        QCOMPARE(set.features[1].fromAge, 600.0);
        QCOMPARE(set.features[1].toAge, 0.0);
        QCOMPARE(set.features[2].plate, 0); // no plate id: the reference
        QCOMPARE(set.features[2].fromAge, 100.5);
        QCOMPARE(set.features[2].toAge, 10.0);
        const FeatureRing& line = set.rings[size_t(set.features[3].firstRing)];
        QCOMPARE(set.features[3].plate, 801);
        QVERIFY(!line.closed);
        QCOMPARE(line.pointCount, 3);
    }
}

void TstPalaeo::gpmlErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString start = QStringLiteral("Fichier de contours essai.gpml, ligne ");
    const QByteArray head = "<?xml version=\"1.0\"?>\n<gpml:FeatureCollection xmlns:gpml=\"g\" xmlns:gml=\"m\">\n";
    const auto feature = [&](const QByteArray& plate, const QByteArray& begin, const QByteArray& points) -> QByteArray {
        return head + "<gml:featureMember><gpml:Basin>\n"
            "<gpml:reconstructionPlateId><gpml:ConstantValue><gpml:value>" + plate + "</gpml:value></gpml:ConstantValue></gpml:reconstructionPlateId>\n"
            "<gml:validTime><gml:TimePeriod><gml:begin><gml:TimeInstant><gml:timePosition>" + begin + "</gml:timePosition></gml:TimeInstant></gml:begin></gml:TimePeriod></gml:validTime>\n"
            "<gpml:outlineOf><gml:Polygon><gml:exterior><gml:LinearRing><gml:posList>" + points + "</gml:posList>\n"
            "</gml:LinearRing></gml:exterior></gml:Polygon></gpml:outlineOf></gpml:Basin></gml:featureMember></gpml:FeatureCollection>\n";
    };
    const QByteArray good = feature("701", "600", "0 0 0 10 10 10");
    QTest::newRow("empty") << QByteArray() << start + QStringLiteral("1 : fichier vide.");
    QTest::newRow("not XML") << QByteArray("701 0.0 90.0 0.0 0.0 000\n") << start + QStringLiteral("1 : le texte n'est pas du XML bien formé.");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << start + QStringLiteral("1 : le texte n'est pas du XML bien formé.");
    QTest::newRow("not GPML") << QByteArray("<?xml version=\"1.0\"?>\n<svg/>\n") << start + QStringLiteral("2 : ce n'est pas un fichier GPML (élément racine « svg »).");
    QTest::newRow("cut short") << good.left(good.indexOf("<gml:validTime")) << start + QStringLiteral("5 : fichier tronqué.");
    QTest::newRow("plate") << feature("AFR", "600", "0 0 0 10 10 10") << start + QStringLiteral("4 : numéro de plaque « AFR » invalide.");
    QTest::newRow("age") << feature("701", "bientôt", "0 0 0 10 10 10") << start + QStringLiteral("5 : âge « bientôt » invalide.");
    QTest::newRow("coordinate") << feature("701", "600", "0 0 0 1O 10 10") << start + QStringLiteral("6 : coordonnée « 1O » illisible.");
    QTest::newRow("odd") << feature("701", "600", "0 0 0 10 10") << start + QStringLiteral("6 : 5 coordonnées, pas un nombre entier de points.");
    QTest::newRow("off the globe") << feature("701", "600", "0 0 95 10 10 10") << start + QStringLiteral("6 : point hors du globe (latitude 95, longitude 10).");
    QTest::newRow("gzip cut short") << gzipped(good).left(40) << start + QStringLiteral("1 : fichier compressé tronqué.");
    QByteArray damaged = gzipped(good);
    damaged[20] = char(damaged[20] ^ 0x55);
    QTest::newRow("gzip damaged") << damaged << QString();
}

void TstPalaeo::gpmlErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("essai.gpml"));
    writeFile(path, bytes);
    try {
        ReadGpmlFeatures(path);
        QFAIL("no error");
    } catch (const PalaeoError& e) {
        if (message.isEmpty()) // where the damage shows depends on the bytes
            QVERIFY2(e.message().startsWith(QStringLiteral("Fichier de contours essai.gpml, ligne ")), qPrintable(e.message()));
        else
            QCOMPARE(e.message(), message);
    }
}

void TstPalaeo::truncatedGpmlzGivesErrorsNotCrashes()
{
    QTemporaryDir dir;
    QRandomGenerator rng(29);
    const QByteArray whole = readFile(DeepCoastlines);
    QVERIFY(!whole.isEmpty());
    const QString path = dir.filePath(QStringLiteral("cut.gpmlz"));
    for (int i = 0; i < 6; ++i) {
        writeFile(path, whole.left(qsizetype(rng.bounded(int(whole.size())))));
        try {
            ReadGpmlFeatures(path);
            QFAIL("a cut compressed file reads");
        } catch (const PalaeoError& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Fichier de contours cut.gpmlz, ligne ")), qPrintable(e.message()));
        }
    }
}

void TstPalaeo::sharedEdgesAreLeftOutOfTheOutlines()
{
    // A square cut along its diagonal into two triangles, which go round
    // the other way from each other along the cut, each with its own
    // rounding of the cut's ends (a millionth of a degree, as files hold
    // them), and a third piece apart.
    FeatureSet set;
    const auto ring = [&](std::initializer_list<std::pair<double, double>> points) {
        set.features.push_back({1, 600.0, -999.0, int(set.rings.size()), 1});
        set.rings.push_back({int(set.points.size()), int(points.size())});
        for (auto [lat, lon] : points)
            set.points.push_back(UnitVector(lat, lon));
    };
    ring({{0, 0}, {0, 10}, {10, 10}});
    ring({{0.000001, 0}, {10, 9.999999}, {10, 0}});
    ring({{30, 30}, {30, 40}, {40, 40}, {40, 30}});
    // A piece cut along two meridians that meet at the pole.
    ring({{-80, 180}, {-90, 0}, {-80, 0}, {-80, 90}});
    FindSharedEdges(set);
    const auto edgesDrawn = [&](const FeatureRing& r) {
        int edges = 0;
        for (int s = r.firstStretch; s < r.firstStretch + std::max(r.stretchCount, 0); ++s)
            edges += set.stretches[size_t(s)].count - 1;
        return edges;
    };
    QCOMPARE(edgesDrawn(set.rings[0]) + edgesDrawn(set.rings[1]), 4); // the square's sides, not the cut
    QCOMPARE(set.rings[0].stretchCount, 1);
    // Triangle 1 is drawn from (0, 0) by (0, 10) to (10, 10), where the cut
    // begins.
    QCOMPARE(set.stretches[0].first, 0);
    QCOMPARE(set.stretches[0].count, 3);
    QVERIFY(set.rings[2].wholeOutline());
    QCOMPARE(edgesDrawn(set.rings[3]), 2); // not the meridians to the pole

    // As a model is read: points along the long edges first, every drawn
    // edge a degree long at most; the cut is still found, in pieces.
    AddPointsAlongLongEdges(set);
    for (const FeatureRing& r : set.rings)
        for (int i = 0; i < r.pointCount; ++i)
            QVERIFY(AngleBetween(set.points[size_t(r.firstPoint + i)],
                                 set.points[size_t(r.firstPoint + (i + 1) % r.pointCount)]) <= 1.0 + 1e-9);
    FindSharedEdges(set);
    QCOMPARE(set.rings[0].stretchCount, 1);
    QCOMPARE(set.rings[1].stretchCount, 1);
    QCOMPARE(edgesDrawn(set.rings[0]) + edgesDrawn(set.rings[1]), 40); // the square's sides, ten each

    // The bundled coastlines are cut by plate: many rings share edges.
    for (const PlateModel* model : {&m_model, &m_deep}) {
        int cut = 0;
        for (const FeatureRing& r : model->features.rings)
            cut += !r.wholeOutline();
        qInfo("%s: %d of %zu rings share edges with another piece", qPrintable(model->name), cut,
              model->features.rings.size());
        QVERIFY(cut > 50);
    }
}

namespace {

// The outlines of today's continents carried back to an age, each continent
// the features whose middle lies today in a box of latitudes and longitudes.
struct Continent {
    const char* name;
    double lat0, lat1, lon0, lon1;
};

std::vector<std::vector<Vec3>> continentsAt(const PlateModel& model, double age, const std::vector<Continent>& continents)
{
    PlateReconstructor reconstructor(model.rotations, model.features);
    const Reconstruction r = reconstructor.reconstruct(age);
    std::vector<std::vector<Vec3>> points(continents.size());
    for (size_t k = 0; k < r.rings.size();) {
        const int feature = r.rings[k].feature;
        const PlateFeature& f = model.features.features[size_t(feature)];
        Vec3 middle;
        for (int ring = f.firstRing; ring < f.firstRing + f.ringCount; ++ring)
            for (int i = 0; i < model.features.rings[size_t(ring)].pointCount; ++i) {
                const Vec3& p = model.features.points[size_t(model.features.rings[size_t(ring)].firstPoint + i)];
                middle = {middle.x + p.x, middle.y + p.y, middle.z + p.z};
            }
        const double lat = LatitudeOf(middle), lon = LongitudeOf(middle);
        size_t c = 0;
        while (c < continents.size() && !(lat >= continents[c].lat0 && lat <= continents[c].lat1
                                          && lon >= continents[c].lon0 && lon <= continents[c].lon1))
            ++c;
        for (; k < r.rings.size() && r.rings[k].feature == feature; ++k)
            if (c < continents.size())
                for (int i = 0; i < r.rings[k].pointCount; i += 3)
                    points[c].push_back(r.points[size_t(r.rings[k].firstPoint + i)]);
    }
    return points;
}

// Whether the continents make one land at the age: linked when their
// outlines come within `km` of each other, and every one linked to the rest.
bool assembled(const PlateModel& model, double age, const std::vector<Continent>& continents, double km)
{
    const std::vector<std::vector<Vec3>> points = continentsAt(model, age, continents);
    std::vector<size_t> group(continents.size());
    for (size_t i = 0; i < group.size(); ++i)
        group[i] = i;
    const auto root = [&](size_t i) {
        while (group[i] != i)
            i = group[i];
        return i;
    };
    const double closest = std::cos(km / 6371.0);
    for (size_t a = 0; a < continents.size(); ++a) {
        for (size_t b = a + 1; b < continents.size(); ++b) {
            double best = -1.0;
            for (const Vec3& p : points[a])
                for (const Vec3& q : points[b])
                    best = std::max(best, Dot(p, q));
            if (best >= closest) {
                qInfo("  %.0f Ma: %s and %s %.0f km apart", age, continents[a].name, continents[b].name,
                      std::acos(std::min(best, 1.0)) * 6371.0);
                group[root(a)] = root(b);
            }
        }
    }
    for (size_t i = 0; i < continents.size(); ++i)
        if (points[i].empty() || root(i) != root(0))
            return false;
    return true;
}

} // namespace

void TstPalaeo::gondwanaAndRodiniaAreAssembled()
{
    // Gondwana: South America, Africa, India, Antarctica and Australia,
    // whose outlines lie thousands of kilometres apart today.
    const std::vector<Continent> gondwana = {
        {"South America", -56, 13, -82, -34}, {"Africa", -35, 37, -18, 42}, {"India", 6, 30, 68, 90},
        {"Antarctica", -90, -62, -180, 180}, {"Australia", -40, -10, 112, 155}};
    QVERIFY(!assembled(m_deep, 0.0, gondwana, 800.0));
    QVERIFY(assembled(m_deep, 500.0, gondwana, 400.0));
    // Rodinia: the cratons round Laurentia, from Baltica and Amazonia to
    // Australia and East Antarctica, India, China and Siberia.
    const std::vector<Continent> rodinia = {
        {"Laurentia", 25, 72, -130, -55}, {"Baltica", 45, 72, 10, 60}, {"Amazonia", -20, 10, -75, -40},
        {"West Africa", 5, 30, -18, 0}, {"Congo", -12, 8, 10, 32}, {"Kalahari", -35, -15, 15, 32},
        {"Australia", -40, -10, 112, 155}, {"Antarctica", -90, -62, -180, 180}, {"India", 6, 30, 68, 90},
        {"North China", 34, 42, 105, 125}, {"South China", 20, 32, 100, 122}, {"Siberia", 50, 75, 90, 140}};
    QVERIFY(!assembled(m_deep, 0.0, rodinia, 800.0));
    QVERIFY(assembled(m_deep, 900.0, rodinia, 400.0));
}

void TstPalaeo::presentDayIsWhereTheOutlinesAre()
{
    // Today's map is the outlines as read, every one of them: also those of
    // Sakhalin (plate 624), whose rotations start at 250 Ma. From the first
    // thousand years back its six pieces have no rotation: left out, counted.
    PlateReconstructor reconstructor(m_model.rotations, m_model.features);
    const Reconstruction today = reconstructor.reconstruct(0.0);
    QCOMPARE(today.featuresWithoutRotation, 0);
    QVERIFY(today.platesWithoutRotation.empty());
    const auto presentToday = std::count_if(m_model.features.features.begin(), m_model.features.features.end(),
                                            [](const PlateFeature& f) { return f.presentAt(0.0); });
    QCOMPARE(today.featuresShown, int(presentToday));
    const Reconstruction justBefore = reconstructor.reconstruct(0.001);
    QCOMPARE(justBefore.featuresWithoutRotation, 6);
    QCOMPARE(justBefore.platesWithoutRotation, std::vector<int>{624});
    double worst = 0.0;
    size_t compared = 0;
    for (const Reconstruction::Ring& ring : today.rings) {
        const FeatureRing& source = m_model.features.rings[size_t(ring.sourceRing)];
        for (int i = 0; i < ring.pointCount; ++i, ++compared)
            worst = std::max(worst, AngleBetween(today.points[size_t(ring.firstPoint + i)],
                                                 m_model.features.points[size_t(source.firstPoint + i)]));
    }
    QVERIFY2(worst < 1e-9, qPrintable(QString::number(worst)));
    QCOMPARE(compared, today.points.size());
    QVERIFY(compared > 60000);

    // At any age, every point is today's point turned by its plate's total
    // rotation, each ring beside the ring it comes from.
    const Reconstruction past = reconstructor.reconstruct(150.0);
    QVERIFY(past.featuresShown > 1000);
    worst = 0.0;
    for (const Reconstruction::Ring& ring : past.rings) {
        const PlateFeature& f = m_model.features.features[size_t(ring.feature)];
        const FeatureRing& source = m_model.features.rings[size_t(ring.sourceRing)];
        QVERIFY(ring.sourceRing >= f.firstRing && ring.sourceRing < f.firstRing + f.ringCount);
        QCOMPARE(ring.pointCount, source.pointCount);
        const Quaternion q = *m_model.rotations.totalRotation(f.plate, 150.0);
        for (int i = 0; i < ring.pointCount; ++i)
            worst = std::max(worst, AngleBetween(past.points[size_t(ring.firstPoint + i)],
                                                 q.rotate(m_model.features.points[size_t(source.firstPoint + i)])));
    }
    QVERIFY2(worst < 1e-9, qPrintable(QString::number(worst)));
}

void TstPalaeo::crossoverTakesTheYoungerSequenceAtItsAge()
{
    // Plate 5 moves with plate 1 up to 10 Ma, then with plate 2; the two
    // lines at 10 Ma disagree on purpose. Plates 1 and 2 do not move.
    const RotationModel model = modelFromText(
        "1 0.0 90 0 0 0 !\n1 100.0 90 0 0 0 !\n"
        "2 0.0 90 0 0 0 !\n2 100.0 90 0 0 0 !\n"
        "5 0.0 90 0 0 1 ! with 1\n5 10.0 90 0 10 1 !\n"
        "5 10.0 90 0 40 2 ! crossover to 2\n5 20.0 90 0 60 2 !\n");
    const auto lonAt = [&](double age) { return LongitudeOf(reconstructed(model, 5, 0, 0, age)); };
    QCOMPARE(model.relativeRotation(5, 10.0)->fixedPlate, 1);
    QVERIFY(std::abs(lonAt(10.0) - 10.0) < 1e-9);
    QCOMPARE(model.relativeRotation(5, 10.5)->fixedPlate, 2);
    QVERIFY(std::abs(lonAt(15.0) - 50.0) < 1e-9);
    QVERIFY(!model.relativeRotation(5, 20.5));

    // In the bundled model South China moves with Mongolia up to 200 Ma and
    // with Africa from then on; the two chains agree at 200 Ma to the
    // rounding of the published poles.
    const RotationModel& r = m_model.rotations;
    const auto viaMongolia = r.relativeRotation(602, 200.0);
    QCOMPARE(viaMongolia->fixedPlate, 410);
    QCOMPARE(r.relativeRotation(602, 200.001)->fixedPlate, 701);
    const Vec3 p = UnitVector(25, 110);
    const Vec3 a = (*r.totalRotation(410, 200.0) * viaMongolia->rotation).rotate(p);
    const Quaternion older = Quaternion::fromPole(36.839, -14.8159, 60.0341); // the line "602 200.0 ... 701"
    const Vec3 b = (*r.totalRotation(701, 200.0) * older).rotate(p);
    QVERIFY2(AngleBetween(a, b) < 0.05, qPrintable(QString::number(AngleBetween(a, b))));
}

void TstPalaeo::interpolationFollowsTheShorterPath()
{
    // Turns about the north pole: 0 at 0 Ma, 30 at 10 Ma, then 340 (that is,
    // -20) at 20 Ma: half-way from 30 to -20 is 5, not 185.
    const RotationModel model = modelFromText(
        "7 0 90 0 0 0\n7 10 90 0 30 0\n7 20 90 0 340 0\n"
        "8 0 90 0 0 0\n8 10 0 0 90 0 ! a quarter turn about (0, 0)\n");
    const auto lonAt = [&](int plate, double age) { return LongitudeOf(reconstructed(model, plate, 0, 90, age)); };
    QVERIFY(std::abs(lonAt(7, 5.0) - 105.0) < 1e-9);
    QVERIFY(std::abs(lonAt(7, 10.0) - 120.0) < 1e-9);
    QVERIFY(std::abs(lonAt(7, 15.0) - 95.0) < 1e-9);
    QVERIFY(std::abs(lonAt(7, 20.0) - 70.0) < 1e-9);
    // Along the great circle of the rotations: (0, 90) turns about (0, 0),
    // 9 degrees by 1 Ma, up towards the north pole.
    const Vec3 p = reconstructed(model, 8, 0, 90, 1.0);
    QVERIFY(std::abs(LatitudeOf(p) - 9.0) < 1e-9);
    QVERIFY(std::abs(LongitudeOf(p) - 90.0) < 1e-9);
    QVERIFY(!model.totalRotation(7, -1.0));
}

void TstPalaeo::featuresOutsideTheirAgesOrWithoutRotation()
{
    // Plate 3 stands still; plate 4 is carried by plate 3 up to 50 Ma only;
    // plate 6 is on no line; plates 11 and 12 are fixed to each other.
    const RotationModel model = modelFromText(
        "3 0 90 0 0 0\n3 500 90 0 0 0\n4 0 90 0 0 3\n4 50 90 0 10 3\n"
        "11 0 90 0 0 12\n11 500 90 0 0 12\n12 0 90 0 0 11\n12 500 90 0 0 11\n");
    const FeatureSet set = squares({
        {3, 100.0, -999.0, 0, 0},  // from 100 Ma, still there
        {3, 600.0, 50.0, 10, 10},  // 600 to 50 Ma
        {4, 600.0, -999.0, 20, 20},
        {6, 600.0, -999.0, 30, 30},
        {11, 600.0, -999.0, 40, 40},
        {0, 600.0, -999.0, 50, 50}, // on the reference itself
    });
    PlateReconstructor reconstructor(model, set);
    Reconstruction out;
    const auto shown = [&](double age) {
        reconstructor.reconstruct(age, out);
        std::vector<int> features;
        for (const auto& ring : out.rings)
            features.push_back(ring.feature);
        return features;
    };
    QCOMPARE(shown(0.0), (std::vector<int>{0, 2, 3, 4, 5})); // today, every outline where it lies
    QCOMPARE(out.featuresWithoutRotation, 0);
    QCOMPARE(shown(1.0), (std::vector<int>{0, 2, 5}));
    QCOMPARE(out.featuresWithoutRotation, 2);
    QCOMPARE(out.platesWithoutRotation, (std::vector<int>{6, 11}));
    QCOMPARE(shown(50.0), (std::vector<int>{0, 1, 2, 5}));
    QCOMPARE(shown(100.0), (std::vector<int>{0, 1, 5}));
    QCOMPARE(out.featuresWithoutRotation, 3);
    QCOMPARE(out.platesWithoutRotation, (std::vector<int>{4, 6, 11}));
    QCOMPARE(shown(100.001), (std::vector<int>{1, 5}));
    QCOMPARE(out.featuresShown, 2);
    QCOMPARE(out.points.size(), size_t(8));
    // Plate 4 at 25 Ma: half of its 10 degrees.
    reconstructor.reconstruct(25.0, out);
    QCOMPARE(out.rings[1].feature, 2);
    QVERIFY(std::abs(LongitudeOf(out.points[size_t(out.rings[1].firstPoint)]) - 24.0) < 1e-9);
}

void TstPalaeo::africaAndSouthAmericaCloseUp()
{
    // The Atlantic coast of South America (plate 201, today between the
    // equator and 35 S and east of 50 W) against the coasts of Africa (plates
    // 701 and 712 to 715, today west of 20 E): for each South American point,
    // the great-circle distance to the nearest African point. Today the ocean
    // lies between them; at 200 Ma, in Pangaea, the coasts fit to within the
    // width of the margins stretched before the opening.
    PlateReconstructor reconstructor(m_model.rotations, m_model.features);
    const auto nearestKm = [&](double age) {
        const Reconstruction r = reconstructor.reconstruct(age);
        std::vector<Vec3> america, africa;
        for (const auto& ring : r.rings) {
            const int plate = m_model.features.features[size_t(ring.feature)].plate;
            const FeatureRing& source = m_model.features.rings[size_t(ring.sourceRing)];
            for (int i = 0; i < ring.pointCount; ++i) {
                const Vec3& today = m_model.features.points[size_t(source.firstPoint + i)];
                const Vec3& then = r.points[size_t(ring.firstPoint + i)];
                if (plate == 201 && LatitudeOf(today) >= -35 && LatitudeOf(today) <= 0 && LongitudeOf(today) > -50)
                    america.push_back(then);
                else if ((plate == 701 || (plate >= 712 && plate <= 715)) && LongitudeOf(today) < 20)
                    africa.push_back(then);
            }
        }
        std::vector<double> km;
        for (const Vec3& p : america) {
            double nearest = 180.0;
            for (const Vec3& q : africa)
                nearest = std::min(nearest, AngleBetween(p, q));
            km.push_back(nearest * M_PI / 180.0 * 6371.0);
        }
        std::sort(km.begin(), km.end());
        return km;
    };
    const std::vector<double> today = nearestKm(0.0), pangaea = nearestKm(200.0);
    QVERIFY(today.size() > 600);
    QVERIFY(pangaea.size() > 600);
    const auto median = [](const std::vector<double>& v) { return v[v.size() / 2]; };
    qInfo("South Atlantic coasts, nearest African point: median %.0f km today, %.0f km at 200 Ma (farthest %.0f km)",
          median(today), median(pangaea), pangaea.back());
    QVERIFY(median(today) > 2500.0);
    QVERIFY(median(pangaea) < 150.0);
    QVERIFY(pangaea.back() < 400.0);
}

void TstPalaeo::badRotationLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray good = "701 0.0 90.0 0.0 0.0 000 !Africa\r\n";
    QTest::newRow("too few numbers") << good + "701 10.0 45.0 -30.0\r\n"
                                     << "Fichier de rotations essai.rot, ligne 2 : ligne incomplète, 4 nombres avant « ! » au lieu de 6.";
    QTest::newRow("too many numbers") << good + good + "701 10.0 45.0 -30.0 2.5 000 7 !\r\n"
                                      << "Fichier de rotations essai.rot, ligne 3 : 7 nombres avant « ! » au lieu de 6.";
    QTest::newRow("comma decimal") << QByteArray("\r\n701 10,5 45.0 -30.0 2.5 000\r\n")
                                   << "Fichier de rotations essai.rot, ligne 2 : l'âge « 10,5 » n'est pas un nombre.";
    QTest::newRow("not finite") << QByteArray("701 10 45.0 -30.0 inf 000")
                                << "Fichier de rotations essai.rot, ligne 1 : l'angle « inf » n'est pas un nombre.";
    QTest::newRow("latitude") << QByteArray("701 10 95.0 -30.0 1 000")
                              << "Fichier de rotations essai.rot, ligne 1 : latitude du pôle « 95.0 » hors de -90 à 90.";
    QTest::newRow("plate") << QByteArray("701 10 45.0 -30.0 1 -3")
                           << "Fichier de rotations essai.rot, ligne 1 : numéro de plaque fixe « -3 » invalide.";
    QTest::newRow("moving plate") << QByteArray("AFR 10 45.0 -30.0 1 0")
                                  << "Fichier de rotations essai.rot, ligne 1 : numéro de plaque mobile « AFR » invalide.";
}

void TstPalaeo::badRotationLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    RotationModel model;
    try {
        ReadRotationText(text, QStringLiteral("essai.rot"), model);
        QFAIL("no error");
    } catch (const PalaeoError& e) {
        QCOMPARE(e.message(), message);
    }

    // Comments, blank lines, a byte order mark and the comment plate 999
    // (whatever follows it) are no errors.
    RotationModel fine;
    ReadRotationText("\xEF\xBB\xBF" "701 0.0 90.0 0.0 0.0 000 ! 1 2 3 4\n\n  \t\r\n999 x y\n", QStringLiteral("essai.rot"), fine);
    QCOMPARE(fine.plateCount(), 1);
}

void TstPalaeo::truncatedFilesGiveErrorsNotCrashes()
{
    // Each file of the model cut at random places: reading either succeeds
    // (a cut between lines) or raises an error that names the file, and for
    // the rotations the line.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QRandomGenerator rng(17);
    const QByteArray rotations = readFile(PlatesFolder + YoungRotations);
    QVERIFY(!rotations.isEmpty());
    for (int i = 0; i < 40; ++i) {
        const qsizetype cut = qsizetype(rng.bounded(int(rotations.size())));
        writeFile(dir.filePath(YoungRotations), rotations.left(cut));
        RotationModel model;
        try {
            ReadRotationFile(dir.filePath(YoungRotations), model);
        } catch (const PalaeoError& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Fichier de rotations %1, ligne ").arg(YoungRotations)), qPrintable(e.message()));
        }
    }

    const QString shp = dir.filePath(Coastlines + QStringLiteral(".shp"));
    for (const char* extension : {".shp", ".shx", ".dbf"})
        QVERIFY(QFile::copy(PlatesFolder + Coastlines + QLatin1String(extension), dir.filePath(Coastlines + QLatin1String(extension))));
    for (const char* extension : {".shp", ".shx", ".dbf"}) {
        const QString path = dir.filePath(Coastlines + QLatin1String(extension));
        const QByteArray whole = readFile(path);
        for (int i = 0; i < 12; ++i) {
            writeFile(path, whole.left(qsizetype(rng.bounded(int(whole.size())))));
            try {
                ReadPlateFeatures(shp);
            } catch (const PalaeoError& e) {
                QVERIFY2(e.message().startsWith(QStringLiteral("Fichier de contours %1.shp").arg(Coastlines)), qPrintable(e.message()));
            }
        }
        writeFile(path, whole);
    }
    QCOMPARE(ReadPlateFeatures(shp).rings.size(), size_t(2503));
}

void TstPalaeo::shapefileErrorsNameTheFile()
{
    QTemporaryDir dir;
    const auto expectError = [](const QString& path, const QString& message) {
        try {
            ReadPlateFeatures(path);
            QFAIL("no error");
        } catch (const PalaeoError& e) {
            QCOMPARE(e.message(), message);
        }
    };
    expectError(dir.filePath(QStringLiteral("absent.shp")), QStringLiteral("Fichier de contours absent.shp : fichier introuvable."));

    // A polygon file whose attribute table lacks FROMAGE, then one with a
    // plate number that is not one and a point off the globe.
    const auto make = [&](const char* name, bool withAge, const char* plate, double lat) {
        const QByteArray path = QFile::encodeName(dir.filePath(QLatin1String(name)));
        SHPHandle shp = SHPCreate(path.constData(), SHPT_POLYGON);
        DBFHandle dbf = DBFCreate(path.constData());
        const int plateField = DBFAddField(dbf, "PLATEID1", FTString, 10, 0);
        const int toField = DBFAddField(dbf, "TOAGE", FTDouble, 24, 15);
        const int fromField = withAge ? DBFAddField(dbf, "FROMAGE", FTDouble, 24, 15) : -1;
        for (int r = 0; r < 2; ++r) {
            double x[] = {0, 10, 10, 0}, y[] = {0, 0, r ? lat : 10, 0};
            SHPObject* o = SHPCreateSimpleObject(SHPT_POLYGON, 4, x, y, nullptr);
            SHPWriteObject(shp, -1, o);
            SHPDestroyObject(o);
            DBFWriteStringAttribute(dbf, r, plateField, r ? plate : "701");
            DBFWriteDoubleAttribute(dbf, r, toField, -999.0);
            if (withAge)
                DBFWriteDoubleAttribute(dbf, r, fromField, 600.0);
        }
        SHPClose(shp);
        DBFClose(dbf);
        return dir.filePath(QLatin1String(name) + QStringLiteral(".shp"));
    };
    expectError(make("sansage", false, "701", 10), QStringLiteral("Fichier de contours sansage.shp : la table des attributs n'a pas de champ FROMAGE."));
    expectError(make("plaque", true, "AFR", 10), QStringLiteral("Fichier de contours plaque.shp, enregistrement 2 : numéro de plaque PLATEID1 « AFR » invalide."));
    expectError(make("horsglobe", true, "701", 91), QStringLiteral("Fichier de contours horsglobe.shp, enregistrement 2 : point hors du globe (longitude 10, latitude 91)."));
    const FeatureSet good = ReadPlateFeatures(make("bon", true, "701.0", 20));
    QCOMPARE(good.features.size(), size_t(2));
    QCOMPARE(good.features[1].plate, 701);
    QCOMPARE(good.rings[1].pointCount, 3); // the closing point is not kept
}

void TstPalaeo::modelFileNamesTheFilesToRead()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const auto expectError = [&](const QString& message) {
        try {
            LoadPlateModel(folder);
            QFAIL("no error");
        } catch (const PalaeoError& e) {
            QCOMPARE(e.message(), message);
        }
    };
    expectError(QStringLiteral("Fichier Plaques.ini introuvable dans le dossier du programme."));
    writeFile(folder + QStringLiteral("Plaques.ini"), "[Modele]\r\nContours=c.shp\r\n");
    expectError(QStringLiteral("Plaques.ini : aucun fichier de rotations (clé « Rotations ») dans [Modele]."));
    writeFile(folder + QStringLiteral("Plaques.ini"), "[Modele]\r\nRotations=r.rot\r\nContours=c.shp\r\n");
    expectError(QStringLiteral("Fichier de rotations r.rot introuvable ou illisible."));

    // A model of its own, in a sub-folder named the Windows way, without
    // AgeMax: the oldest age relative to plate 0 stands for it.
    QVERIFY(QDir(folder).mkdir(QStringLiteral("M")));
    writeFile(folder + QStringLiteral("M/r1.rot"), "5 0 90 0 0 0\n5 250 10 10 10 0\n");
    writeFile(folder + QStringLiteral("M/r2.rot"), "6 0 90 0 0 5\n6 300 10 10 10 5\n5 250 10 10 10 0\n5 300 10 10 20 0\n");
    for (const char* ext : {".shp", ".shx", ".dbf"})
        QVERIFY(QFile::copy(PlatesFolder + Coastlines + QLatin1String(ext), folder + QStringLiteral("M/c") + QLatin1String(ext)));
    writeFile(folder + QStringLiteral("Plaques.ini"), "[Modele]\r\nNom=Essai\r\nRotations2=M\\r2.rot\r\nContours=M\\c.shp\r\nrotations1=M\\r1.rot\r\n");
    const PlateModel model = LoadPlateModel(folder);
    QCOMPARE(model.name, QStringLiteral("Essai"));
    QCOMPARE(model.rotationFiles, (QStringList{folder + QStringLiteral("M/r2.rot"), folder + QStringLiteral("M/r1.rot")}));
    QCOMPARE(model.oldestAge, 300.0);
    QVERIFY(model.rotations.totalRotation(6, 275.0));
    QCOMPARE(model.features.rings.size(), size_t(2503));
}

void TstPalaeo::globeViewAxesAndDrag()
{
    const GlobeView view(30.0, 60.0);
    const Vec3 centre = view.toView(UnitVector(30, 60));
    QVERIFY(std::abs(centre.x) < 1e-12 && std::abs(centre.y) < 1e-12 && std::abs(centre.z - 1) < 1e-12);
    QVERIFY(view.toView(UnitVector(30, 61)).x > 0); // east to the right
    QVERIFY(view.toView(UnitVector(31, 60)).y > 0); // north up
    QVERIFY(view.toView(UnitVector(-30, 240)).z < -0.999); // the far side
    const std::optional<Vec3> under = view.pointAt(0.3, -0.4);
    QVERIFY(under && std::abs(view.toView(*under).x - 0.3) < 1e-12 && std::abs(view.toView(*under).y + 0.4) < 1e-12);
    QVERIFY(!view.pointAt(0.8, 0.7));

    const GlobeView turned = view.draggedBy(M_PI / 6, 0.0); // a drag to the right brings the west in
    QCOMPARE(turned.centreLon(), 30.0);
    QCOMPARE(view.draggedBy(0.0, -M_PI).centreLat(), 90.0);
    QCOMPARE(GlobeView(0, 170).draggedBy(-M_PI / 9, 0).centreLon(), -170.0);
}

void TstPalaeo::globeFillsWhatIsSeen_data()
{
    QTest::addColumn<double>("viewLat");
    QTest::addColumn<double>("viewLon");
    QTest::addColumn<double>("capLat");
    QTest::addColumn<double>("capLon");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("areas");
    QTest::newRow("in sight") << 0.0 << 0.0 << 10.0 << 10.0 << 20.0 << 1;
    QTest::newRow("across the rim") << 0.0 << 0.0 << 0.0 << 80.0 << 30.0 << 1;
    QTest::newRow("round the far point") << 0.0 << 0.0 << 0.0 << 150.0 << 80.0 << 1;
    QTest::newRow("wholly behind") << 0.0 << 0.0 << 0.0 << 180.0 << 40.0 << 0;
    QTest::newRow("tilted view") << 45.0 << 30.0 << -30.0 << 120.0 << 50.0 << 1;
    QTest::newRow("Antarctica from the north") << 60.0 << 0.0 << -90.0 << 0.0 << 25.0 << 0;
}

void TstPalaeo::globeFillsWhatIsSeen()
{
    QFETCH(double, viewLat);
    QFETCH(double, viewLon);
    QFETCH(double, capLat);
    QFETCH(double, capLon);
    QFETCH(double, radius);
    QFETCH(int, areas);
    const GlobeView view(viewLat, viewLon);
    const Vec3 capCentre = UnitVector(capLat, capLon);
    for (bool reversed : {false, true}) {
        std::vector<Vec3> ring = circle(capLat, capLon, radius);
        if (reversed)
            std::reverse(ring.begin(), ring.end());
        ProjectedShape shape;
        ProjectOnGlobe(view, ring.data(), int(ring.size()), true, shape);
        QCOMPARE(int(shape.areas.size()), areas);

        // Points of the disc are filled exactly when the sphere's point seen
        // there is in the cap (away from the cap's edge, which the polygon
        // only approaches).
        for (double x = -0.99; x < 1.0; x += 0.045) {
            for (double y = -0.99; y < 1.0; y += 0.045) {
                const std::optional<Vec3> p = view.pointAt(x, y);
                if (!p || std::hypot(x, y) > 0.995)
                    continue;
                const double d = AngleBetween(*p, capCentre);
                if (std::abs(d - radius) < 0.5)
                    continue;
                QVERIFY2(filled(shape, QPointF(x, y)) == (d < radius), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
        // The lines follow the ring, never the rim.
        for (const auto& line : shape.lines)
            for (size_t i = 1; i < line.size(); ++i)
                QVERIFY(std::hypot(line[i].x(), line[i].y()) < 1 - 1e-9 || std::hypot(line[i - 1].x(), line[i - 1].y()) < 1 - 1e-9);
        const int lineCount = int(shape.lines.size());
        QCOMPARE(lineCount, areas);
    }

    // An open line behind the globe is cut where it goes out of sight.
    const std::vector<Vec3> equator = GraticuleLines(90.0, 1.0).back();
    ProjectedShape shape;
    ProjectOnGlobe(GlobeView(0, 0), equator.data(), int(equator.size()), false, shape);
    QCOMPARE(shape.lines.size(), size_t(1));
    QVERIFY(std::abs(shape.lines[0].front().x() + 1) < 1e-9 && std::abs(shape.lines[0].back().x() - 1) < 1e-9);
}

void TstPalaeo::mapFillsWhatIsInside_data()
{
    QTest::addColumn<double>("capLat");
    QTest::addColumn<double>("capLon");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("lines");
    QTest::newRow("plain") << 20.0 << 30.0 << 15.0 << 1;
    QTest::newRow("across the edge meridian") << 10.0 << 175.0 << 20.0 << 2;
    QTest::newRow("round the south pole") << -90.0 << 0.0 << 25.0 << 1;
    QTest::newRow("round the north pole, across the edge") << 80.0 << 170.0 << 20.0 << 1;
}

void TstPalaeo::mapFillsWhatIsInside()
{
    QFETCH(double, capLat);
    QFETCH(double, capLon);
    QFETCH(double, radius);
    QFETCH(int, lines);
    const Vec3 capCentre = UnitVector(capLat, capLon);
    for (bool reversed : {false, true}) {
        std::vector<Vec3> ring = circle(capLat, capLon, radius);
        if (reversed)
            std::reverse(ring.begin(), ring.end());
        ProjectedShape shape;
        ProjectOnMap(ring.data(), int(ring.size()), true, shape);
        // As many areas as copies of the ring reach into the map, which
        // depends on where the ring starts: what they fill is what counts.
        QCOMPARE(int(shape.lines.size()), lines);
        for (double lat = -89.0; lat < 90.0; lat += 4.0) {
            for (double lon = -179.0; lon < 180.0; lon += 4.0) {
                // Away from the cap's edge and from the map's, which the
                // polygons only approach.
                const double d = AngleBetween(UnitVector(lat, lon), capCentre);
                const QPointF m = Mollweide(lat, lon);
                if (std::abs(d - radius) < 0.5 || std::pow(m.x() / 2.0, 2) / 2.0 + std::pow(m.y(), 2) / 2.0 > 0.999)
                    continue;
                QVERIFY2(filled(shape, m) == (d < radius), qPrintable(QStringLiteral("(%1, %2)").arg(lat).arg(lon)));
            }
        }
        // No stroke jumps across the map.
        for (const auto& line : shape.lines)
            for (size_t i = 1; i < line.size(); ++i)
                QVERIFY(std::abs(line[i].x() - line[i - 1].x()) < 1.0);
    }
}

void TstPalaeo::mapRingsThroughAPole()
{
    // Two halves of a cap round the south pole, cut along the meridians 0
    // and 180 and meeting at the pole, as coastline files cut land: each one
    // fills its own half, not the rest of the map.
    const auto half = [](std::initializer_list<std::pair<double, double>> corners) {
        std::vector<Vec3> ring;
        for (auto [lat, lon] : corners)
            ring.push_back(UnitVector(lat, lon));
        ProjectedShape shape;
        ProjectOnMap(ring.data(), int(ring.size()), true, shape);
        return shape;
    };
    const ProjectedShape east = half({{-80, 180}, {-90, 0}, {-90, 0}, {-80, 0}, {-80, 90}});
    const ProjectedShape west = half({{-80, 0}, {-90, 0}, {-80, 180}, {-80, -90}});
    // (Away from the edges that run to the pole, drawn straight on the map.)
    for (double lon : {30.0, 90.0, 150.0}) {
        QVERIFY(filled(east, Mollweide(-82, lon)) && !filled(east, Mollweide(-82, -lon)));
        QVERIFY(filled(west, Mollweide(-82, -lon)) && !filled(west, Mollweide(-82, lon)));
    }
    for (const auto& [lat, lon] : {std::pair{0.0, 0.0}, {60.0, -120.0}, {-70.0, 90.0}, {-70.0, -90.0}})
        QVERIFY(!filled(east, Mollweide(lat, lon)) && !filled(west, Mollweide(lat, lon)));
}

void TstPalaeo::mollweideSolvesItsEquation()
{
    const double s2 = std::sqrt(2.0);
    QVERIFY(std::abs(Mollweide(0, 180).x() - 2 * s2) < 1e-12);
    QVERIFY(std::abs(Mollweide(90, 40).y() - s2) < 1e-12 && std::abs(Mollweide(90, 40).x()) < 1e-12);
    QVERIFY(std::abs(Mollweide(-90, 0).y() + s2) < 1e-12);
    for (double lat : {-89.9999, -60.0, -1e-6, 0.0, 33.3, 75.0, 89.99}) {
        const QPointF p = Mollweide(lat, 100.0);
        const double t = std::asin(p.y() / s2);
        QVERIFY(std::abs(2 * t + std::sin(2 * t) - M_PI * std::sin(lat * M_PI / 180)) < 1e-9);
        QVERIFY(std::abs(p.x() - 2 * s2 / M_PI * (100.0 * M_PI / 180) * std::cos(t)) < 1e-12);
    }
    // Outlines are projected through a table: within 1e-6 of the equation's
    // solution, from pole to pole.
    std::vector<Vec3> meridian;
    for (double lat = -90.0; lat <= 90.0; lat += 0.0137)
        meridian.push_back(UnitVector(lat, 123.0));
    ProjectedShape shape;
    ProjectOnMap(meridian.data(), int(meridian.size()), false, shape);
    QCOMPARE(shape.lines.size(), size_t(1));
    double worst = 0.0;
    for (size_t i = 0; i < meridian.size(); ++i) {
        const QPointF exact = Mollweide(LatitudeOf(meridian[i]), 123.0);
        worst = std::max(worst, std::hypot(shape.lines[0][i].x() - exact.x(), shape.lines[0][i].y() - exact.y()));
    }
    QVERIFY2(worst < 1e-6, qPrintable(QString::number(worst)));

    // The outline holds the map.
    const std::vector<QPointF> outline = MollweideOutline();
    QVERIFY(winding(outline, Mollweide(60, 179)) != 0);
    QVERIFY(winding(outline, Mollweide(60, 181)) == 0);
}

void TstPalaeo::graticule()
{
    const std::vector<std::vector<Vec3>> lines = GraticuleLines(30.0);
    QCOMPARE(lines.size(), size_t(12 + 5));
    QCOMPARE(LongitudeOf(lines[0][0]), -180.0); // meridians first, from -180
    QVERIFY(std::abs(LatitudeOf(lines[0].back()) - 90) < 1e-9);
    for (size_t k = 12; k < lines.size(); ++k) {
        QVERIFY(AngleBetween(lines[k].front(), lines[k].back()) < 1e-9); // parallels close
        QVERIFY(std::abs(LatitudeOf(lines[k][7]) - 30.0 * (int(k) - 14)) < 1e-9);
    }
    QCOMPARE(GraticuleLines(20.0).size(), size_t(18 + 9));
}

QTEST_GUILESS_MAIN(TstPalaeo)
#include "tst_palaeo.moc"
