#include "viewer/spiral/SpiralGeometry.h"
#include "viewer/spiral/SpiralScene.h"

#include <QTest>
#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(QVector3D)

class TstSpiral : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pointOfDate_data();
    void pointOfDate();
    void pointsAreOnTheRightCurves();
    void pipesNodesAndArrow();
    void sceneFramesAndCamera();
    void eventSpheresAndTouching();
};

void TstSpiral::pointOfDate_data()
{
    QTest::addColumn<double>("date");
    QTest::addColumn<QVector3D>("expected");
    QTest::addColumn<float>("tolerance");
    QTest::newRow("present") << 0.0 << QVector3D(1, 0, 1.5f) << 1e-5f;
    QTest::newRow("formation") << -4569.0 << QVector3D(0, 0, 0) << 1e-6f;
    QTest::newRow("older than the Earth") << -5000.0 << QVector3D(0, 0, 0) << 1e-6f;
    QTest::newRow("-65") << -65.0 << QVector3D(-0.68f, -0.20f, 1.06f) << 0.01f;
    QTest::newRow("+1") << 1.0 << QVector3D(0.30f, 0.95f, 1.56f) << 0.01f;
    QTest::newRow("+30") << 30.0 << QVector3D(0.91f, -0.42f, 1.78f) << 0.01f;
}

void TstSpiral::pointOfDate()
{
    QFETCH(double, date);
    QFETCH(QVector3D, expected);
    QFETCH(float, tolerance);
    const QVector3D p = SpiralPoint(5, date, 0.3, 1.0);
    for (int c = 0; c < 3; ++c)
        QVERIFY2(std::abs(p[c] - expected[c]) <= tolerance,
                 qPrintable(QStringLiteral("(%1, %2, %3)").arg(p.x()).arg(p.y()).arg(p.z())));
}

void TstSpiral::pointsAreOnTheRightCurves()
{
    // -65: the angle is 2 pi N sqrt(1 - ln 66 / ln 4570), about 0.71 of the whole.
    const double theta = 10 * std::numbers::pi * std::sqrt(1 - std::log(66.0) / std::log(4570.0));
    const QVector3D p = SpiralPoint(5, -65, 0.3, 1);
    QVERIFY(std::abs(p.z() - 0.3 * theta / (2 * std::numbers::pi)) < 1e-5);
    QVERIFY(std::abs(std::hypot(p.x(), p.y()) - theta / (10 * std::numbers::pi)) < 1e-5);
    // The future keeps to the outer helix, before the arrow.
    for (double d : {0.5, 1.0, 10.0, 30.0}) {
        const QVector3D f = SpiralPoint(5, d, 0.3, 1);
        QVERIFY(std::abs(std::hypot(f.x(), f.y()) - 1.0) < 1e-5);
        QVERIFY(f.z() > 1.5f && f.z() < 1.5f + 1.5f * 25.0f / 134.0f);
    }
    QCOMPARE(PolarToXY(std::numbers::pi / 2, 2.0).y(), 2.0);
}

void TstSpiral::pipesNodesAndArrow()
{
    TSpiralScene s;
    BuildSpiralPipes(s, 5, 0.3, 1);
    QCOMPARE(s.Spirale->nodes().size(), size_t(101));
    QCOMPARE(s.Spirale2->nodes().size(), size_t(26));
    QCOMPARE(s.Fleche->nodes().size(), size_t(2));
    QVERIFY((s.Spirale->nodes().back().position - QVector3D(1, 0, 1.5f)).length() < 1e-5f);
    QVERIFY((s.Spirale2->nodes().front().position - QVector3D(1, 0, 1.5f)).length() < 1e-5f);
    QVERIFY((s.Fleche->nodes()[0].position - s.Spirale2->nodes().back().position).length() < 1e-6f);
    QCOMPARE(s.Fleche->nodes()[1].radiusFactor, 0.001f);
    QCOMPARE(s.Fleche->radius(), 0.03f);
    QCOMPARE(s.Fleche->material(), s.SpherePos->material());
    QCOMPARE(s.Spirale->mesh().triangleCount(), 400 * 6 * 2);
    QCOMPARE(s.Spirale2->mesh().triangleCount(), 100 * 6 * 2);
}

void TstSpiral::sceneFramesAndCamera()
{
    TSpiralScene s;
    // The spiral's axis points along world (sqrt2/2, sqrt2/2, 0), its local Y along world -Z.
    const QMatrix4x4 m = s.BaseSpirale->absoluteMatrix();
    QVERIFY((m.mapVector({0, 0, 1}) - QVector3D(0.70710678f, 0.70710678f, 0)).length() < 1e-6f);
    QVERIFY((m.mapVector({1, 0, 0}) - QVector3D(0.70710678f, -0.70710678f, 0)).length() < 1e-6f);
    QVERIFY((m.mapVector({0, 1, 0}) - QVector3D(0, 0, -1)).length() < 1e-6f);
    QVERIFY((s.GLCamera1->absolutePosition() - QVector3D(3.78888249f, 0.7f - 1.28232968f, 0)).length() < 1e-4f);
    QCOMPARE(s.GLCamera1->focalLength(), 80.0f);
    QCOMPARE(s.GLScene1.background(), QColor(0, 128, 128));
    // Drawing order of the base's children.
    const auto& kids = s.BaseSpirale->children();
    QCOMPARE(kids[0].get(), s.Spirale);
    QCOMPARE(kids[1].get(), s.SpherePos);
    QCOMPARE(kids[2].get(), s.Spirale2);
    QCOMPARE(kids[3].get(), s.Fleche);
}

void TstSpiral::eventSpheresAndTouching()
{
    TSpiralScene s;
    auto* e0 = s.CreateEventSphere(0, -65);
    auto* e1 = s.CreateEventSphere(1, -1);
    QCOMPARE(e1->name, QStringLiteral("Evenement2"));
    QCOMPARE(e1->tag, 2);
    QCOMPARE(e1->radius(), 0.03f);
    QCOMPARE(e0->material().blending, TBlendingMode::Opaque);
    QCOMPARE(e0->material().diffuse, QVector4D(0, 0.5f, 0.5f, 1));
    QCOMPARE(e0->material().emission, QVector4D(0, 0.5f, 0.5f, 0));
    QCOMPARE(e0->material().ambient, s.SpherePos->material().ambient);
    QCOMPARE(s.BaseSpirale->children().back().get(), e1);

    QList<int> touched;
    s.CollisionManager1.onCollision = [&](TSceneObject* a, TSceneObject* b) {
        QCOMPARE(a, s.SpherePos);
        touched.append(b->tag - 1);
    };
    PlaceSphereOnSpiral(*s.SpherePos, 5, -65, 0.3, 1);
    s.CollisionManager1.CheckCollisions();
    QCOMPARE(touched, QList<int>{0});
    touched.clear();
    PlaceSphereOnSpiral(*s.SpherePos, 5, -3000, 0.3, 1);
    s.CollisionManager1.CheckCollisions();
    QVERIFY(touched.isEmpty());
}

QTEST_GUILESS_MAIN(TstSpiral)
#include "tst_spiral.moc"
