/*
 * Tests the scene library: natural cubic splines, pipe sampling and meshing, sphere meshes, the
 * local frames and angle setters of TSceneObject, perspective frustums, rays through the viewport,
 * picking, ray-mesh hits and TCollisionManager. Scene trees are built with addChild, which takes a
 * unique_ptr and hands back a raw pointer to the child now held by its parent. A child's absolute
 * position goes through the frames of all its ancestors. The collision tests register objects with
 * add, set onCollision and call CheckCollisions. They then expect moves, resizes, reparenting and
 * destruction made after add to be seen by the manager.
 */
#include "platform/scene/CollisionManager.h"
#include "platform/scene/CubicSpline.h"
#include "platform/scene/Picking.h"
#include "platform/scene/PipeMesh.h"
#include "platform/scene/Projection.h"
#include "platform/scene/SceneShapes.h"
#include "platform/scene/SphereMesh.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool fuzzyVec(const QVector3D& a, const QVector3D& b, float eps = 1e-5f)
{
    // Vectors count as equal when their Euclidean distance is within eps, 1e-5 unless a looser
    // bound is passed.
    return (a - b).length() <= eps;
}

} // namespace

class TstScene : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splineIsNaturalAndInterpolates();
    void pipeSamplesAtQuarterSteps();
    void pipeRingsArePerpendicularCircles();
    void straightPipeMakesACone();
    void sphereMeshIsClosedAndFacesOutward();
    void frameAxesAndMapping();
    void pitchTurnRollAboutOwnAxes();
    void frustumAngles_data();
    void frustumAngles();
    void cameraLooksAtTarget();
    void pickingReturnsNearestDrawnObject();
    void pickingHitsPipes();
    void boundedMeshIsHitAsTheWholeMesh();
    void collisionPointAgainstSphereBounds();
    void collisionSeesChangesAfterAdding();
    void destroyedObjectsLeaveTheCollisionManager();
    void crowdReportedInOrderOfAdding();
};

void TstScene::splineIsNaturalAndInterpolates()
{
    // Straight data is reproduced exactly, curved data passes through its nodes
    // and has zero curvature at both ends.
    TCubicSpline line({1.0, 3.0, 5.0, 7.0});
    QCOMPARE(line.value(1.5), 4.0);
    QCOMPARE(line.derivative(2.25), 2.0);

    TCubicSpline s({0.0, 1.0, 0.0, 1.0, 0.0});
    for (int i = 0; i < 5; ++i)
        QCOMPARE(s.value(i), double(i % 2));
    const double h = 1e-4;
    // The second difference (f(2h) − 2f(h) + f(0)) / h² approximates the curvature at the start,
    // which a natural spline keeps near zero.
    const double curvatureStart = (s.value(2 * h) - 2 * s.value(h) + s.value(0)) / (h * h);
    QVERIFY(std::abs(curvatureStart) < 1e-2);
    // Second derivatives of this natural spline are (0, -30/7, 36/7, -30/7, 0).
    QVERIFY(std::abs(s.value(0.5) - (-30.0 / 7.0 * 0.125 / 6.0 + (1.0 + 5.0 / 7.0) * 0.5)) < 1e-12);
    QCOMPARE(s.value(0.5), s.value(3.5)); // symmetric data, symmetric curve

    TCubicSpline two({2.0, 4.0});
    // Two nodes give a straight line: 2 + 0.25·2 = 2.5.
    QCOMPARE(two.value(0.25), 2.5);
}

void TstScene::pipeSamplesAtQuarterSteps()
{
    std::vector<TPipeNode> nodes;
    for (int i = 0; i < 101; ++i)
        nodes.push_back({QVector3D(float(i), float(i * i) * 0.01f, 0.0f), 1.0f});
    // 101 nodes with 4 samples per interval give 100·4 + 1 = 401 samples, and sample 8 falls on
    // node 2.
    const auto samples = SamplePipe(nodes, 0.01f, 4, TPipeSplineMode::CubicSpline);
    QCOMPARE(samples.size(), size_t(401));
    QVERIFY(fuzzyVec(samples[8].centre, nodes[2].position));
    QVERIFY(fuzzyVec(samples.back().centre, nodes.back().position, 1e-4f));
    // A sample's radius is the pipe radius 0.01 times the node's factor of 1.0.
    QCOMPARE(samples[0].radius, 0.01f);
    const TMesh mesh = BuildPipeMesh(samples, 6);
    // Each of the 401 samples gives a ring of 6 vertices, stored ring after ring.
    QCOMPARE(mesh.positions.size(), size_t(401 * 6));
    QCOMPARE(mesh.triangleCount(), 400 * 6 * 2); // 400 drawn segments, no end discs
}

