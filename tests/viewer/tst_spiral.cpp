/*
 * Tests for the spiral view, each slot building its own TSpiralScene so no state passes from one
 * test to the next. SpiralPoint maps a date to a 3D point; BuildSpiralPipes lays tubes and an
 * arrow through such points; event spheres hang under BaseSpirale after the four fixed children
 * and are found by collision with SpherePos. SpiralViewInput and the free rounding functions turn
 * pointer moves into turns, scrolls or hovers. The last tests check export file naming and that
 * scene colours written and read back match.
 */
#include "viewer/spiral/SpiralColours.h"
#include "viewer/spiral/SpiralGeometry.h"
#include "viewer/spiral/SpiralScene.h"
#include "viewer/spiral/SpiralViewInput.h"
#include "viewer/spiral/ViewControl.h"

#include <QTest>
#include <cmath>
#include <numbers>

// pointOfDate_data stores QVector3D values as test data, which needs the type known to the
// meta-type system.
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
    void wheelAndDragRounding();
    void leftDragTurnsTheFrameAndOriginRestoresIt();
    void pointerDragsAndHovers();
    void exportTargets_data();
    void exportTargets();
    void coloursGoInAndComeBack();
};

void TstSpiral::pointOfDate_data()
{
    QTest::addColumn<double>("date");
    QTest::addColumn<QVector3D>("expected");
    QTest::addColumn<float>("tolerance");
    // With (5, 0.3, 1) the present is the spiral's outer end: angle 10 pi gives x 1, y 0, radius
    // 1, and z 0.3 × 5 turns = 1.5.
    QTest::newRow("present") << 0.0 << QVector3D(1, 0, 1.5f) << 1e-5f;
    QTest::newRow("formation") << -4569.0 << QVector3D(0, 0, 0) << 1e-6f;
    // Dates before the formation give the same origin point as -4569 itself.
    QTest::newRow("older than the Earth") << -5000.0 << QVector3D(0, 0, 0) << 1e-6f;
    // Rounded rows take 0.01. For -65 the angle is about 22.28 rad and the radius about 0.709, so
    // x ≈ 0.709 cos 22.28 ≈ -0.68 and z ≈ 0.3 × 22.28 / 2 pi ≈ 1.06.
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
        // 1.5 × 25 / 134 is about 0.28, so future points lie in a band just above z 1.5 and below
        // about 1.78.
        QVERIFY(f.z() > 1.5f && f.z() < 1.5f + 1.5f * 25.0f / 134.0f);
    }
    // PolarToXY takes the angle first and the radius second: a quarter turn puts the whole radius
    // on y.
    QCOMPARE(PolarToXY(std::numbers::pi / 2, 2.0).y(), 2.0);
}

void TstSpiral::pipesNodesAndArrow()
{
    TSpiralScene s;
    BuildSpiralPipes(s, 5, 0.3, 1);
    // 101 nodes make 100 segments on the past tube, 26 make 25 on the future one.
    QCOMPARE(s.Spirale->nodes().size(), size_t(101));
    QCOMPARE(s.Spirale2->nodes().size(), size_t(26));
    QCOMPARE(s.Fleche->nodes().size(), size_t(2));
    // The past tube ends and the future tube starts at the present point, so the two join with no
    // gap.
    QVERIFY((s.Spirale->nodes().back().position - QVector3D(1, 0, 1.5f)).length() < 1e-5f);
    QVERIFY((s.Spirale2->nodes().front().position - QVector3D(1, 0, 1.5f)).length() < 1e-5f);
    QVERIFY((s.Fleche->nodes()[0].position - s.Spirale2->nodes().back().position).length() < 1e-6f);
    // A tip radius factor of 0.001 narrows the last arrow node almost to a point.
    QCOMPARE(s.Fleche->nodes()[1].radiusFactor, 0.001f);
    QCOMPARE(s.Fleche->radius(), 0.03f);
    // The arrow shares the marker's material; PutSceneColours relies on this so the arrow follows
    // the marker's colour.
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
    // These four come first; event spheres are appended after them, as the last child in
    // eventSpheresAndTouching shows.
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
    // The sphere for index 1 is named and tagged 2: tags run one above the index.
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
        // Tags are index + 1, so subtracting 1 gives back the event index.
        touched.append(b->tag - 1);
    };
    PlaceSphereOnSpiral(*s.SpherePos, 5, -65, 0.3, 1);
    s.CollisionManager1.CheckCollisions();
    QCOMPARE(touched, QList<int>{0});
    touched.clear();
    // At -3000 the marker is far from both spheres, so no collision is reported.
    PlaceSphereOnSpiral(*s.SpherePos, 5, -3000, 0.3, 1);
    s.CollisionManager1.CheckCollisions();
    QVERIFY(touched.isEmpty());
}

