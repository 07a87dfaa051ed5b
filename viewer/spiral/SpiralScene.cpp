/*
 * Builds the spiral's scene graph once. It holds a light; a dummy base frame that carries the past
 * pipe, the marker sphere, the future pipe and the arrow; and a camera hung on a target dummy.
 * Event spheres are added later under the same base and freed together. Their materials come from
 * the marker's, with fixed event and highlight colours. BuildSpiralPipes refills the three pipes
 * from the geometry nodes, sets their radii and divisions again, and copies the marker's material
 * onto the arrow at each build.
 */
#include "viewer/spiral/SpiralScene.h"

#include "viewer/spiral/SpiralGeometry.h"

#include <memory>

namespace {

// Tube radii and divisions, set when the scene is made and again each time
// the tubes are built.
constexpr float PastRadius = 0.01f;
// The future tube is half as thick as the past one, and the arrow tube is thicker than both.
constexpr float FutureRadius = 0.005f;
constexpr float ArrowRadius = 0.03f;
constexpr int TubeDivisions = 4;

TSceneMaterial pastMaterial()
{
    TSceneMaterial m;
    m.ambient = {0.125490203f, 0.176470593f, 0.215686277f, 1};
    m.diffuse = {0.301960796f, 0.65882355f, 0.666666687f, 1};
    m.emission = {0.0705882385f, 0.0549019612f, 0.0470588244f, 1};
    m.specular = {0, 0, 0, 1};
    return m;
}

TSceneMaterial markerMaterial()
{
    TSceneMaterial m;
    m.ambient = {0, 0, 0, 0};
    // Alpha 0.7 with Transparency blending draws the marker see-through. The image dialog keeps
    // this alpha apart because ReadSceneColours drops it.
    m.diffuse = {1, 0, 0, 0.699999988f};
    m.emission = {0.117647059f, 0.117647059f, 0.117647059f, 0};
    m.specular = {0.117647059f, 0.117647059f, 0.117647059f, 0};
    m.blending = TBlendingMode::Transparency;
    return m;
}

TSceneMaterial futureMaterial()
{
    TSceneMaterial m;
    m.ambient = {0.2f, 0.2f, 0.2f, 1};
    m.diffuse = {0.239215687f, 0.843137264f, 0.247058824f, 0.42899999f};
    m.emission = {0, 0, 0, 1};
    m.specular = {0, 0, 0, 1};
    return m;
}

} // namespace

TSpiralScene::TSpiralScene()
{
    TSceneObject& world = GLScene1.root();
    GLScene1.setBackground(QColor(0, 128, 128));

    // The child is owned by its parent through the unique_ptr; the returned pointer is kept for
    // later access.
    GLLightSource1 = world.addChild(std::make_unique<TSceneLight>(QStringLiteral("GLLightSource1")));
    GLLightSource1->setPosition({5, 0, 0});
    GLLightSource1->ambient = {1, 1, 1, 1};
    GLLightSource1->diffuse = {1, 1, 1, 1};
    GLLightSource1->specular = {0, 0, 0, 1};
    GLLightSource1->constantAttenuation = 0.7f;
    GLLightSource1->linearAttenuation = 0;
    GLLightSource1->quadraticAttenuation = 0;

    // The base gets its frame before the spiral's parts are added under it.
    BaseSpirale = world.addChild(std::make_unique<TSceneObject>(TSceneObject::Kind::Dummy, QStringLiteral("BaseSpirale")));
    ResetBaseFrame();

    Spirale = BaseSpirale->addChild(std::make_unique<TScenePipe>(QStringLiteral("Spirale")));
    Spirale->setRadius(PastRadius);
    Spirale->setSides(6);
    Spirale->setDivisions(TubeDivisions);
    Spirale->setSplineMode(TPipeSplineMode::CubicSpline);
    Spirale->setMaterial(pastMaterial());

    SpherePos = BaseSpirale->addChild(std::make_unique<TSceneSphere>(QStringLiteral("SpherePos")));
    SpherePos->setRadius(0.05f);
    SpherePos->setTessellation(20, 20);
    SpherePos->setMaterial(markerMaterial());
    // The marker is registered as a point, while event spheres are registered with sphere bounds.
    CollisionManager1.add(SpherePos, TCollisionBounds::Point);

    Spirale2 = BaseSpirale->addChild(std::make_unique<TScenePipe>(QStringLiteral("Spirale2")));
    Spirale2->setRadius(FutureRadius);
    Spirale2->setSides(6);
    Spirale2->setDivisions(TubeDivisions);
    Spirale2->setSplineMode(TPipeSplineMode::CubicSpline);
    Spirale2->setMaterial(futureMaterial());

    Fleche = BaseSpirale->addChild(std::make_unique<TScenePipe>(QStringLiteral("Fleche")));
    Fleche->setRadius(ArrowRadius);
    Fleche->setSides(16);
    // The arrow's divisions are set only in BuildSpiralPipes.
    Fleche->setSplineMode(TPipeSplineMode::Lines);

    CibleCamera = world.addChild(std::make_unique<TSceneObject>(TSceneObject::Kind::Dummy, QStringLiteral("CibleCamera")));
    CibleCamera->setPosition({0, 0.699999988f, 0});
    CibleCamera->setDirection({0.947220623f, -0.32058242f, 0});
    CibleCamera->setUp({0.320578247f, 0.947208285f, -0.0051054405f});

    GLCamera1 = CibleCamera->addChild(std::make_unique<TSceneCamera>(QStringLiteral("GLCamera1")));
    GLCamera1->setPosition({0, 0, 4});
    GLCamera1->setDirection({0, 0, 1});
    GLCamera1->setUp({0, 1, 0});
    // The camera hangs on CibleCamera and also aims at it.
    GLCamera1->target = CibleCamera;
    GLCamera1->setFocalLength(80);
    GLCamera1->depthOfView = 100;
}

