#include "viewer/palaeo/GlobeView.h"
#include "viewer/palaeo/Graticule.h"
#include "viewer/palaeo/MapView.h"
#include "viewer/palaeo/PalaeoError.h"
#include "viewer/palaeo/PlateModel.h"
#include "viewer/palaeo/Reconstruction.h"
#include "viewer/palaeo/RotationFile.h"
#include "tests/TestFiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <shapefil.h>

namespace {

const QString SourceData = QStringLiteral(QUELMAR_SOURCE_DIR "/data/");
const QString PlatesFolder = SourceData + QStringLiteral("Plaques/");
const QString YoungRotations = QStringLiteral("Global_250-0Ma_Rotations_2019_v2.rot");
const QString Coastlines = QStringLiteral("Global_coastlines_2019_v1_low_res");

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

} // namespace

class TstPalaeo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pointsAgreeWithTheCheckScript_data();
    void pointsAgreeWithTheCheckScript();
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
    void mollweideSolvesItsEquation();
    void graticule();

private:
    PlateModel m_model;
};

void TstPalaeo::initTestCase()
{
    m_model = LoadPlateModel(SourceData);
    QCOMPARE(m_model.name, QStringLiteral("Müller et al. 2019 (0–410 Ma)"));
    QCOMPARE(m_model.oldestAge, 410.0);
    QCOMPARE(m_model.rotationFiles.size(), 2);
    // The figures the model's authors give for the outlines.
    QCOMPARE(m_model.features.rings.size(), size_t(2503));
    QCOMPARE(m_model.features.points.size() + m_model.features.rings.size(), size_t(66995));
}

void TstPalaeo::pointsAgreeWithTheCheckScript_data()
{
    QTest::addColumn<int>("plate");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<double>("age");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("expectedLat");
    QTest::addColumn<double>("expectedLon");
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

void TstPalaeo::pointsAgreeWithTheCheckScript()
{
    QFETCH(int, plate);
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(double, age);
    QFETCH(bool, present);
    QFETCH(double, expectedLat);
    QFETCH(double, expectedLon);

    const std::optional<Quaternion> q = m_model.rotations.totalRotation(plate, age);
    QCOMPARE(q.has_value(), present);
    if (!present)
        return;
    const Vec3 p = q->rotate(UnitVector(lat, lon));
    const QString got = QStringLiteral("(%1, %2)").arg(LatitudeOf(p), 0, 'f', 10).arg(LongitudeOf(p), 0, 'f', 10);
    QVERIFY2(std::abs(LatitudeOf(p) - expectedLat) < 1e-6, qPrintable(got));
    QVERIFY2(std::abs(lonDifference(LongitudeOf(p), expectedLon)) < 1e-6, qPrintable(got));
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
