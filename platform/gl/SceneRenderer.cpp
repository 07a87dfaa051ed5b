#include "platform/gl/SceneRenderer.h"

#include "platform/scene/Projection.h"
#include "platform/scene/SceneShapes.h"
#include "platform/scene/SphereMesh.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

// The lighting of fixed-function OpenGL for one point of a surface, in eye
// space: emission, global ambient, and one point light with ambient,
// diffuse, specular and attenuation. Shared by the meshes (per vertex) and
// the sphere impostors (per pixel).
const char* const LightingSource = R"(
uniform vec4 uAmbient;
uniform vec4 uDiffuse;
uniform vec4 uEmission;
uniform vec4 uSpecular;
uniform float uShininess;
uniform vec4 uGlobalAmbient;
uniform bool uLightOn;
uniform vec3 uLightPosition;
uniform vec4 uLightAmbient;
uniform vec4 uLightDiffuse;
uniform vec4 uLightSpecular;
uniform vec3 uAttenuation;

vec4 shade(vec3 n, vec3 p)
{
    vec3 c = uEmission.rgb + uGlobalAmbient.rgb * uAmbient.rgb;
    if (uLightOn) {
        vec3 toLight = uLightPosition - p;
        float d = length(toLight);
        vec3 l = toLight / d;
        float att = 1.0 / (uAttenuation.x + uAttenuation.y * d + uAttenuation.z * d * d);
        float nl = max(dot(n, l), 0.0);
        vec3 lit = uLightAmbient.rgb * uAmbient.rgb + nl * uLightDiffuse.rgb * uDiffuse.rgb;
        if (nl > 0.0) {
            vec3 h = normalize(l + vec3(0.0, 0.0, 1.0));
            float nh = max(dot(n, h), 0.0);
            float sp = uShininess > 0.0 ? pow(nh, uShininess) : 1.0; // pow(0, 0) is undefined
            lit += sp * uLightSpecular.rgb * uSpecular.rgb;
        }
        c += att * lit;
    }
    return vec4(clamp(c, 0.0, 1.0), uDiffuse.a);
}
)";

const char* const VertexShader = R"(
attribute vec3 aPosition;
attribute vec3 aNormal;
// The object's model matrix by columns: one per instance, or constant.
attribute vec4 aModel0;
attribute vec4 aModel1;
attribute vec4 aModel2;
attribute vec4 aModel3;
uniform mat4 uView;
uniform mat4 uProjection;
uniform bool uTwoSided;
varying vec4 vFront;
varying vec4 vBack;

void main()
{
    mat4 mv = uView * mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 p = (mv * vec4(aPosition, 1.0)).xyz;
    // Frames are rigid and scaled evenly, so the upper 3 x 3 part turns normals.
    vec3 n = normalize(mat3(mv) * aNormal);
    vFront = shade(n, p);
    vBack = uTwoSided ? shade(-n, p) : vFront;
    gl_Position = uProjection * vec4(p, 1.0);
}
)";

const char* const FragmentShader = R"(
#version 120
uniform bool uTwoSided;
varying vec4 vFront;
varying vec4 vBack;
void main()
{
    gl_FragColor = (gl_FrontFacing || !uTwoSided) ? vFront : vBack;
}
)";

// A sphere impostor: one square per sphere, facing the eye and large enough
// to hold the sphere's outline; each pixel finds the sphere's point under it
// and its normal, is lit there and takes that point's depth. The spheres are
// small beside their distance from the eye and from the light, so the
// square's own axes stand for the directions of the rays through it, and
// the light's direction and attenuation are taken at the centre, once per
// corner; what is left per pixel is a square root and a few products. The
// four corners of every square are plain vertices of one draw: a software
// renderer pays for each instance of an instanced draw as for a draw of its
// own.
const char* const ImpostorVertexShader = R"(
attribute vec2 aCorner; // -1 or 1 on each axis
attribute vec4 aSphere; // the centre in the world, and the radius
uniform mat4 uView;
uniform mat4 uProjection;
varying vec2 vSquare;  // the point on the square, the radius as unit
varying vec3 vDiffuse; // what a surface facing the light adds
varying vec3 vToLight; // on the square's axes (x, y, towards the eye)
varying vec3 vBase;    // emission and ambient
varying vec3 vSpecular;
varying vec3 vHalf;    // on the square's axes
varying vec2 vDepth;   // eye z of the centre, and what the radius adds towards the eye