void TstSpiral::wheelAndDragRounding()
{
    // The change is minus the delta divided by 50, rounded half to even: 120 → 2.4 → -2, 125 → 2.5
    // → -2, 175 → 3.5 → -4.
    QCOMPARE(WheelZoomChange(120), -2);  // 2.4
    QCOMPARE(WheelZoomChange(-120), 2);
    QCOMPARE(WheelZoomChange(125), -2);  // 2.5 goes to the even 2
    QCOMPARE(WheelZoomChange(175), -4);  // 3.5 goes to the even 4
    // The scroll is (to − from) / 2.4 rounded: 99 − 100 gives -0.42 → 0, 98 − 100 gives -0.83 →
    // -1, 103 − 100 gives 1.25 → 1, 120 gives 50.
    QCOMPARE(RightDragScroll(100, 99), 0);  // 1 pixel: 0.42 -> 0, nothing moves
    QCOMPARE(RightDragScroll(100, 98), -1); // 0.83 -> 1, the bar goes back by 1
    QCOMPARE(RightDragScroll(100, 103), 1); // -1.25 -> -1
    QCOMPARE(RightDragScroll(0, 120), 50);
    // The three points fit (50 − v) / 50: the middle of the bar maps to 0, its ends to 1 and -1.
    QCOMPARE(ScrollToPosition(50), 0.0f);
    QCOMPARE(ScrollToPosition(0), 1.0f);
    QCOMPARE(ScrollToPosition(100), -1.0f);
}

void TstSpiral::leftDragTurnsTheFrameAndOriginRestoresIt()
{
    TSpiralScene s;
    // Horizontal moves change pitch at 3 pixels per degree.
    LeftDragStep(*s.BaseSpirale, 100, 100, 130, 100); // 30 pixels right: 10 degrees of pitch
    QCOMPARE(s.BaseSpirale->pitchAngle(), 10.0f);
    QCOMPARE(s.BaseSpirale->turnAngle(), 0.0f);
    // Vertical moves change turn at the same rate, upward moves lowering it.
    LeftDragStep(*s.BaseSpirale, 130, 100, 130, 91); // 9 pixels up: 3 degrees less turn
    QCOMPARE(s.BaseSpirale->turnAngle(), -3.0f);
    // Roll, position and focal length are changed too so that ResetView is seen undoing each of
    // them.
    s.BaseSpirale->setRollAngle(40);
    s.BaseSpirale->setPosition({0, 0.5f, -0.3f});
    s.GLCamera1->setFocalLength(110);
    ResetView(s);
    QVERIFY((s.BaseSpirale->direction() - QVector3D(0.70710678f, 0.70710678f, 0)).length() < 1e-6f);
    QVERIFY((s.BaseSpirale->up() - QVector3D(0, 0, -1)).length() < 1e-6f);
    // The reset position is (0, -0.2, 0), not the origin.
    QCOMPARE(s.BaseSpirale->position(), QVector3D(0, -0.2f, 0));
    QCOMPARE(s.BaseSpirale->pitchAngle(), 0.0f);
    QCOMPARE(s.GLCamera1->focalLength(), 80.0f);
}

