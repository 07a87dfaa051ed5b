/*
 * Draws a scene with one GLSL 1.20 program that lights each vertex and computes a colour for its
 * front and its back; the fragment stage picks one of the two by facing. initialize compiles and
 * links the program, and render needs it to have succeeded to draw anything. Each frame walks the
 * object tree into draw items, takes the first visible light, then draws the opaque items before
 * the blended ones. GPU meshes are cached in m_meshes: sphere meshes last until release, and a
 * pipe's buffers are dropped at the end of any frame that did not draw it.
 */
#include "platform/SceneRenderer.h"

#include "platform/Projection.h"
#include "platform/SceneShapes.h"

#include <vector>

namespace {

// Lighting is done in eye space. The half vector uses the fixed eye direction (0, 0, 1), so the
// highlight does not depend on where the vertex lies on screen. Alpha is always the material's
// diffuse alpha. With attenuation (1, 0, 0) the factor is 1 at any distance; with (0, 0, 1) and a
// light 2 units away it is 1/4.
const char* const VertexShader = R"(
#version 120
attribute vec3 aPosition;
attribute vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModelView;
uniform mat3 uNormalMatrix;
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
varying vec4 vFront;
varying vec4 vBack;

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

void main()
{
    vec3 p = (uModelView * vec4(aPosition, 1.0)).xyz;
    vec3 n = normalize(uNormalMatrix * aNormal);
    vFront = shade(n, p);
    vBack = shade(-n, p);
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// The back colour is used only when two-sided lighting is on and the fragment faces away;
// otherwise back faces show the front colour.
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

// For spheres the model matrix includes scaling by the radius, because the cached sphere mesh is
// keyed by slices and stacks only and is shared by spheres of every radius.
struct DrawItem {
    const TSceneShape* shape;
    QMatrix4x4 model;
};

// Depth first, parents before children, each matrix being the parent's times the local one. An
// invisible object is not drawn, but its children are still visited. Only the first visible light
// met in this order is kept.
void collect(const TSceneObject& o, const QMatrix4x4& parent, std::vector<DrawItem>& items, const TSceneLight*& light,
             QMatrix4x4& lightMatrix)
{
    const QMatrix4x4 m = parent * o.localMatrix();
    if (o.visible()) {
        if (o.kind() == TSceneObject::Kind::Sphere) {
            QMatrix4x4 scaled = m;
            const float r = static_cast<const TSceneSphere&>(o).radius();
            scaled.scale(r);
            items.push_back({static_cast<const TSceneShape*>(&o), scaled});
        } else if (o.kind() == TSceneObject::Kind::Pipe) {
            items.push_back({static_cast<const TSceneShape*>(&o), m});
        } else if (o.kind() == TSceneObject::Kind::Light && !light) {
            light = static_cast<const TSceneLight*>(&o);
            lightMatrix = m;
        }
    }
    for (const auto& child : o.children())
        collect(*child, m, items, light, lightMatrix);
}

} // namespace

TSceneRenderer::TSceneRenderer() = default;

TSceneRenderer::~TSceneRenderer() = default;

// On failure m_error holds the shader log and m_program stays empty, so render then only clears
// the view.
bool TSceneRenderer::initialize()
{
    initializeOpenGLFunctions();
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, VertexShader)
        || !program->addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentShader)) {
        m_error = program->log();
        return false;
    }
    // The locations must be bound before linking to take effect; 0 and 1 are the attribute indices
    // render sets up.
    program->bindAttributeLocation("aPosition", 0);
    program->bindAttributeLocation("aNormal", 1);
    if (!program->link()) {
        m_error = program->log();
        return false;
    }
    m_program = std::move(program);
    return true;
}

// Afterwards m_program is empty, so render only clears until initialize succeeds again.
void TSceneRenderer::release()
{
    for (auto& [key, gpu] : m_meshes) {
        gpu.vertices.destroy();
        gpu.indices.destroy();
    }
    m_meshes.clear();
    m_program.reset();
}

// Each vertex becomes six floats, position then normal: vertex i sits at floats 6i to 6i + 5, with
// a stride of 24 bytes. Needs at least as many normals as positions. The buffers are created on
// first use and refilled after that.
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
    // Indices are 32-bit, matching the GL_UNSIGNED_INT in glDrawElements.
    gpu.indices.allocate(mesh.indices.data(), int(mesh.indices.size() * sizeof(quint32)));
    gpu.indexCount = int(mesh.indices.size());
}

TSceneRenderer::GpuMesh& TSceneRenderer::meshFor(const TSceneShape& shape)
{
    if (shape.kind() == TSceneObject::Kind::Sphere) {
        const auto& s = static_cast<const TSceneSphere&>(shape);
        // Key kind 0 is a sphere, with slices in the high 32 bits and stacks in the low ones:
        // slices 3 and stacks 2 give 0x0000000300000002.
        GpuMesh& gpu = m_meshes[{0, (quint64(s.slices()) << 32) | quint64(s.stacks())}];
        // Version 0 marks an entry never uploaded; a sphere's mesh is uploaded once.
        if (gpu.version == 0) {
            upload(gpu, s.mesh());
            gpu.version = 1;
        }
        // Marks the mesh as drawn this frame, so the clean-up at the end of render keeps it.
        gpu.used = true;
        return gpu;
    }
    const auto& p = static_cast<const TScenePipe&>(shape);
    GpuMesh& gpu = m_meshes[{1, p.uid()}];
    // A pipe is uploaded again whenever its geometry version differs from the one stored.
    if (gpu.version != p.geometryVersion()) {
        upload(gpu, p.mesh());
        gpu.version = p.geometryVersion();
    }
    gpu.used = true;
    return gpu;
}