void main()
{
    vec3 c = (uView * vec4(aSphere.xyz, 1.0)).xyz; // the view is rigid
    float r = aSphere.w;
    float d = length(c);
    vec3 w = c / d; // from the eye through the centre
    vec3 u = normalize(cross(w, abs(w.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0)));
    vec3 v = cross(u, w);
    mat3 toSquare = mat3(u.x, v.x, -w.x, u.y, v.y, -w.y, u.z, v.z, -w.z);
    vBase = uEmission.rgb + uGlobalAmbient.rgb * uAmbient.rgb;
    vDiffuse = vec3(0.0);
    vSpecular = vec3(0.0);
    vToLight = vec3(0.0, 0.0, 1.0);
    vHalf = vToLight;
    if (uLightOn) {
        vec3 toLight = uLightPosition - c;
        float dl = length(toLight);
        float att = 1.0 / (uAttenuation.x + uAttenuation.y * dl + uAttenuation.z * dl * dl);
        vec3 l = toLight / dl;
        vToLight = toSquare * l;
        vHalf = toSquare * normalize(l + vec3(0.0, 0.0, 1.0));
        vBase += att * uLightAmbient.rgb * uAmbient.rgb;
        vDiffuse = att * uLightDiffuse.rgb * uDiffuse.rgb;
        vSpecular = att * uLightSpecular.rgb * uSpecular.rgb;
    }
    vDepth = vec2(c.z, -w.z * r);
    if (d <= r * 1.0001) {
        // The eye is inside: nothing of the sphere faces it.
        vSquare = vec2(2.0);
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    // The cone from the eye around the sphere cuts the plane through the
    // centre in a circle of this radius.
    float s = d / sqrt(d * d - r * r);
    vSquare = s * aCorner;
    gl_Position = uProjection * vec4(c + r * (vSquare.x * u + vSquare.y * v), 1.0);
}
)";

const char* const ImpostorFragmentShader = R"(
#version 120
uniform vec4 uDiffuse;
uniform float uShininess;
uniform bool uSpecularOn;
uniform vec2 uDepth; // the projection's z row: eye z to clip z
varying vec2 vSquare;
varying vec3 vDiffuse;
varying vec3 vToLight;
varying vec3 vBase;
varying vec3 vSpecular;
varying vec3 vHalf;
varying vec2 vDepth;

void main()
{
    float rr = dot(vSquare, vSquare);
    if (rr > 1.0)
        discard;
    vec3 n = vec3(vSquare, sqrt(1.0 - rr));
    float nl = max(dot(n, vToLight), 0.0);
    vec3 c = vBase + nl * vDiffuse;
    if (uSpecularOn && nl > 0.0)
        c += (uShininess > 0.0 ? pow(max(dot(n, vHalf), 0.0), uShininess) : 1.0) * vSpecular;
    gl_FragColor = vec4(clamp(c, 0.0, 1.0), uDiffuse.a);
    // Clip z over clip w (= -z), from 0 at the near plane to 1 at the far one.
    float z = vDepth.x + n.z * vDepth.y;
    gl_FragDepth = 0.5 * (-uDepth.x - uDepth.y / z) + 0.5;
}
)";

QByteArray withLighting(const char* main)
{
    return QByteArray("#version 120\n") + LightingSource + main;
}

} // namespace

TSceneRenderer::TSceneRenderer() = default;

TSceneRenderer::~TSceneRenderer() = default;

bool TSceneRenderer::initialize()
{
    initializeOpenGLFunctions();
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, withLighting(VertexShader))
        || !program->addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentShader)) {
        m_error = program->log();
        return false;
    }
    program->bindAttributeLocation("aPosition", 0);
    program->bindAttributeLocation("aNormal", 1);
    for (int c = 0; c < 4; ++c)
        program->bindAttributeLocation(QByteArray("aModel") + QByteArray::number(c), ModelAttribute + c);
    if (!program->link()) {
        m_error = program->log();
        return false;
    }
    m_program = std::move(program);
    // Instanced drawing where the context has it (OpenGL 3.3 and later);
    // otherwise each instance is drawn with its matrix as a constant attribute.
    const QSurfaceFormat f = QOpenGLContext::currentContext()->format();
    m_instancing = f.version() >= qMakePair(3, 3) && !QOpenGLContext::currentContext()->isOpenGLES();
    if (m_instancing)
        m_extra = QOpenGLContext::currentContext()->extraFunctions();
    initializeImpostors();
    return true;
}

