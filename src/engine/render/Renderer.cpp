/*
 * Draws the world once per camera: gathers what the camera sees, sorts it, and issues instanced
 * draws that skip GL state already set. `draw` prepares the GPU if needed, runs the cameras that
 * fill textures first, then restores the output framebuffer for the caller. Within a camera,
 * contact shadows go between the opaque and the blended items. `State` carries the scratch lists
 * and the record of current GL state, which is only right while drawing goes through the helpers
 * in `drawCamera`. `animate` separately tells components about visibility, and `readPixels` needs
 * a drawn frame.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGpu.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

// Contact shadows sit this far above the bottom of their caster's bounds (world units), and the
// depth offset keeps them from flickering against the floor they lie on.
constexpr float BlobLift = 0.02f;
// Negative values pull the depth towards the viewer, so a blot passes the test against a floor at
// nearly the same depth.
constexpr float BlobDepthFactor = -1.0f, BlobDepthUnits = -4.0f;
// A mesh far enough away that its fine detail (`Mesh::CoarseDetail`) covers no more than this
// many pixels is drawn with its coarse twin: at 1280x720 detail of two pixels or less reads the
// same either way.
constexpr float CoarseDetailPixels = 2.0f;
// An inky, see-through blot rather than black.
constexpr Color BlobColor{0.14f, 0.12f, 0.24f, 0.42f};

// One mesh to draw with one material; a renderer gives one for its main material and one for each
// extra. The pointers are borrowed, so items must not be kept beyond the frame.
struct Item {
    MeshRenderer* renderer;
    Material* material;
    Mesh* mesh;
    int queue;
    size_t look; // the material's digest: materials that look alike are drawn as one
    float depth; // along the camera's view, to the bounds' centre
};

/// The pipeline settings a draw needs; set only where they differ from the last draw's.
struct PipelineState {
    enum class Blend { Off, Alpha, Add } blend = Blend::Off;
    bool depthWrite = true;
    bool cull = true;
    bool depthOffset = false;
    friend bool operator==(const PipelineState&, const PipelineState&) = default;
};

// Derives the settings from the shader kind and transparency alone, starting from the opaque
// defaults.
PipelineState stateFor(const Material& material) {
    PipelineState s;
    const ShaderKind kind = material.shader();
    const bool flat =
        kind == ShaderKind::Transparent || kind == ShaderKind::Additive || kind == ShaderKind::Shadow;
    // Sprites, particles and blots are single quads that may be seen from either side.
    s.cull = !flat;
    // Tested first, so an additive material keeps its own blend even if it also counts as
    // transparent.
    if (kind == ShaderKind::Additive) {
        s.blend = PipelineState::Blend::Add;
    } else if (material.isTransparent()) {
        s.blend = PipelineState::Blend::Alpha;
    }
    // See-through surfaces are still tested against depth but do not write it, so they cannot hide
    // something blended after them.
    s.depthWrite = !material.isTransparent();
    s.depthOffset = kind == ShaderKind::Shadow;
    return s;
}

// Sets or disables each setting outright, so the result does not depend on what was active before.
void apply(const PipelineState& s) {
    if (s.blend == PipelineState::Blend::Off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        if (s.blend == PipelineState::Blend::Alpha) {
            // Alpha has its own factors so the target's coverage stays right: source alpha 0.42
            // over an opaque target gives 0.42 + 1 * 0.58 = 1. With the colour factors it would
            // drop to about 0.76.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            // Adds light to the colour and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        }
    }
    glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    if (s.cull) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
    if (s.depthOffset) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(BlobDepthFactor, BlobDepthUnits);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

// Squares each channel and drops alpha: 0.5 becomes 0.25, while 0 and 1 stay put.
vec3 squared(Color c) {
    return vec3(c) * vec3(c);
}

} // namespace

// Everything kept between calls: GPU resources and output rectangle last across frames, the lists
// are refilled for each camera, and the program, material and pipeline fields mirror what GL has
// set.
struct Renderer::State {
    ShaderLibrary shaders;
    std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1, Color{1});
    bool ready = false;
    bool failed = false; // a shader would not build: do not try again every frame

    bool outputSet = false;
    int outX = 0, outY = 0, outWidth = 0, outHeight = 0;
    GLint outputFramebuffer = 0;
    bool drewFrame = false;

    Mesh blobs;
    Material blobMaterial{ShaderKind::Shadow};

    std::vector<Item> items;
    // The copies of one instanced draw.
    std::array<mat4, ShaderLibrary::MaxInstances> models;
    std::array<glm::mat3, ShaderLibrary::MaxInstances> normalMatrices;
    std::vector<MeshRenderer*> blobCasters;

    // Per camera: which programs already have this camera's uniforms.
    uint32_t programsPrimed = 0;
    ShaderKind program = ShaderKind::Lit;
    // While false, `program` is stale and must not be compared against; `anyPipeline` does the
    // same for `pipeline`.
    bool anyProgram = false;
    const Material* material = nullptr;
    uint32_t materialVersion = 0;
    PipelineState pipeline;
    bool anyPipeline = false;

    std::unordered_map<const Mesh*, MeshCost> perMesh; // of this frame, when counting
};

Renderer::Renderer() : m(std::make_unique<State>()) {
    m->blobs.setName("Contact shadows");
    m->blobs.markDynamic();
    m->blobMaterial.setName("Contact shadow");
    m->blobMaterial.setColor(BlobColor);
    m->white->setName("White");
}

// Defined here because `unique_ptr` needs the complete `State` to delete it.
Renderer::~Renderer() = default;

// Needs a current GL context. Finding none leaves `failed` alone, so `draw` looks again next
// frame; shaders that do not build set it, and `draw` then stops trying until `contextLost`.
bool Renderer::warmUp() {
    if (!gpu::detect()) {
        log::info("renderer: no GL ES 3 context; drawing nothing");
        m->ready = false;
        return false;
    }
    m->ready = m->shaders.compileAll();
    m->failed = !m->ready;
    if (m->ready) {
        m->white->gpuTexture();
        log::info("renderer: shaders ready on {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }
    return m->ready;
}

bool Renderer::hasGpu() const {
    return m->ready && gpu::available();
}

// GL names die with their context, so the shaders are forgotten and the next `draw` starts again
// from `warmUp`. Clearing `failed` gives the shaders another chance on the new context.
void Renderer::contextLost() {
    gpu::lose();
    m->shaders.forget();
    m->ready = false;
    m->failed = false;
    m->drewFrame = false;
}

// Once called, the rectangle holds for all later frames and `draw` no longer follows the screen
// size, so a resize needs another call.
void Renderer::setOutputViewport(int x, int y, int width, int height) {
    m->outputSet = true;
    m->outX = x;
    m->outY = y;
    m->outWidth = std::max(width, 1);
    m->outHeight = std::max(height, 1);
}

// ---- visibility ---------------------------------------------------------------------------------

void Renderer::animate() {
    // The notices may switch renderers on or off: decide from a snapshot, then tell.
    std::vector<std::pair<Ref<MeshRenderer>, bool>> changes;
    for (MeshRenderer* r : MeshRenderer::all()) {
        const bool visible = r->isVisible();
        if (visible != r->m_reportedVisible) changes.emplace_back(r, visible);
    }
    // An earlier notice may have destroyed or disabled this renderer; one that is gone or off is
    // skipped.
    for (auto& [ref, visible] : changes)
        if (MeshRenderer* r = ref.get(); r && r->isActiveAndEnabled()) r->report(visible);
}

// ---- drawing ------------------------------------------------------------------------------------

void Renderer::draw(float) {
    // Reset before any early return, so a frame that draws nothing reports zeros instead of the
    // last frame's counts.
    m_stats = {};
    const auto began = std::chrono::steady_clock::now();
    if (!m->ready) {
        // The order matters: a known shader failure ends it before any detection, and shaders are
        // compiled only once a context is found.
        if (m->failed || !gpu::detect() || !warmUp()) return;
    }
    if (!gpu::available()) return;

    // The caller's bound framebuffer is the output, and it need not be 0, so it is asked for each
    // frame.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m->outputFramebuffer);
    if (!m->outputSet) {
        m->outX = m->outY = 0;
        m->outWidth = Screen::width();
        m->outHeight = Screen::height();
    }

    // Sorted as a copy, leaving the cameras' own list in its order.
    std::vector<Camera*> cameras = Camera::all();
    // Cameras that fill textures go first, so the others can show what they drew.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // Then by ascending depth, ties keeping list order: a texture camera at 5 and screen
        // cameras at 0 and -1 run as 5, -1, 0.
        const bool aTexture = a->targetTexture() != nullptr, bTexture = b->targetTexture() != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth() < b->depth();
    });

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so an extra material can draw over the same triangles its main material
    // has just written.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW); // clockwise seen from the front, in a left-handed world
    glCullFace(GL_BACK);
    // Other code may have changed GL since the last frame, so the first draw must apply its
    // settings in full.
    m->anyPipeline = false;
    for (Camera* camera : cameras)
        drawCamera(*camera);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m->outputFramebuffer));
    glViewport(m->outX, m->outY, m->outWidth, m->outHeight);
    // Leaves no mesh's vertex array bound, where a later element buffer binding would alter it.
    glBindVertexArray(0);
    // Blended draws leave depth writes off, and a later depth clear by the caller would then do
    // nothing.
    glDepthMask(GL_TRUE);
    m->drewFrame = true;
    if (m_countPerMesh) {
        // The keys are mesh pointers, so the map is emptied before the next frame, when a mesh may
        // be gone.
        for (auto& [mesh, cost] : m->perMesh)
            m_stats.meshes.push_back(std::move(cost));
        m->perMesh.clear();
        std::sort(m_stats.meshes.begin(), m_stats.meshes.end(), [](const MeshCost& a, const MeshCost& b) {
            // Swapping a and b in the first two places sorts triangles and draw calls from high to
            // low, while names go from low to high: 300 triangles come before 120.
            return std::tie(b.triangles, b.drawCalls, a.mesh) < std::tie(a.triangles, a.drawCalls, b.mesh);
        });
    }
    m->items.clear();
    m->blobCasters.clear();
    // Waits for the GPU, so the time below includes its work and not just the issuing of commands.
    if (m_finishEachFrame) glFinish();
    m_stats.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// Runs one camera from target to last draw. The order is fixed: the viewport is set and cleared,
// the visible items are collected and sorted, and only then are the draws issued, since batching
// depends on neighbours in the sorted list.
void Renderer::drawCamera(Camera& camera) {
    // ---- target and viewport ----
    const ScreenRect rect = camera.pixelRect();
    GLint x = 0, y = 0, width = 0, height = 0;
    if (const auto& texture = camera.targetTexture()) {
        const GLuint framebuffer = texture->gpuFramebuffer();
        if (!framebuffer) return;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        x = static_cast<GLint>(std::round(rect.x));
        y = static_cast<GLint>(std::round(rect.y));
        width = static_cast<GLint>(std::round(rect.width));
        height = static_cast<GLint>(std::round(rect.height));
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m->outputFramebuffer));
        // The camera's rectangle is in screen pixels and is scaled to the output: with a screen
        // 1280 wide and an output 640 wide, sx is 0.5 and x 640 lands at 320 past `outX`.
        const float sx = static_cast<float>(m->outWidth) / static_cast<float>(Screen::width());
        const float sy = static_cast<float>(m->outHeight) / static_cast<float>(Screen::height());
        x = m->outX + static_cast<GLint>(std::round(rect.x * sx));
        y = m->outY + static_cast<GLint>(std::round(rect.y * sy));
        width = static_cast<GLint>(std::round(rect.width * sx));
        height = static_cast<GLint>(std::round(rect.height * sy));
    }
    // A camera with no area is left out before it is counted.
    if (width <= 0 || height <= 0) return;
    ++m_stats.cameras;
    // A renderer's scissor rectangle is in screen pixels; the target may be scaled from those.
    const bool toTexture = camera.targetTexture() != nullptr;
    const float scissorX =
        toTexture ? 1.0f : static_cast<float>(m->outWidth) / static_cast<float>(Screen::width());
    const float scissorY =
        toTexture ? 1.0f : static_cast<float>(m->outHeight) / static_cast<float>(Screen::height());
    const int scissorLeft = toTexture ? 0 : m->outX, scissorBottom = toTexture ? 0 : m->outY;
    glViewport(x, y, width, height);

    if (camera.clearMode() != ClearMode::Nothing) {
        // `glClear` ignores the viewport, so the scissor confines it to this camera's rectangle;
        // otherwise a camera covering part of the output would wipe the others.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
        // `glClear` obeys the depth mask, which a blended draw may have left off. This goes round
        // the pipeline record, so the record is dropped as well.
        glDepthMask(GL_TRUE);
        m->anyPipeline = false;
        GLbitfield what = GL_DEPTH_BUFFER_BIT;
        if (camera.clearMode() == ClearMode::Color) {
            const Color c = camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, c.a);
            what |= GL_COLOR_BUFFER_BIT;
        }
        glClear(what);
        glDisable(GL_SCISSOR_TEST);
    }

    // ---- what it sees ----
    const vec3 eye = camera.transform().position();
    const vec3 forward = camera.transform().forward();
    // Pixels a world unit covers at one unit in front of the camera (divide by the distance).
    const float pixelsPerUnit =
        camera.orthographic()
            ? static_cast<float>(height) / (2 * camera.orthographicSize())
            : static_cast<float>(height) / (2 * std::tan(glm::radians(camera.fieldOfView()) * 0.5f));
    // Picks the full or the coarse mesh by the size detail has on screen. A view 720 pixels high
    // at 90 degrees gives 720 / (2 * tan 45) = 360 pixels per unit at distance 1, and so 10 at
    // distance 36. Orthographic views do not divide by distance.
    auto meshFor = [&](const MeshRenderer& r, Mesh* mesh, const Bounds& bounds, float depth) {
        Mesh* coarse = mesh->coarse();
        if (!coarse) return mesh;
        const mat4& model = r.transform().localToWorld();
        // The matrix's first three columns are the scaled axes; the longest is used, so an object
        // stretched along one axis is judged where its detail is largest.
        const float scale =
            std::max({glm::length(vec3(model[0])), glm::length(vec3(model[1])), glm::length(vec3(model[2]))});
        // The nearest the bounds come, so a long thing is judged by its near end.
        const float nearest = depth - glm::length(bounds.extents);
        // Something reaching the near plane keeps full detail, which also keeps zero and negative
        // distances out of the division below.
        if (!camera.orthographic() && nearest <= camera.nearClip()) return mesh;
        const float pixels =
            Mesh::CoarseDetail * scale * pixelsPerUnit / (camera.orthographic() ? 1 : nearest);
        return pixels <= CoarseDetailPixels ? coarse : mesh;
    };
    auto& items = m->items;
    items.clear();
    m->blobCasters.clear();
    for (MeshRenderer* r : MeshRenderer::all()) {
        if (!camera.seesLayer(r->object().layer())) continue;
        Mesh* mesh = r->mesh().get();
        if (!mesh || !mesh->drawable()) continue;
        const Bounds bounds = r->worldBounds();
        if (!camera.sees(bounds)) {
            ++m_stats.renderersCulled;
            continue;
        }
        // Counted per camera, so a renderer seen by two cameras adds two.
        ++m_stats.renderersDrawn;
        // Measured along the view direction, not straight to the eye: with the camera at the
        // origin looking along z, a centre at (3, 0, 10) has depth 10, not 10.44.
        const float depth = glm::dot(bounds.center - eye, forward);
        mesh = meshFor(*r, mesh, bounds, depth);
        // Reads the material without asking for a private copy, since `material()` would make one
        // for each renderer and cost the sharing. Without a main material the extras still draw.
        if (Material* material = r->sharedMaterial().get())
            items.push_back({r, material, mesh, material->renderQueue(), material->lookDigest(), depth});
        for (const auto& extra : r->extraMaterials())
            if (extra)
                items.push_back({r, extra.get(), mesh, extra->renderQueue(), extra->lookDigest(), depth});
        if (r->blobShadow() > 0) m->blobCasters.push_back(r);
    }
    // Opaque grouped by look and mesh, so that copies of one mesh go in one draw, and each group
    // front to back; the rest back to front, as blending needs.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue < RenderQueue::FirstTransparent) {
            if (a.look != b.look) return a.look < b.look;
            // `std::less` gives a consistent order for pointers to unrelated objects, which a bare
            // `<` does not promise.
            if (a.mesh != b.mesh) return std::less<>{}(a.mesh, b.mesh);
            return a.depth < b.depth;
        }
        // Look and mesh are ignored here, so blended copies share a draw only when they happen to
        // be neighbours.
        return a.depth > b.depth;
    });

    // ---- drawing ----
    m->programsPrimed = 0;
    // Programs keep their uniforms from the previous camera, so each must be given this camera's
    // matrix and eye again on first use.
    m->anyProgram = false;
    m->material = nullptr;
    const mat4& viewProjection = camera.viewProjection();

    // Makes the program current and, once per camera, sends it the values that do not change
    // between draws. One bit per kind records this: kind value 2 sets 1 << 2 = 4.
    auto useProgram = [&](ShaderKind kind) {
        const auto bit = 1u << static_cast<unsigned>(kind);
        if (!m->anyProgram || m->program != kind) {
            glUseProgram(m->shaders.program(kind));
            m->program = kind;
            m->anyProgram = true;
            // Uniforms belong to a program, so the material's values must be sent again after a
            // switch, even for the same material.
            m->material = nullptr;
        }
        if (m->programsPrimed & bit) return;
        m->programsPrimed |= bit;
        const ProgramUniforms& u = m->shaders.uniforms(kind);
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        // A location of -1 means the program has no such uniform; programs without lighting skip
        // the whole group.
        if (u.lightDirection >= 0) {
            const Light* light = Light::key();
            // The uniform points towards the light, opposite to the way it shines. With no key
            // light it points up with a black colour.
            const vec3 towards = light ? -glm::normalize(light->direction()) : vec3{0, 1, 0};
            const vec3 color = light ? squared(light->color()) * light->intensity() : vec3{0};
            glUniform3fv(u.lightDirection, 1, glm::value_ptr(towards));
            glUniform3fv(u.lightColor, 1, glm::value_ptr(color));
            const vec3 sky = squared(RenderSettings::ambientSky()),
                       ground = squared(RenderSettings::ambientGround());
            glUniform3fv(u.sky, 1, glm::value_ptr(sky));
            glUniform3fv(u.ground, 1, glm::value_ptr(ground));
            glUniform1f(u.rim, RenderSettings::rimStrength());
            glUniform3fv(u.cameraPosition, 1, glm::value_ptr(eye));
        }
    };

    // Must follow `useProgram` with the same kind, because `glUniform` writes to the current
    // program. The version is compared too, so a material edited between draws is sent again.
    auto useMaterial = [&](const Material& material) {
        if (m->material == &material && m->materialVersion == material.version()) return;
        m->material = &material;
        m->materialVersion = material.version();
        const ShaderKind kind = material.shader();
        const ProgramUniforms& u = m->shaders.uniforms(kind);
        const Color c = material.color();
        glUniform4f(u.color, c.r, c.g, c.b, c.a);
        const vec2 scale = material.mainTextureScale(), offset = material.mainTextureOffset();
        glUniform4f(u.mainTextureST, scale.x, scale.y, offset.x, offset.y);
        GLuint texture = material.mainTexture() ? material.mainTexture()->gpuTexture() : 0;
        glActiveTexture(GL_TEXTURE0);
        // Plain white fills in for a missing texture or one without a GPU name, so unit 0 does not
        // keep the previous material's picture.
        glBindTexture(GL_TEXTURE_2D, texture ? texture : m->white->gpuTexture());
        glUniform1f(u.mipBias, material.mainTexture() ? material.mainTexture()->mipMapBias() : 0.0f);
        // The material's own properties, where the program has a uniform of that name.
        for (const FloatProperty& p : material.floats())
            if (const GLint at = m->shaders.location(kind, p.name); at >= 0) glUniform1f(at, p.value);
        for (const ColorProperty& p : material.colors())
            if (const GLint at = m->shaders.location(kind, p.name); at >= 0)
                glUniform4f(at, p.value.r, p.value.g, p.value.b, p.value.a);
        // Unit 0 belongs to the main texture. A property skipped below uses up no unit.
        GLint unit = 1;
        for (const TextureProperty& p : material.textures()) {
            const GLint at = m->shaders.location(kind, p.name);
            if (at < 0 || !p.texture) continue;
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            glBindTexture(GL_TEXTURE_2D, p.texture->gpuTexture());
            glUniform1i(at, unit++);
        }
        // Fetching a texture may bind it to the active unit in order to upload it, so unit 0 is
        // made active again to protect the units just filled.
        glActiveTexture(GL_TEXTURE0);
    };

    auto usePipeline = [&](const Material& material) {
        const PipelineState s = stateFor(material);
        if (m->anyPipeline && s == m->pipeline) return;
        apply(s);
        m->pipeline = s;
        m->anyPipeline = true;
    };

    bool scissoring = false;
    auto useScissor = [&](const std::optional<vec4>& rect) {
        if (!rect) {
            if (scissoring) glDisable(GL_SCISSOR_TEST);
            scissoring = false;
            return;
        }
        // `scissoring` mirrors the GL switch, so it is toggled only on a change.
        if (!scissoring) glEnable(GL_SCISSOR_TEST);
        scissoring = true;
        const auto left = static_cast<GLint>(std::round(rect->x * scissorX)) + scissorLeft;
        const auto bottom = static_cast<GLint>(std::round(rect->y * scissorY)) + scissorBottom;
        // The edges are rounded, not the width, so rectangles that touch still touch after
        // scaling: at scale 0.5, x 1 and width 3 give edges 1 and 2. The sizes are kept from going
        // negative, which GL rejects.
        const auto right = static_cast<GLint>(std::round((rect->x + rect->z) * scissorX)) + scissorLeft;
        const auto top = static_cast<GLint>(std::round((rect->y + rect->w) * scissorY)) + scissorBottom;
        glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
    };

    const MeshRenderer* drawnFor = nullptr; // the first of the copies, for naming a nameless mesh
    // One draw of `models.size()` copies of the mesh (at most `ShaderLibrary::MaxInstances`).
    auto drawMesh = [&](Mesh& mesh, const Material& material, std::span<const mat4> models,
                        const std::optional<vec4>& scissor = std::nullopt) {
        // A mesh that cannot be bound is skipped before any state changes or counts.
        if (!mesh.gpu().bind(mesh)) return;
        useScissor(scissor);
        usePipeline(material);
        useProgram(material.shader());
        useMaterial(material);
        const ProgramUniforms& u = m->shaders.uniforms(material.shader());
        const auto copies = static_cast<GLsizei>(models.size());
        // Fills the shader's array of matrices from consecutive entries, so `models` must hold at
        // least one.
        glUniformMatrix4fv(u.model, copies, GL_FALSE, glm::value_ptr(models[0]));
        if (u.normalMatrix >= 0) {
            // Normals need the inverse transpose to stay at right angles to a surface under uneven
            // scale: a scale of (2, 1, 1) multiplies their x by 0.5.
            for (size_t i = 0; i < models.size(); ++i)
                m->normalMatrices[i] = glm::transpose(glm::inverse(glm::mat3(models[i])));
            glUniformMatrix3fv(u.normalMatrix, copies, GL_FALSE, glm::value_ptr(m->normalMatrices[0]));
        }
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indexCount()), mesh.gpu().indexType,
                                nullptr, copies);
        ++m_stats.drawCalls;
        m_stats.triangles += static_cast<int>(mesh.triangleCount()) * copies;
        if (m_countPerMesh) {
            // The first draw of a mesh this frame creates its entry and settles its name; later
            // draws only add to the counts.
            MeshCost& cost = m->perMesh[&mesh];
            if (cost.mesh.empty())
                cost.mesh = !mesh.name().empty() ? mesh.name()
                            : drawnFor           ? "(" + drawnFor->object().name() + "'s own)"
                                                 : "(unnamed)";
            ++cost.drawCalls;
            cost.copies += copies;
            cost.triangles += static_cast<int>(mesh.triangleCount()) * copies;
        }
    };

    // Builds one quad for each caster and draws them all as a single mesh, already in world space,
    // hence the identity matrix.
    auto drawBlobs = [&]() {
        if (m->blobCasters.empty()) return;
        std::vector<vec3> positions;
        std::vector<vec2> uvs;
        std::vector<uint32_t> indices;
        for (MeshRenderer* r : m->blobCasters) {
            const Bounds b = r->worldBounds();
            const float reach = r->blobShadow();
            // The height is the bottom of the caster's bounds, not a floor found below it, so a
            // raised object carries its blot up with it.
            const vec3 c{b.center.x, b.min().y + BlobLift, b.center.z};
            // Extents are half sizes: 0.5 with a reach of 1.2 gives 0.6 to each side of the
            // centre.
            const float hx = b.extents.x * reach, hz = b.extents.z * reach;
            const auto base = static_cast<uint32_t>(positions.size());
            positions.insert(positions.end(), {c + vec3{-hx, 0, -hz}, c + vec3{-hx, 0, hz},
                                               c + vec3{hx, 0, hz}, c + vec3{hx, 0, -hz}});
            uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
            // `base` shifts the indices past earlier quads: the second starts at vertex 4 and uses
            // 4, 5, 6 and 4, 6, 7.
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        m->blobs.setPositions(std::move(positions));
        m->blobs.setUvs(std::move(uvs));
        m->blobs.setIndices(std::move(indices));
        const mat4 identity(1);
        drawMesh(m->blobs, m->blobMaterial, {&identity, 1});
    };

    // Neighbours in the drawing order with the same mesh, a material of the same look and no
    // scissor go in one draw.
    auto sameDraw = [](const Item& a, const Item& b) {
        // Equal digests do not prove equal materials, so two different ones are compared in full
        // before they share a draw that sends only the first one's values.
        return a.mesh == b.mesh && a.queue == b.queue && a.look == b.look &&
               (a.material == b.material || a.material->looksLike(*b.material)) &&
               !a.renderer->scissorRect() && !b.renderer->scissorRect();
    };
    bool blobsDrawn = false;
    for (size_t i = 0; i < items.size();) {
        const Item& item = items[i];
        // Drawn just before the first item at or past the shadow queue, so blots darken the opaque
        // floor and blended things go over them.
        if (!blobsDrawn && item.queue >= RenderQueue::Shadow) {
            drawBlobs();
            blobsDrawn = true;
        }
        size_t copies = 0;
        // Takes the first item unconditionally, so `i` always advances, then adds matching
        // neighbours. A run longer than `MaxInstances` carries on in the next draw.
        do {
            m->models[copies++] = items[i].renderer->transform().localToWorld();
            ++i;
        } while (copies < ShaderLibrary::MaxInstances && i < items.size() && sameDraw(item, items[i]));
        drawnFor = item.renderer;
        drawMesh(*item.mesh, *item.material, {m->models.data(), copies}, item.renderer->scissorRect());
        drawnFor = nullptr;
    }
    // Nothing reached the shadow queue, as in a view of opaque items only, so the blots are still
    // due.
    if (!blobsDrawn) drawBlobs();
    // The next camera starts by assuming the scissor is off; left on, it would clip that camera's
    // draws.
    useScissor(std::nullopt);
}

// Drops the borrowed pointers before the objects behind them go away.
void Renderer::worldClosing() {
    m->items.clear();
    m->blobCasters.clear();
}

// ---- pictures -----------------------------------------------------------------------------------

Image Renderer::readPixels() const {
    // Before the first frame, or after a lost context, there is nothing to read and the image is
    // empty.
    if (!hasGpu() || !m->drewFrame) return {};
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // Reads from the framebuffer that was the output of the last `draw`, whatever is bound now,
    // and then puts the binding back.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m->outputFramebuffer));
    std::vector<uint8_t> rgba(static_cast<size_t>(m->outWidth) * m->outHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(m->outX, m->outY, m->outWidth, m->outHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return Image(m->outWidth, m->outHeight, std::move(rgba));
}

bool Renderer::writeScreenshot(const std::filesystem::path& file) const {
    const Image image = readPixels();
    if (image.empty()) {
        log::error("{}: no frame to write (no GPU, or nothing drawn yet)", file.string());
        return false;
    }
    return image.writePng(file);
}

} // namespace engine