void TstScene::pipeRingsArePerpendicularCircles()
{
    std::vector<TPipeNode> nodes;
    for (int i = 0; i < 20; ++i) {
        const double a = i * 0.4;
        nodes.push_back({QVector3D(float(std::cos(a)), float(std::sin(a)), float(i) * 0.1f), 1.0f});
    }
    const auto samples = SamplePipe(nodes, 0.05f, 4, TPipeSplineMode::CubicSpline);
    const TMesh mesh = BuildPipeMesh(samples, 6);
    for (size_t k = 0; k < samples.size(); ++k) {
        for (int j = 0; j < 6; ++j) {
            // Ring vertex j of sample k lies at index k·6 + j.
            const QVector3D offset = mesh.positions[k * 6 + size_t(j)] - samples[k].centre;
            // Each vertex lies at the pipe radius from the centre, in the plane at right angles to
            // the tangent, and its normal is the unit offset from the centre.
            QVERIFY(std::abs(offset.length() - 0.05f) < 1e-5f);
            QVERIFY(std::abs(QVector3D::dotProduct(offset, samples[k].tangent)) < 1e-5f);
            QVERIFY(fuzzyVec(mesh.normals[k * 6 + size_t(j)], offset / 0.05f, 1e-4f));
        }
    }
}

void TstScene::straightPipeMakesACone()
{
    const std::vector<TPipeNode> nodes{{QVector3D(0, 0, 0), 1.0f}, {QVector3D(0, 0, 1), 0.001f}};
    // Lines mode puts no samples between nodes, so two nodes give two samples joined by one
    // segment.
    const auto samples = SamplePipe(nodes, 0.03f, 4, TPipeSplineMode::Lines);
    QCOMPARE(samples.size(), size_t(2));
    QVERIFY(fuzzyVec(samples[0].tangent, QVector3D(0, 0, 1)));
    QCOMPARE(samples[0].radius, 0.03f);
    // The end radius is 0.03 times the node factor 0.001, so the pipe narrows to a cone.
    QVERIFY(std::abs(samples[1].radius - 0.00003f) < 1e-9f);
    // One segment of 16 sides makes 16 quads, that is 32 triangles.
    QCOMPARE(BuildPipeMesh(samples, 16).triangleCount(), 32);
}

void TstScene::sphereMeshIsClosedAndFacesOutward()
{
    const TMesh m = BuildSphereMesh(20, 20);
    // 20 slices and 20 stacks are expected to give 20·2·19 = 760 triangles.
    QCOMPARE(m.triangleCount(), 20 * 2 * 19);
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const QVector3D a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                        c = m.positions[m.indices[i + 2]];
        const QVector3D n = QVector3D::crossProduct(b - a, c - a);
        // A zero cross product would mean a degenerate triangle.
        QVERIFY(n.length() > 0.0f);
        QVERIFY(QVector3D::dotProduct(n, a + b + c) > 0.0f); // counter-clockwise seen from outside
    }
    for (const QVector3D& p : m.positions)
        QVERIFY(std::abs(p.length() - 1.0f) < 1e-5f);
    // Equal arguments must return the very same cached mesh object.
    QCOMPARE(&SharedSphereMesh(20, 20), &SharedSphereMesh(20, 20));
    // Drawn with fewer slices only when a few pixels wide, never with more.
    QCOMPARE(SphereDetailForSize(20, 20, 40.0f), std::make_pair(20, 20));
    QCOMPARE(SphereDetailForSize(20, 20, 12.0f), std::make_pair(20, 20));
    QCOMPARE(SphereDetailForSize(20, 20, 6.0f), std::make_pair(12, 12));
    QCOMPARE(SphereDetailForSize(20, 20, 2.0f), std::make_pair(8, 8));
    QCOMPARE(SphereDetailForSize(6, 4, 2.0f), std::make_pair(6, 4));
}