// Without them (a shader the driver refuses) long runs keep their meshes.
void TSceneRenderer::initializeImpostors()
{
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, withLighting(ImpostorVertexShader))
        || !program->addShaderFromSourceCode(QOpenGLShader::Fragment, ImpostorFragmentShader))
        return;
    program->bindAttributeLocation("aCorner", 0);
    program->bindAttributeLocation("aSphere", 1);
    if (!program->link())
        return;
    m_impostorVertices.create();
    m_impostorVertices.setUsagePattern(QOpenGLBuffer::StreamDraw);
    m_impostorIndices.create();
    m_impostorProgram = std::move(program);
}

void TSceneRenderer::release()
{
    for (auto& [key, gpu] : m_meshes) {
        gpu.vertices.destroy();
        gpu.indices.destroy();
    }
    m_meshes.clear();
    m_instanceBuffer.destroy();
    m_impostorVertices.destroy();
    m_impostorIndices.destroy();
    m_impostorIndexCount = 0;
    m_program.reset();
    m_impostorProgram.reset();
}

void TSceneRenderer::upload(GpuMesh& gpu, const TMesh& mesh)
{
    std::vector<float> interleaved;
    interleaved.reserve(mesh.positions.size() * 6);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const QVector3D& p = mesh.positions[i];
        const QVector3D& n = mesh.normals[i];
        interleaved.insert(interleaved.end(), {p.x(), p.y(), p.z(), n.x(), n.y(), n.z()});
    }
    if (!gpu.vertices.isCreated())
        gpu.vertices.create();
    if (!gpu.indices.isCreated())
        gpu.indices.create();
    gpu.vertices.bind();
    gpu.vertices.allocate(interleaved.data(), int(interleaved.size() * sizeof(float)));
    gpu.indices.bind();
    gpu.indices.allocate(mesh.indices.data(), int(mesh.indices.size() * sizeof(quint32)));
    gpu.indexCount = int(mesh.indices.size());
}

TSceneRenderer::GpuMesh& TSceneRenderer::sphereMesh(std::pair<int, int> detail)
{
    GpuMesh& gpu = m_meshes[{0, (quint64(detail.first) << 32) | quint64(detail.second)}];
    if (gpu.version == 0) {
        upload(gpu, SharedSphereMesh(detail.first, detail.second));
        gpu.version = 1;
    }
    gpu.used = true;
    return gpu;
}

TSceneRenderer::GpuMesh& TSceneRenderer::meshFor(const TSceneShape& shape)
{
    if (shape.kind() == TSceneObject::Kind::Sphere) {
        const auto& s = static_cast<const TSceneSphere&>(shape);
        return sphereMesh({s.slices(), s.stacks()});
    }
    const auto& p = static_cast<const TScenePipe&>(shape);
    GpuMesh& gpu = m_meshes[{1, p.uid()}];
    if (gpu.version != p.geometryVersion()) {
        upload(gpu, p.mesh());
        gpu.version = p.geometryVersion();
    }
    gpu.used = true;
    return gpu;
}

void TSceneRenderer::drawRun(GpuMesh& gpu, const TSceneShape& shape, int count)
{
    if (gpu.indexCount == 0 || count == 0)
        return;
    gpu.vertices.bind();
    gpu.indices.bind();
    m_program->enableAttributeArray(0);
    m_program->enableAttributeArray(1);
    m_program->setAttributeBuffer(0, GL_FLOAT, 0, 3, 6 * sizeof(float));
    m_program->setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, 6 * sizeof(float));
    // Closed spheres hide their back faces (so need no back colour); open
    // tubes show their inside.
    const bool sphere = shape.kind() == TSceneObject::Kind::Sphere;
    if (sphere)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    m_program->setUniformValue("uTwoSided", m_twoSided && !sphere);
    setMaterialUniforms(*m_program, shape);

    if (m_instancing) {
        bindInstanceMatrices(*m_program);
        m_extra->glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
        unbindInstanceMatrices(*m_program);
        ++m_drawCalls;
        return;
    }
    for (int k = 0; k < count; ++k) {
        for (int c = 0; c < 4; ++c)
            glVertexAttrib4fv(GLuint(ModelAttribute + c), m_matrices.data() + size_t(k) * 16 + size_t(c) * 4);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        ++m_drawCalls;
    }
}