// The pointer over the view, without a window: drags turn or scroll and never
// pick; a hover lights the event sphere under the pointer and dims the last.
void TstSpiral::pointerDragsAndHovers()
{
    TSpiralScene s;
    TSceneSphere* past = s.CreateEventSphere(0, -65);
    TSceneSphere* future = s.CreateEventSphere(1, 10);
    s.EventSpheres = {past, future};
    SpiralViewInput input(s);
    TSceneObject* under = nullptr;
    int picks = 0;
    const auto pick = [&](QPoint) {
        ++picks;
        return under;
    };
    using Move = SpiralViewInput::Move;

    // Press sets the point the first MoveTo measures from; each later move is measured from the
    // previous one.
    input.Press({100, 100});
    Move m = input.MoveTo({130, 100}, Qt::LeftButton, Qt::NoModifier, pick);
    QCOMPARE(m.kind, Move::Turned);
    QCOMPARE(s.BaseSpirale->pitchAngle(), 10.0f); // 30 pixels right: 10 degrees
    m = input.MoveTo({130, 106}, Qt::LeftButton, Qt::NoModifier, pick);
    // 130,100 to 130,106 is 6 pixels down, 2 degrees, counted from the last step rather than from
    // the press.
    QCOMPARE(s.BaseSpirale->turnAngle(), 2.0f); // from where the last step ended
    m = input.MoveTo({130, 226}, Qt::RightButton, Qt::NoModifier, pick);
    QCOMPARE(m.kind, Move::Scrolled);
    QCOMPARE(m.scrollX, 0);
    // From y 106 to 226 is 120 pixels, the same 50 steps RightDragScroll(0, 120) gives.
    QCOMPARE(m.scrollY, 50); // 120 pixels: 50 steps
    // Neither drag asked for a pick: the pick callback is only used on hovers.
    QCOMPARE(picks, 0);

    // A key held, or two buttons: no drag but a hover.
    under = past;
    m = input.MoveTo({190, 226}, Qt::LeftButton, Qt::ShiftModifier, pick);
    QCOMPARE(m.kind, Move::Hovered);
    QCOMPARE(m.eventIndex, 0);
    QCOMPARE(s.BaseSpirale->pitchAngle(), 10.0f);
    QCOMPARE(input.HoveredSphere(), past);
    // The highlight diffuse is (0.5, 0.5, 0, 1); the sphere's own is (0, 0.5, 0.5, 1).
    QCOMPARE(past->material().diffuse, QVector4D(0.5f, 0.5f, 0, 1));
    under = future;
    m = input.MoveTo({5, 5}, Qt::LeftButton | Qt::RightButton, Qt::NoModifier, pick);
    QCOMPARE(m.eventIndex, 1);
    // Hovering the next sphere puts the previous one back to its own colour.
    QCOMPARE(past->material().diffuse, QVector4D(0, 0.5f, 0.5f, 1));
    QCOMPARE(future->material().diffuse, QVector4D(0.5f, 0.5f, 0, 1));

    // The marker and empty space are no event; the last sphere goes dim.
    for (TSceneObject* nothing : {static_cast<TSceneObject*>(s.SpherePos), static_cast<TSceneObject*>(nullptr)}) {
        under = nothing;
        m = input.MoveTo({7, 7}, Qt::NoButton, Qt::NoModifier, pick);
        QCOMPARE(m.kind, Move::Hovered);
        QCOMPARE(m.eventIndex, -1);
        QCOMPARE(future->material().diffuse, QVector4D(0, 0.5f, 0.5f, 1));
    }
    // Two hovers above and two in the loop make four picks.
    QCOMPARE(picks, 4);

    // The spheres freed: none is under the pointer, none is touched again.
    input.Forget();
    QCOMPARE(input.HoveredSphere(), nullptr);
    s.FreeEventSpheres();
    QVERIFY(s.EventSpheres.isEmpty());
    QCOMPARE(s.BaseSpirale->children().size(), size_t(4)); // the tubes and the marker
    under = nullptr;
    QCOMPARE(input.MoveTo({8, 8}, Qt::NoButton, Qt::NoModifier, pick).eventIndex, -1);
}