void TstScene::frameAxesAndMapping()
{
    TSceneObject base(TSceneObject::Kind::Dummy);
    base.setPosition({0, -0.2f, 0});
    base.setDirection({0.707106769f, 0.707106769f, 0});
    base.setUp({0, 0, -1});
    const QMatrix4x4 m = base.localMatrix();
    // local X = up x direction = (sqrt2/2, -sqrt2/2, 0); local Y = up; local Z = direction.
    QVERIFY(fuzzyVec(m.mapVector({1, 0, 0}), QVector3D(0.70710678f, -0.70710678f, 0)));
    QVERIFY(fuzzyVec(m.mapVector({0, 1, 0}), QVector3D(0, 0, -1)));
    // map takes local (1,2,3) to 1·X + 2·Y + 3·Z plus the position (0, −0.2, 0).
    QVERIFY(fuzzyVec(m.map({1, 2, 3}), QVector3D(0.70710678f, -0.70710678f, 0) + QVector3D(0, 0, -2)
                                          + 3 * QVector3D(0.70710678f, 0.70710678f, 0) + QVector3D(0, -0.2f, 0)));
    auto* child = base.addChild(std::make_unique<TSceneObject>(TSceneObject::Kind::Dummy));
    child->setPosition({0, 0, 1});
    // The child at local (0,0,1) sits one unit along the base's direction: (0.7071, −0.2 + 0.7071,
    // 0).
    QVERIFY(fuzzyVec(child->absolutePosition(), QVector3D(0.70710678f, 0.50710678f, 0)));
}

void TstScene::pitchTurnRollAboutOwnAxes()
{
    TSceneObject o(TSceneObject::Kind::Dummy);
    // direction (0,0,1), up (0,1,0): right = direction x up = (-1,0,0).
    o.setPitchAngle(90);
    // A 90° pitch about the right axis turns the direction from +Z to +Y and the up from +Y to −Z.
    QVERIFY(fuzzyVec(o.direction(), QVector3D(0, 1, 0)));
    QVERIFY(fuzzyVec(o.up(), QVector3D(0, 0, -1)));
    // The getter returns the angle that was set, not one derived from the vectors.
    QCOMPARE(o.pitchAngle(), 90.0f);
    o.setPitchAngle(90); // unchanged value: nothing happens
    QVERIFY(fuzzyVec(o.direction(), QVector3D(0, 1, 0)));

    TSceneObject t(TSceneObject::Kind::Dummy);
    t.setTurnAngle(90); // about up (0,1,0): direction (0,0,1) -> (1,0,0)
    QVERIFY(fuzzyVec(t.direction(), QVector3D(1, 0, 0)));
    t.setTurnAngle(270); // stored normalised to -90
    QCOMPARE(t.turnAngle(), -90.0f);
    // Going from 90 to −90 turns by −180° about up, so the direction flips from +X to −X.
    QVERIFY(fuzzyVec(t.direction(), QVector3D(-1, 0, 0)));

    TSceneObject r(TSceneObject::Kind::Dummy);
    r.setRollAngle(90); // about direction (0,0,1): up (0,1,0) -> (-1,0,0)
    // Roll turns only up and leaves the direction unchanged.
    QVERIFY(fuzzyVec(r.up(), QVector3D(-1, 0, 0)));
}

void TstScene::frustumAngles_data()
{
    QTest::addColumn<double>("focal");
    QTest::addColumn<double>("degrees");
    QTest::newRow("80") << 80.0 << 46.2;
    QTest::newRow("35") << 35.0 << 131.7;
    QTest::newRow("125") << 125.0 << 19.8;
}

void TstScene::frustumAngles()
{
    QFETCH(double, focal);
    QFETCH(double, degrees);
    // A 517×413 viewport with the given focal length and a depth of 100 between the clipping
    // planes.
    const TFrustum f = PerspectiveFrustum(QSize(517, 413), focal, 100.0);
    QCOMPARE(f.right, -f.left);
    // The frustum is symmetric, and its half width at the near plane is 50/focal.
    QVERIFY(std::abs(f.right - 50.0 / focal) < 1e-12);
    QVERIFY(std::abs(f.farPlane - f.nearPlane - 100.0) < 1e-9);
    // Twice the arctangent of top over near is the full vertical opening, in degrees.
    const double angle = 2.0 * std::atan(f.top / f.nearPlane) * 180.0 / std::numbers::pi;
    QVERIFY2(std::abs(angle - degrees) < 0.05, qPrintable(QString::number(angle)));
}