void TSceneRenderer::setMaterialUniforms(QOpenGLShaderProgram& program, const TSceneShape& shape)
{
    const TSceneMaterial& mat = shape.material();
    program.setUniformValue("uAmbient", mat.ambient);
    program.setUniformValue("uDiffuse", mat.diffuse);
    program.setUniformValue("uEmission", mat.emission);
    program.setUniformValue("uSpecular", mat.specular);
    program.setUniformValue("uShininess", mat.shininess);
}

// The matrices of m_matrices, one per instance.
void TSceneRenderer::bindInstanceMatrices(QOpenGLShaderProgram& program)
{
    if (!m_instanceBuffer.isCreated()) {
        m_instanceBuffer.create();
        m_instanceBuffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
    }
    m_instanceBuffer.bind();
    m_instanceBuffer.allocate(m_matrices.data(), int(m_matrices.size() * sizeof(float)));
    for (int c = 0; c < 4; ++c) {
        program.enableAttributeArray(ModelAttribute + c);
        program.setAttributeBuffer(ModelAttribute + c, GL_FLOAT, int(c * 4 * sizeof(float)), 4, 16 * sizeof(float));
        m_extra->glVertexAttribDivisor(GLuint(ModelAttribute + c), 1);
    }
}

void TSceneRenderer::unbindInstanceMatrices(QOpenGLShaderProgram& program)
{
    for (int c = 0; c < 4; ++c) {
        m_extra->glVertexAttribDivisor(GLuint(ModelAttribute + c), 0);
        program.disableAttributeArray(ModelAttribute + c);
    }
    m_instanceBuffer.release();
}

void TSceneRenderer::collect(const TSceneObject& o, const QMatrix4x4& parent, Frame& frame)
{
    const QMatrix4x4 m = parent * o.localMatrix();
    if (o.visible()) {
        if (o.kind() == TSceneObject::Kind::Sphere) {
            QMatrix4x4 scaled = m;
            const float r = static_cast<const TSceneSphere&>(o).radius();
            scaled.scale(r);
            frame.items.push_back({static_cast<const TSceneShape*>(&o), scaled});
            ++frame.sphereCount;
        } else if (o.kind() == TSceneObject::Kind::Pipe) {
            frame.items.push_back({static_cast<const TSceneShape*>(&o), m});
        } else if (o.kind() == TSceneObject::Kind::Light && !frame.light) {
            frame.light = static_cast<const TSceneLight*>(&o);
            frame.lightMatrix = m;
        }
    }
    for (const auto& child : o.children())
        collect(*child, m, frame);
}

void TSceneRenderer::render(const TScene& scene, const TSceneCamera& camera, QSize viewport,
                            const TRenderOptions& options)
{
    clearViewport(scene, viewport);
    m_drawCalls = 0;
    if (!m_program)
        return;

    Frame frame;
    collect(scene.root(), QMatrix4x4(), frame);
    frame.view = camera.viewMatrix();
    const TFrustum frustum = PerspectiveFrustum(viewport, camera.focalLength(), camera.depthOfView);
    frame.projection = FrustumMatrix(frustum);
    // Pixels covered by one unit at distance one from the eye.
    frame.pixelsPerUnit = float(viewport.height() / 2.0 * frustum.nearPlane / frustum.top);
    frame.viewport = viewport;

    beginFrame(scene, frame, options);
    // Opaque objects first, then the blended ones, each in scene order.
    drawPass(frame, false);
    drawPass(frame, true);
    endFrame();
    dropUnusedPipeMeshes();
}