void TstSpiral::exportTargets_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("written");
    // The extension is matched without regard to case; gif and jpg or Jpeg names are written as
    // chosen.
    QTest::newRow("gif") << "/d/a.gif" << int(TExportFormat::Gif) << "/d/a.gif";
    QTest::newRow("GIF") << "/d/a.GIF" << int(TExportFormat::Gif) << "/d/a.GIF";
    QTest::newRow("jpg") << "/d/a.jpg" << int(TExportFormat::Jpeg) << "/d/a.jpg";
    QTest::newRow("Jpeg keeps its name") << "/d/a.Jpeg" << int(TExportFormat::Jpeg) << "/d/a.Jpeg";
    // Any other extension is replaced by a lower-case .bmp, as BMP is too.
    QTest::newRow("png becomes bmp") << "/d/a.png" << int(TExportFormat::Bmp) << "/d/a.bmp";
    QTest::newRow("BMP") << "/d/a.BMP" << int(TExportFormat::Bmp) << "/d/a.bmp";
    // The dot in the directory d.x is not taken for an extension, so .bmp is appended.
    QTest::newRow("no extension") << "/d.x/a" << int(TExportFormat::Bmp) << "/d.x/a.bmp";
}

void TstSpiral::exportTargets()
{
    QFETCH(QString, chosen);
    QFETCH(int, format);
    QFETCH(QString, written);
    const TExportTarget t = ExportTargetFor(chosen);
    QCOMPARE(int(t.format), format);
    QCOMPARE(t.fileName, written);
}

void TstSpiral::coloursGoInAndComeBack()
{
    TSpiralScene s;
    BuildSpiralPipes(s, 5, 0.3, 1);
    QList<TSceneSphere*> events{s.CreateEventSphere(0, -100), s.CreateEventSphere(1, -10)};
    const TSpiralColours live = ReadSceneColours(s, events, Qt::black);
    QCOMPARE(live.background, QColor(0, 128, 128));
    QCOMPARE(live.past, QColor(77, 168, 170));
    QCOMPARE(live.position, QColor(255, 0, 0));
    QCOMPARE(live.events, QColor(0, 128, 128));
    // With no event spheres the events colour is the fallback passed in.
    QCOMPARE(ReadSceneColours(s, {}, Qt::blue).events, QColor(Qt::blue));

    const TSpiralColours chosen{Qt::white, Qt::black, Qt::gray, Qt::blue, Qt::yellow};
    PutSceneColours(s, events, chosen, 0.7f);
    // The alpha given to PutSceneColours, 0.7, replaces the colour's own on the marker.
    QCOMPARE(s.SpherePos->material().diffuse, QVector4D(0, 0, 1, 0.7f)); // stays translucent
    QCOMPARE(s.Fleche->material(), s.SpherePos->material());             // the arrow follows
    QCOMPARE(events[1]->material().emission, QVector4D(1, 1, 0, 1));
    // The events' colour read back is always their own: neither a picture's
    // colours nor the pointer's highlight is taken for it.
    TSpiralColours read = ReadSceneColours(s, events, Qt::black);
    QCOMPARE(read.events, live.events);
    read.events = chosen.events;
    QCOMPARE(read, chosen);
    TSpiralScene::HighlightEvent(*events[0], true);
    QCOMPARE(ReadSceneColours(s, events, Qt::black).events, live.events);
    TSpiralScene::HighlightEvent(*events[0], false);
    // Putting the live colours back gives a scene that reads back equal to them, background
    // included.
    PutSceneColours(s, events, live, 0.7f);
    QCOMPARE(ReadSceneColours(s, events, Qt::black), live);
    QCOMPARE(s.GLScene1.background(), QColor(0, 128, 128));
}

QTEST_GUILESS_MAIN(TstSpiral)
#include "tst_spiral.moc"