void TstScene::cameraLooksAtTarget()
{
    TScene scene;
    auto* target = scene.root().addChild(std::make_unique<TSceneObject>(TSceneObject::Kind::Dummy));
    target->setPosition({0, 0.7f, 0});
    target->setDirection({0.947220623f, -0.32058242f, 0});
    target->setUp({0.320578247f, 0.947208285f, -0.0051054405f});
    auto* cam = target->addChild(std::make_unique<TSceneCamera>());
    // The camera sits 4 units along the target's direction, in the target's frame.
    cam->setPosition({0, 0, 4});
    cam->target = target;
    const QVector3D eye = cam->absolutePosition();
    // Eye = target position (0, 0.7, 0) + 4·direction = (3.789, −0.582, 0).
    QVERIFY(fuzzyVec(eye, QVector3D(4 * 0.947220623f, 0.7f - 4 * 0.32058242f, 0), 1e-4f));
    // The view centre projects to the middle of the viewport.
    const TRay ray = RayThroughPoint(*cam, QSize(517, 413), QPointF(258.5, 206.5));
    // A ray through the centre points from the eye straight at the target, showing that the camera
    // turns to face cam->target.
    QVERIFY(fuzzyVec(ray.direction, (target->absolutePosition() - eye).normalized(), 1e-4f));
}

void TstScene::pickingReturnsNearestDrawnObject()
{
    TScene scene;
    auto* cam = scene.root().addChild(std::make_unique<TSceneCamera>());
    cam->setPosition({0, 0, 5});
    auto* target = scene.root().addChild(std::make_unique<TSceneObject>(TSceneObject::Kind::Dummy));
    cam->target = target;
    auto* far = scene.root().addChild(std::make_unique<TSceneSphere>(QStringLiteral("far")));
    far->setRadius(0.3f);
    auto* near = scene.root().addChild(std::make_unique<TSceneSphere>(QStringLiteral("near")));
    near->setRadius(0.1f);
    // The camera at z = 5 looks at the target at the origin; the centre ray meets the near sphere
    // at z = 1 before the far one at the origin.
    near->setPosition({0, 0, 1});
    const QSize vp(400, 400);
    QCOMPARE(PickNearest(scene, *cam, vp, QPoint(200, 200)), near);
    near->setVisible(false);
    // Hidden objects are not picked, so the far sphere behind comes next.
    QCOMPARE(PickNearest(scene, *cam, vp, QPoint(200, 200)), far);
    // A ray through the corner misses both spheres, so nothing is picked.
    QCOMPARE(PickNearest(scene, *cam, vp, QPoint(5, 5)), nullptr);
}

void TstScene::pickingHitsPipes()
{
    TScene scene;
    auto* cam = scene.root().addChild(std::make_unique<TSceneCamera>());
    cam->setPosition({0, 0, 5});
    auto* target = scene.root().addChild(std::make_unique<TSceneObject>(TSceneObject::Kind::Dummy));
    cam->target = target;
    auto* frame = scene.root().addChild(std::make_unique<TSceneObject>(TSceneObject::Kind::Dummy));
    // The pipe's frame at z = 1 places the pipe closer to the camera than the sphere.
    frame->setPosition({0, 0, 1}); // pipe in front of the sphere
    auto* pipe = frame->addChild(std::make_unique<TScenePipe>());
    pipe->setRadius(0.05f);
    pipe->addNode({-1, 0, 0});
    pipe->addNode({0, 0.01f, 0});
    pipe->addNode({1, 0, 0});
    auto* sphere = scene.root().addChild(std::make_unique<TSceneSphere>());
    sphere->setRadius(0.3f);
    QCOMPARE(PickNearest(scene, *cam, QSize(400, 400), QPoint(200, 200)), pipe);
    // Ten pixels off the centre row the ray passes the thin pipe (radius 0.05) but still meets the
    // sphere of radius 0.3.
    QCOMPARE(PickNearest(scene, *cam, QSize(400, 400), QPoint(200, 190)), sphere);
}