void TSceneRenderer::clearViewport(const TScene& scene, QSize viewport)
{
    const QColor bg = scene.background();
    glViewport(0, 0, viewport.width(), viewport.height());
    glClearColor(float(bg.redF()), float(bg.greenF()), float(bg.blueF()), 1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TSceneRenderer::beginFrame(const TScene& scene, const Frame& frame, const TRenderOptions& options)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The picture stays opaque: material alphas mix colours, never the picture with what is behind the view.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    m_twoSided = options.twoSidedLighting;
    // Decided for the whole scene, so that a sphere never changes its look
    // when its material changes (the event under the pointer).
    m_impostors = options.sphereImpostors && m_impostorProgram && frame.sphereCount >= ImpostorSceneMinimum;
    if (m_impostors) {
        m_impostorProgram->bind();
        setFrameUniforms(*m_impostorProgram, scene, frame);
    }
    m_program->bind();
    setFrameUniforms(*m_program, scene, frame);
    for (auto& [key, gpu] : m_meshes)
        gpu.used = false;
}

void TSceneRenderer::setFrameUniforms(QOpenGLShaderProgram& program, const TScene& scene, const Frame& frame)
{
    program.setUniformValue("uView", frame.view);
    program.setUniformValue("uProjection", frame.projection);
    program.setUniformValue("uGlobalAmbient", scene.globalAmbient);
    program.setUniformValue("uLightOn", frame.light != nullptr);
    if (const TSceneLight* light = frame.light) {
        program.setUniformValue("uLightPosition", (frame.view * frame.lightMatrix).map(QVector3D(0, 0, 0)));
        program.setUniformValue("uLightAmbient", light->ambient);
        program.setUniformValue("uLightDiffuse", light->diffuse);
        program.setUniformValue("uLightSpecular", light->specular);
        program.setUniformValue("uAttenuation", QVector3D(light->constantAttenuation, light->linearAttenuation,
                                                          light->quadraticAttenuation));
    }
}

// Runs of objects with the same mesh and material (the event spheres) are
// one instanced draw.
void TSceneRenderer::drawPass(const Frame& frame, bool blended)
{
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    const std::vector<DrawItem>& items = frame.items;
    size_t i = 0;
    while (i < items.size()) {
        const TSceneShape* first = items[i].shape;
        if ((first->material().blending == TBlendingMode::Transparency) != blended) {
            ++i;
        } else if (first->kind() != TSceneObject::Kind::Sphere) {
            m_matrices.assign(items[i].model.constData(), items[i].model.constData() + 16);
            drawRun(meshFor(*first), *first, 1);
            ++i;
        } else {
            i = drawSphereRun(frame, i);
        }
    }
}

// A run of spheres with one material: their order does not matter, they
// are opaque to each other. Drawn as impostors in a crowded scene, else by
// tessellation, finer for spheres larger on screen. Returns the index after
// the run.
size_t TSceneRenderer::drawSphereRun(const Frame& frame, size_t i)
{
    const std::vector<DrawItem>& items = frame.items;
    const TSceneShape* first = items[i].shape;
    size_t end = i;
    while (end < items.size() && items[end].shape->kind() == TSceneObject::Kind::Sphere
           && items[end].shape->material() == first->material())
        ++end;
    if (m_impostors) {
        drawImpostorRun(frame, i, end);
        return end;
    }
    std::map<std::pair<int, int>, std::vector<float>> byDetail;
    for (size_t j = i; j < end; ++j) {
        const auto& sphere = static_cast<const TSceneSphere&>(*items[j].shape);
        const float depth = -(frame.view * items[j].model).map(QVector3D(0, 0, 0)).z();
        const float pixels = depth > 0.0f ? sphere.radius() * frame.pixelsPerUnit / depth : 1e6f;
        std::vector<float>& m = byDetail[SphereDetailForSize(sphere.slices(), sphere.stacks(), pixels)];
        m.insert(m.end(), items[j].model.constData(), items[j].model.constData() + 16);
    }
    for (auto& [detail, matrices] : byDetail) {
        m_matrices.swap(matrices);
        drawRun(sphereMesh(detail), *first, int(m_matrices.size() / 16));
    }
    return end;
}

// The spheres of a run worth drawing. Of opaque spheres whose centres fall
// on one pixel, one nearer and at least as large hides the others but for
// a rim narrower than a pixel: where thousands of events crowd a turn of the
// spiral, this spares most of the pixels a software renderer would light and
// throw away. Blended spheres are all drawn, since each one shows.
std::vector<size_t> TSceneRenderer::visibleInCrowd(const Frame& frame, size_t i, size_t end)
{
    std::vector<size_t> kept;
    kept.reserve(end - i);
    if (frame.items[i].shape->material().blending == TBlendingMode::Transparency) {
        for (size_t j = i; j < end; ++j)
            kept.push_back(j);
        return kept;
    }
    struct Nearest {
        float depth, radius;
    };
    std::vector<std::pair<quint64, Nearest>> cellOf(end - i);
    std::unordered_map<quint64, Nearest> nearest;
    nearest.reserve(end - i);
    const QMatrix4x4 toClip = frame.projection * frame.view;
    const float w = float(frame.viewport.width()), h = float(frame.viewport.height());
    for (size_t j = i; j < end; ++j) {
        const QMatrix4x4& m = frame.items[j].model;
        const QVector4D clip = toClip * m.column(3);
        const Nearest here{clip.w(), m.column(0).toVector3D().length()};
        if (here.depth <= 0.0f) {
            cellOf[j - i] = {~quint64(0), here}; // behind the eye: left to the clipping
            continue;
        }
        const float x = std::floor((clip.x() / clip.w() + 1.0f) * 0.5f * w);
        const float y = std::floor((1.0f - clip.y() / clip.w()) * 0.5f * h);
        if (!(std::abs(x) < 1e6f && std::abs(y) < 1e6f)) {
            cellOf[j - i] = {~quint64(0), here};
            continue;
        }
        const quint64 cell = (quint64(quint32(qint32(x))) << 32) | quint32(qint32(y));
        cellOf[j - i] = {cell, here};
        auto [it, added] = nearest.try_emplace(cell, here);
        if (!added && here.depth < it->second.depth)
            it->second = here;
    }
    for (size_t j = i; j < end; ++j) {
        const auto& [cell, here] = cellOf[j - i];
        if (cell != ~quint64(0)) {
            const Nearest& n = nearest.at(cell);
            if (n.depth < here.depth && n.radius >= here.radius)
                continue; // hidden
        }
        kept.push_back(j);
    }
    return kept;
}

void TSceneRenderer::drawImpostorRun(const Frame& frame, size_t i, size_t end)
{
    const std::vector<size_t> spheres = visibleInCrowd(frame, i, end);
    const size_t count = spheres.size();
    // Per corner: its place on the square, then the sphere's centre and radius.
    static constexpr float Corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<float>& v = m_matrices;
    v.clear();
    v.reserve(count * 24);
    for (size_t j : spheres) {
        const QMatrix4x4& m = frame.items[j].model; // the unit sphere scaled by the radius
        const QVector4D centre = m.column(3);
        const float radius = m.column(0).toVector3D().length();
        for (const auto& c : Corners)
            v.insert(v.end(), {c[0], c[1], centre.x(), centre.y(), centre.z(), radius});
    }
    m_impostorIndices.bind();
    if (m_impostorIndexCount < count) {
        std::vector<quint32> indices;
        indices.reserve(count * 6);
        for (quint32 k = 0; k < quint32(count); ++k)
            indices.insert(indices.end(), {4 * k, 4 * k + 1, 4 * k + 2, 4 * k, 4 * k + 2, 4 * k + 3});
        m_impostorIndices.allocate(indices.data(), int(indices.size() * sizeof(quint32)));
        m_impostorIndexCount = count;
    }
    m_impostorVertices.bind();
    m_impostorVertices.allocate(v.data(), int(v.size() * sizeof(float)));

    QOpenGLShaderProgram& program = *m_impostorProgram;
    program.bind();
    const TSceneMaterial& mat = frame.items[i].shape->material();
    setMaterialUniforms(program, *frame.items[i].shape);
    program.setUniformValue("uSpecularOn", frame.light && mat.specular.toVector3D() * frame.light->specular.toVector3D() != QVector3D());
    program.setUniformValue("uDepth", QVector2D(frame.projection(2, 2), frame.projection(2, 3)));
    glDisable(GL_CULL_FACE); // the square's winding depends on its axes
    program.enableAttributeArray(0);
    program.enableAttributeArray(1);
    program.setAttributeBuffer(0, GL_FLOAT, 0, 2, 6 * sizeof(float));
    program.setAttributeBuffer(1, GL_FLOAT, 2 * sizeof(float), 4, 6 * sizeof(float));
    glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_INT, nullptr);
    ++m_drawCalls;
    m_program->bind();
}

void TSceneRenderer::endFrame()
{
    m_program->disableAttributeArray(0);
    m_program->disableAttributeArray(1);
    QOpenGLBuffer::release(QOpenGLBuffer::VertexBuffer);
    QOpenGLBuffer::release(QOpenGLBuffer::IndexBuffer);
    m_program->release();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// The buffers of pipes that left the scene.
void TSceneRenderer::dropUnusedPipeMeshes()
{
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (it->first.first == 1 && !it->second.used) {
            it->second.vertices.destroy();
            it->second.indices.destroy();
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
}