void TSceneRenderer::render(const TScene& scene, const TSceneCamera& camera, QSize viewport,
                            const TRenderOptions& options)
{
    const QColor bg = scene.background();
    // The view is cleared to the background even when there is no program, with the alpha cleared
    // to 1 under a full colour mask.
    glViewport(0, 0, viewport.width(), viewport.height());
    glClearColor(float(bg.redF()), float(bg.greenF()), float(bg.blueF()), 1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Reset before the early return, so the count reads 0 when nothing could be drawn.
    m_drawCalls = 0;
    if (!m_program)
        return;

    std::vector<DrawItem> items;
    const TSceneLight* light = nullptr;
    QMatrix4x4 lightMatrix;
    collect(scene.root(), QMatrix4x4(), items, light, lightMatrix);

    const QMatrix4x4 view = camera.viewMatrix();
    const QMatrix4x4 projection = FrustumMatrix(PerspectiveFrustum(viewport, camera.focalLength(), camera.depthOfView));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The picture stays opaque: material alphas mix colours, never the picture with what is behind the view.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    m_program->bind();
    m_program->setUniformValue("uGlobalAmbient", scene.globalAmbient);
    m_program->setUniformValue("uTwoSided", options.twoSidedLighting);
    m_program->setUniformValue("uLightOn", light != nullptr);
    if (light) {
        // The light's world origin is taken through the view, so it is in the same eye space as
        // the vertex positions the shader lights.
        m_program->setUniformValue("uLightPosition", (view * lightMatrix).map(QVector3D(0, 0, 0)));
        m_program->setUniformValue("uLightAmbient", light->ambient);
        m_program->setUniformValue("uLightDiffuse", light->diffuse);
        m_program->setUniformValue("uLightSpecular", light->specular);
        m_program->setUniformValue("uAttenuation", QVector3D(light->constantAttenuation, light->linearAttenuation,
                                                             light->quadraticAttenuation));
    }
    // Looked up once per frame; the per-object uniforms below are set by location.
    const int locMvp = m_program->uniformLocation("uMvp");
    const int locMv = m_program->uniformLocation("uModelView");
    const int locNormal = m_program->uniformLocation("uNormalMatrix");
    const int locAmbient = m_program->uniformLocation("uAmbient");
    const int locDiffuse = m_program->uniformLocation("uDiffuse");
    const int locEmission = m_program->uniformLocation("uEmission");
    const int locSpecular = m_program->uniformLocation("uSpecular");
    const int locShininess = m_program->uniformLocation("uShininess");

    // meshFor sets these flags again for every item it is asked for; a hidden pipe is thus dropped
    // and uploaded anew when it is shown again.
    for (auto& [key, gpu] : m_meshes)
        gpu.used = false;

    // The last mesh bound: consecutive items with the same mesh, such as ten spheres of equal
    // slices and stacks, bind it only once.
    const GpuMesh* bound = nullptr;
    TSceneMaterial current;
    // Even a first material equal to the default one must be sent, since no material uniform has
    // been set yet.
    bool haveMaterial = false;
    // Opaque objects first, then the blended ones, each in scene order.
    for (const bool blendedPass : {false, true}) {
        if (blendedPass) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        for (const DrawItem& item : items) {
            const TSceneMaterial& mat = item.shape->material();
            if ((mat.blending == TBlendingMode::Transparency) != blendedPass)
                continue;
            GpuMesh& gpu = meshFor(*item.shape);
            // An empty mesh is neither bound nor drawn.
            if (gpu.indexCount == 0)
                continue;
            if (&gpu != bound) {
                gpu.vertices.bind();
                gpu.indices.bind();
                m_program->enableAttributeArray(0);
                m_program->enableAttributeArray(1);
                // A stride of six floats with the normal at an offset of three floats matches the
                // layout written by upload.
                m_program->setAttributeBuffer(0, GL_FLOAT, 0, 3, 6 * sizeof(float));
                m_program->setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, 6 * sizeof(float));
                bound = &gpu;
            }
            // Closed spheres hide their back faces; open tubes show their inside.
            if (item.shape->kind() == TSceneObject::Kind::Sphere)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
            const QMatrix4x4 mv = view * item.model;
            m_program->setUniformValue(locMvp, projection * mv);
            m_program->setUniformValue(locMv, mv);
            m_program->setUniformValue(locNormal, mv.normalMatrix());
            // The material uniforms are sent only when the material differs from the last one
            // sent.
            if (!haveMaterial || !(current == mat)) {
                m_program->setUniformValue(locAmbient, mat.ambient);
                m_program->setUniformValue(locDiffuse, mat.diffuse);
                m_program->setUniformValue(locEmission, mat.emission);
                m_program->setUniformValue(locSpecular, mat.specular);
                m_program->setUniformValue(locShininess, mat.shininess);
                current = mat;
                haveMaterial = true;
            }
            // The indices come from the bound element buffer, starting at offset 0.
            glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
            ++m_drawCalls;
        }
    }
    // Attribute arrays are disabled and buffers released only when something was bound.
    if (bound) {
        m_program->disableAttributeArray(0);
        m_program->disableAttributeArray(1);
        QOpenGLBuffer::release(QOpenGLBuffer::VertexBuffer);
        QOpenGLBuffer::release(QOpenGLBuffer::IndexBuffer);
    }
    m_program->release();
    // Leaves blending and culling off and the colour mask full for whatever draws next.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Drop the buffers of pipes that left the scene.
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        // Only pipe entries, kind 1, are dropped; sphere meshes stay until release.
        if (it->first.first == 1 && !it->second.used) {
            it->second.vertices.destroy();
            it->second.indices.destroy();
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
}