void TstScene::boundedMeshIsHitAsTheWholeMesh()
{
    // A coiled tube, hit by rays in a fan through it: the bounds of its runs
    // of triangles never hide a hit, and the nearest hit is the same.
    TScenePipe pipe;
    pipe.setRadius(0.05f);
    for (int i = 0; i <= 40; ++i)
        pipe.addNode({float(std::cos(i * 0.5)), float(i) * 0.02f, float(std::sin(i * 0.5))});
    const TMesh& bounded = pipe.mesh();
    // A coiled pipe of 41 nodes must be split into more than ten bounded runs of triangles.
    QVERIFY(bounded.bounds.size() > 10);
    TMesh plain = bounded;
    // Without bounds, RayMesh tests every triangle and gives the reference answer.
    plain.bounds.clear();
    int hits = 0;
    for (int a = 0; a < 400; ++a) {
        const double angle = a * 2 * std::numbers::pi / 400;
        // Rays start on the coil's axis and fan out around it, with a vertical slope stepping from
        // −0.5 to 0.45 over each 20 rays.
        const TRay ray{{0, 0.4f, 0}, QVector3D(float(std::cos(angle)), -0.5f + float(a % 20) * 0.05f, float(std::sin(angle))).normalized()};
        const auto want = RayMesh(ray, plain), got = RayMesh(ray, bounded);
        QCOMPARE(got.has_value(), want.has_value());
        if (want) {
            // The bounded search must return exactly the same nearest hit, not merely some hit.
            QCOMPARE(*got, *want);
            ++hits;
        }
    }
    // Enough rays must hit for the comparison to mean anything.
    QVERIFY(hits > 40);
}

void TstScene::collisionPointAgainstSphereBounds()
{
    TSceneObject base(TSceneObject::Kind::Dummy);
    base.setDirection({0.707106769f, 0.707106769f, 0});
    base.setUp({0, 0, -1});
    TCollisionManager manager;
    auto* marker = base.addChild(std::make_unique<TSceneSphere>(QStringLiteral("SpherePos")));
    marker->setRadius(0.05f);
    // As a Point, the marker is tested by its centre only, and its radius of 0.05 plays no part.
    manager.add(marker, TCollisionBounds::Point);
    auto makeEvent = [&](QVector3D p) {
        auto* s = base.addChild(std::make_unique<TSceneSphere>());
        s->setRadius(0.03f);
        s->setPosition(p);
        manager.add(s, TCollisionBounds::Sphere);
        return s;
    };
    auto* at005 = makeEvent({0.05f, 0, 0});
    makeEvent({0, 0.06f, 0});
    makeEvent({0.051f, 0, 0}); // overlaps at005: an event pair, never reported
    QList<QPair<TSceneObject*, TSceneObject*>> reports;
    manager.onCollision = [&](TSceneObject* a, TSceneObject* b) { reports.append(qMakePair(a, b)); };
    // At005 at 0.05 and the sphere at 0.051 lie within 0.03·√3 ≈ 0.052 of the marker, and the one
    // at 0.06 does not, so two marker–event pairs are reported, the first in the order of adding.
    manager.CheckCollisions();
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports[0], qMakePair(static_cast<TSceneObject*>(marker), static_cast<TSceneObject*>(at005)));
    QCOMPARE(TCollisionManager::HitRadius(*at005), 0.03f * std::sqrt(3.0f));
}

void TstScene::collisionSeesChangesAfterAdding()
{
    // The manager keeps positions and radii: every later move, resize and
    // adoption must reach it.
    TSceneObject base(TSceneObject::Kind::Dummy);
    TCollisionManager manager;
    auto* marker = base.addChild(std::make_unique<TSceneSphere>());
    manager.add(marker, TCollisionBounds::Point);
    auto* event = base.addChild(std::make_unique<TSceneSphere>());
    manager.add(event, TCollisionBounds::Sphere);
    // Loose has no parent, so its position is already a world position.
    auto loose = std::make_unique<TSceneSphere>();
    manager.add(loose.get(), TCollisionBounds::Sphere);
    loose->setPosition({5, 0, 0});
    int touches = 0;
    TSceneObject* touched = nullptr;
    manager.onCollision = [&](TSceneObject*, TSceneObject* b) {
        ++touches;
        touched = b;
    };
    auto check = [&] {
        touches = 0;
        touched = nullptr;
        manager.CheckCollisions();
        return touched;
    };
    event->setRadius(0.03f);
    event->setPosition({1, 0, 0});
    // The marker sits at the origin, one unit from the event, so there is no hit.
    QCOMPARE(check(), nullptr);
    marker->setPosition({1, 0.04f, 0});
    // Moved to (1, 0.04, 0), the marker is 0.04 from the event, within 0.03·√3 ≈ 0.052.
    QCOMPARE(check(), event);
    event->setRadius(0.02f); // hit radius 0.0346
    QCOMPARE(check(), nullptr);
    base.setPosition({4, -0.04f, 0}); // the marker reaches the loose sphere in the world
    // With the base moved, the marker's world position is (5, 0, 0), the same as loose's. The
    // event's world position is then (5, −0.04, 0), still 0.04 away and outside 0.0346.
    QCOMPARE(check(), loose.get());
    // addChild takes ownership and leaves loose empty; adopted points to the same sphere.
    TSceneSphere* adopted = base.addChild(std::move(loose));
    QCOMPARE(check(), nullptr); // now at 5, 0, 0 in the base's frame
    adopted->setPosition({1, 0.04f, 0});
    // Adopted now shares the marker's place in the base's frame.
    QCOMPARE(check(), adopted);
    // The event, at 0.04 from the marker against a hit radius of 0.0346, still does not touch it,
    // so only adopted was reported.
    QCOMPARE(touches, 1);
}

