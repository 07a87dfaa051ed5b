#pragma once

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSize>
#include <map>
#include <memory>
#include <vector>

class TScene;
class TSceneCamera;
class TSceneLight;
class TSceneObject;
class TSceneShape;
struct TMesh;

// Lighting options of a rendering context.
struct TRenderOptions {
    bool twoSidedLighting = true; // back faces lit with the reversed normal
    // The spheres of a scene of at least ImpostorSceneMinimum spheres are
    // drawn as impostors where the context can (see TSceneRenderer).
    bool sphereImpostors = true;
};

// Draws a scene with the current OpenGL context: uploads meshes once (one
// buffer pair per sphere tessellation, one per pipe geometry) and draws
// objects in scene order, opaque ones first, then the blended ones in their
// own order. Lighting is per vertex, as in fixed-function OpenGL: emission,
// global ambient, and one point light with ambient, diffuse, specular and
// attenuation. In a scene of many spheres (thousands of events) each run of
// spheres with one material is drawn instead as one draw of impostors: a
// square per sphere whose pixels each light the true sphere, four vertices
// in place of a mesh, the cost that matters on a software renderer. A scene of fewer spheres keeps the meshes and its exact look.
// Owns GL objects: call release() with the same context current before that
// context goes away.
class TSceneRenderer : protected QOpenGLFunctions {
public:
    TSceneRenderer();
    ~TSceneRenderer();

    // Compiles the shaders; false (with the log in errorLog()) when they do not build.
    bool initialize();
    bool isInitialized() const { return m_program != nullptr; }
    // Whether spheres can be drawn as impostors here (the driver took their shaders).
    bool hasImpostors() const { return m_impostorProgram != nullptr; }
    void render(const TScene& scene, const TSceneCamera& camera, QSize viewport, const TRenderOptions& options);
    void release();
    QString errorLog() const { return m_error; }

    // Number of draw calls of the last frame (for the benchmark).
    int lastDrawCalls() const { return m_drawCalls; }

    // The fewest spheres of a scene drawn as impostors.
    static constexpr int ImpostorSceneMinimum = 256;

private:
    struct GpuMesh {
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
        QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
        int indexCount = 0;
        quint64 version = 0;
        bool used = false;
    };
    // What one frame draws: the shapes in scene order with their model
    // matrices, the first light, and the camera.
    struct DrawItem {
        const TSceneShape* shape;
        QMatrix4x4 model;
    };
    struct Frame {
        std::vector<DrawItem> items;
        const TSceneLight* light = nullptr;
        QMatrix4x4 lightMatrix;
        QMatrix4x4 view;
        QMatrix4x4 projection;
        float pixelsPerUnit = 0;
        int sphereCount = 0;
        QSize viewport;
    };
    static void collect(const TSceneObject& object, const QMatrix4x4& parent, Frame& frame);
    void clearViewport(const TScene& scene, QSize viewport);
    void beginFrame(const TScene& scene, const Frame& frame, const TRenderOptions& options);
    void drawPass(const Frame& frame, bool blended);
    size_t drawSphereRun(const Frame& frame, size_t first);
    void drawImpostorRun(const Frame& frame, size_t first, size_t end);
    static std::vector<size_t> visibleInCrowd(const Frame& frame, size_t first, size_t end);
    static void setFrameUniforms(QOpenGLShaderProgram& program, const TScene& scene, const Frame& frame);
    void initializeImpostors();
    void bindInstanceMatrices(QOpenGLShaderProgram& program);
    void unbindInstanceMatrices(QOpenGLShaderProgram& program);
    static void setMaterialUniforms(QOpenGLShaderProgram& program, const TSceneShape& shape);
    void endFrame();
    void dropUnusedPipeMeshes();

    GpuMesh& meshFor(const TSceneShape& shape);
    GpuMesh& sphereMesh(std::pair<int, int> detail);
    void upload(GpuMesh& gpu, const TMesh& mesh);
    // Draws `count` instances of a mesh with the matrices in m_matrices.
    void drawRun(GpuMesh& gpu, const TSceneShape& shape, int count);

    static constexpr int ModelAttribute = 2; // four locations, one per matrix column

    std::unique_ptr<QOpenGLShaderProgram> m_program;
    std::unique_ptr<QOpenGLShaderProgram> m_impostorProgram;
    QOpenGLBuffer m_impostorVertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer m_impostorIndices{QOpenGLBuffer::IndexBuffer};
    size_t m_impostorIndexCount = 0; // squares the index buffer holds
    std::map<std::pair<int, quint64>, GpuMesh> m_meshes; // (kind, key)
    QOpenGLBuffer m_instanceBuffer{QOpenGLBuffer::VertexBuffer};
    std::vector<float> m_matrices;
    bool m_instancing = false;
    bool m_twoSided = true;
    bool m_impostors = false; // this frame draws long runs as impostors
    class QOpenGLExtraFunctions* m_extra = nullptr;
    QString m_error;
    int m_drawCalls = 0;
};