void TSpiralScene::ResetBaseFrame()
{
    BaseSpirale->setUp({0, 0, -1});
    BaseSpirale->setDirection({0.707106769f, 0.707106769f, 0});
    BaseSpirale->setPosition({0, BaseY, 0});
}

TSceneMaterial TSpiralScene::EventMaterial(const TSceneMaterial& marker, const TSceneMaterial& past)
{
    TSceneMaterial m = marker;
    // An event takes the marker's material with the past pipe's blending in place of the marker's
    // Transparency.
    m.blending = past.blending;
    return EventColours(m);
}

TSceneMaterial TSpiralScene::EventColours(TSceneMaterial m)
{
    m.diffuse = {0, 0.5f, 0.5f, 1};
    // The diffuse alpha is set to 1, and the emission keeps the alpha it came with.
    m.emission = {0, 0.5f, 0.5f, m.emission.w()};
    return m;
}

TSceneMaterial TSpiralScene::HighlightMaterial(TSceneMaterial m)
{
    m.diffuse = {0.5f, 0.5f, 0, 1};
    m.emission = {0.5f, 0.5f, 0, m.emission.w()};
    return m;
}

void TSpiralScene::HighlightEvent(TSceneSphere& sphere, bool highlighted)
{
    // Unhighlighting writes the fixed event colours back into the sphere's material.
    sphere.setMaterial(highlighted ? HighlightMaterial(sphere.material()) : EventColours(sphere.material()));
}

TSceneSphere* TSpiralScene::CreateEventSphere(int index, double date)
{
    auto* sphere = BaseSpirale->addChild(std::make_unique<TSceneSphere>(QStringLiteral("Evenement%1").arg(index + 1)));
    sphere->setRadius(0.03f);
    sphere->setTessellation(20, 20);
    sphere->setMaterial(EventMaterial(SpherePos->material(), Spirale->material()));
    // Tags are 1-based: index 0 gives tag 1 and the name "Evenement1".
    sphere->tag = index + 1;
    CollisionManager1.add(sphere, TCollisionBounds::Sphere);
    PlaceSphereOnSpiral(*sphere, SpiralTurns, date, SpiralPitch, SpiralRadius);
    return sphere;
}

void TSpiralScene::FreeEventSpheres()
{
    // The list is copied into the call, then cleared, so no stale sphere pointers stay in
    // EventSpheres.
    BaseSpirale->destroyChildren(std::vector<TSceneObject*>(EventSpheres.cbegin(), EventSpheres.cend()));
    EventSpheres.clear();
}

void BuildSpiralPipes(TSpiralScene& scene, int turns, double pitch, double radius)
{
    scene.Spirale->clearNodes();
    scene.Spirale->setRadius(PastRadius);
    scene.Spirale->setDivisions(TubeDivisions);
    for (const QVector3D& p : PastSpiralNodes(turns, pitch, radius))
        scene.Spirale->addNode(p);

    scene.Spirale2->clearNodes();
    scene.Spirale2->setRadius(FutureRadius);
    scene.Spirale2->setDivisions(TubeDivisions);
    for (const QVector3D& p : FutureHelixNodes(turns, pitch, radius))
        scene.Spirale2->addNode(p);

    // The arrow copies the marker's current material at each build.
    scene.Fleche->setMaterial(scene.SpherePos->material());
    scene.Fleche->clearNodes();
    scene.Fleche->setRadius(ArrowRadius);
    scene.Fleche->setDivisions(TubeDivisions);
    const auto arrow = ArrowNodes(turns, pitch, radius);
    scene.Fleche->addNode(arrow[0]);
    scene.Fleche->addNode(arrow[1]);
    // Node 1's radius factor of 0.001 shrinks the tube there to a near point, turning the two-node
    // pipe into a cone.
    scene.Fleche->setNodeRadiusFactor(1, 0.001f);
}