void TstScene::destroyedObjectsLeaveTheCollisionManager()
{
    TSceneObject base(TSceneObject::Kind::Dummy);
    TCollisionManager manager;
    auto* marker = base.addChild(std::make_unique<TSceneSphere>());
    manager.add(marker, TCollisionBounds::Point);
    std::vector<TSceneObject*> events;
    for (int i = 0; i < 5; ++i) {
        auto* s = base.addChild(std::make_unique<TSceneSphere>());
        s->setRadius(0.03f);
        manager.add(s, TCollisionBounds::Sphere);
        events.push_back(s);
    }
    // Destroying children must also remove them from the manager, or it would report dead objects.
    base.destroyChildren({events[1], events[3]});
    QCOMPARE(base.children().size(), size_t(4));
    int count = 0;
    manager.onCollision = [&](TSceneObject*, TSceneObject* b) {
        QVERIFY(b == events[0] || b == events[2] || b == events[4]);
        ++count;
    };
    manager.CheckCollisions();
    // All spheres are left at the origin with the marker, so each of the three left is hit.
    QCOMPARE(count, 3);
}

void TstScene::crowdReportedInOrderOfAdding()
{
    // Hundreds of spheres of all sizes around the marker, spread over many
    // cells, one in another frame and some removed: the pairs reported are
    // those of a plain scan of every sphere, in the order they were added.
    TSceneObject world(TSceneObject::Kind::Dummy);
    auto* base = world.addChild(std::make_unique<TSceneObject>(TSceneObject::Kind::Dummy));
    auto* other = world.addChild(std::make_unique<TSceneObject>(TSceneObject::Kind::Dummy));
    // Sphere 37 is placed in this frame, which is shifted 0.01 in x, so its world position differs
    // from its local one.
    other->setPosition({0.01f, 0, 0});
    TCollisionManager manager;
    auto* marker = base->addChild(std::make_unique<TSceneSphere>());
    marker->setPosition({0.3f, -0.2f, 0.1f});
    manager.add(marker, TCollisionBounds::Point);
    std::vector<TSceneSphere*> spheres;
    for (int i = 0; i < 600; ++i) {
        TSceneObject* frame = i == 37 ? other : base;
        auto* s = frame->addChild(std::make_unique<TSceneSphere>());
        // Every seventh sphere is larger, giving a wider hit radius.
        s->setRadius(i % 7 == 0 ? 0.06f : 0.02f);
        // A scrambled walk around the marker, so that neighbouring slots lie in different cells.
        const int k = (i * 7919) % 600;
        s->setPosition(marker->position() + QVector3D(std::cos(k * 0.7f), std::sin(k * 1.3f), std::cos(k * 0.4f)) * (0.002f * float(k % 90)));
        manager.add(s, TCollisionBounds::Sphere);
        spheres.push_back(s);
    }
    base->destroyChildren({spheres[5], spheres[300]});
    // The higher index is erased first so that index 5 still names the same sphere.
    spheres.erase(spheres.begin() + 300);
    spheres.erase(spheres.begin() + 5);
    // Removal moves the last sphere into the freed place: the manager's order is that of the slots.
    std::sort(spheres.begin(), spheres.end(), [](auto* a, auto* b) { return a->watchSlot() < b->watchSlot(); });
    QList<TSceneObject*> expected;
    for (TSceneSphere* s : spheres)
        if ((s->absolutePosition() - marker->absolutePosition()).length() <= TCollisionManager::HitRadius(*s))
            expected.append(s);
    QList<TSceneObject*> reported;
    manager.onCollision = [&](TSceneObject* a, TSceneObject* b) {
        QCOMPARE(a, marker);
        reported.append(b);
    };
    manager.CheckCollisions();
    // More than fifty expected hits make sure the comparison is not trivially passed by an empty
    // list.
    QVERIFY(expected.size() > 50);
    QCOMPARE(reported, expected);
}

QTEST_GUILESS_MAIN(TstScene)
#include "tst_scene.moc"
