/*
 * Steps particle systems first and trails second, then draws both through merged meshes. Each
 * enabled effect advances, those with something to show are grouped by material and layer, and
 * each group is built into one reused geometry buffer. One effect of the group, the carrier, shows
 * the whole mesh, while the rest show nothing but pass on the bounds of their own part. The
 * frame's statistics start from zero and fill up along the way.
 */
#include "engine/particles/Particles.h"

#include "engine/particles/EffectMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// The static is built on first use, so the order in which globals are initialised does not matter,
// and the reference lets getter and setter share one value.
vec3& gravityValue() {
    static vec3 g{0, -9.81f, 0};
    return g;
}

constexpr int SoftDotPixels = 32;
/// The smallest determinant of an object's matrix that its vertices can be moved into.
constexpr float InvertibleDeterminant = 1e-12f;

/// A white disc fading out to its rim: particles without a material look like soft dots.
std::shared_ptr<Texture> softDot() {
    Image image(SoftDotPixels, SoftDotPixels);
    const float centre = 0.5f * static_cast<float>(SoftDotPixels);
    for (int y = 0; y < SoftDotPixels; ++y)
        for (int x = 0; x < SoftDotPixels; ++x) {
            const vec2 d{static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre};
            // The centre is 16 pixels in, so pixel (0, 0) lies about 21.9 away and clamps to 0. At
            // 8 pixels from the centre a is 0.5, and the smoothstep on the next line keeps it at
            // 0.5 while flattening both ends of the fade.
            const float a = clamp01(1.0f - glm::length(d) / centre);
            image.setPixel(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
        }
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->setWrapMode(TextureWrap::Clamp);
    return texture;
}

// The first camera in the list that sees the layer stands in when the main one does not. With no
// such camera a default view is returned, so the effects are still built and still get bounds.
EffectView viewFor(int layer) {
    Camera* camera = Camera::main();
    if (camera && !camera->seesLayer(layer)) camera = nullptr;
    for (size_t i = 0; !camera && i < Camera::all().size(); ++i)
        if (Camera::all()[i]->seesLayer(layer)) camera = Camera::all()[i];
    if (!camera) return {};
    const Transform& t = camera->transform();
    return {t.position(), t.right(), t.up(), t.forward()};
}

/// One particle system or trail taking part in this frame's drawing.
struct Effect {
    ParticleSystem* system = nullptr;
    TrailRenderer* trail = nullptr;

    Component& component() const { return system ? static_cast<Component&>(*system) : *trail; }
};

} // namespace

// Batches are matched by material pointer, so handing the same three objects to all effects
// without a material is what lets those effects merge.
struct Particles::Looks {
    std::shared_ptr<Material> dots = [] {
        auto m = std::make_shared<Material>(ShaderKind::Transparent);
        m->setName("Default Particles");
        m->setMainTexture(softDot());
        return m;
    }();
    std::shared_ptr<Material> shards = [] {
        auto m = std::make_shared<Material>(ShaderKind::LitVertexColor);
        m->setName("Default Mesh Particles");
        return m;
    }();
    std::shared_ptr<Material> ribbons = [] {
        auto m = std::make_shared<Material>(ShaderKind::Transparent);
        m->setName("Default Trail");
        return m;
    }();
};

Particles::Particles() : m_looks(std::make_unique<Looks>()), m_geometry(std::make_unique<EffectGeometry>()) {}
// Defined here because unique_ptr needs the complete types of Looks and EffectGeometry to delete
// them, and the header only declares them.
Particles::~Particles() = default;

vec3 Particles::gravity() {
    return gravityValue();
}

void Particles::setGravity(vec3 gravity) {
    gravityValue() = gravity;
}

void Particles::animate() {
    m_stats = {};
    // ---- the step: systems move their particles, trails take in where they are -----------------
    std::vector<Effect> effects;
    const std::vector<Ref<ParticleSystem>> systems(ParticleSystem::all().begin(),
                                                   ParticleSystem::all().end());
    for (const Ref<ParticleSystem>& ref : systems) {
        ParticleSystem* s = ref.get();
        if (!s || !s->isActiveAndEnabled()) continue;
        s->advance(s->frameSeconds());
        ++m_stats.systems;
        m_stats.particles += s->particleCount();
        effects.push_back({s, nullptr});
    }
    // Enabling or disabling a trail edits the live list, which would invalidate a loop running
    // over it. The copy is immune: a trail enabled meanwhile waits for the next frame, and one
    // disabled is skipped by the check below.
    const std::vector<Ref<TrailRenderer>> trails(TrailRenderer::all().begin(), TrailRenderer::all().end());
    for (const Ref<TrailRenderer>& ref : trails) {
        TrailRenderer* t = ref.get();
        if (!t || !t->isActiveAndEnabled()) continue;
        t->advance();
        ++m_stats.trails;
        effects.push_back({nullptr, t});
    }

    // ---- batches: effects with something to show, by material and layer ------------------------
    struct Batch {
        Material* material = nullptr;
        int layer = 0;
        std::vector<Effect> effects;
    };
    std::vector<Batch> batches;
    for (const Effect& e : effects) {
        EffectMesh& output = e.system ? e.system->m_output : e.trail->m_output;
        MeshRenderer* r = output.renderer();
        if (!r) continue;
        if (!r->sharedMaterial()) {
            const bool shards = e.system && e.system->settings().renderMode == ParticleRenderMode::Mesh;
            r->setSharedMaterial(e.trail ? m_looks->ribbons : shards ? m_looks->shards : m_looks->dots);
        }
        // A ribbon needs two points to span a quad, and the end that follows the object counts as
        // one.
        const bool something = e.system ? e.system->particleCount() > 0 : e.trail->pointCount() >= 2;
        if (!something || !r->isActiveAndEnabled()) {
            output.showNothing(std::nullopt);
            continue;
        }
        Material* material = r->sharedMaterial().get();
        const int layer = r->object().layer();
        // Materials smoke, fire, smoke on one layer give two batches: the first and third effects
        // together, the second alone.
        auto batch = std::find_if(batches.begin(), batches.end(),
                                  [&](const Batch& b) { return b.material == material && b.layer == layer; });
        if (batch == batches.end()) batch = batches.insert(batches.end(), Batch{material, layer, {}});
        batch->effects.push_back(e);
    }

    // ---- one mesh per batch, carried by its first renderer ---------------------------------------
    EffectGeometry& geometry = *m_geometry;
    for (Batch& batch : batches) {
        const EffectView view = viewFor(batch.layer);
        // Additive blending gives the same sum in any order, so only other transparent materials
        // pay for sorting.
        const bool backToFront =
            batch.material->isTransparent() && batch.material->shader() != ShaderKind::Additive;
        if (backToFront && batch.effects.size() > 1) {
            auto depth = [&](const Effect& e) {
                return glm::dot(e.component().transform().position() - view.eye, view.forward);
            };
            // Depth is measured along the view direction, so an effect at depth 12 is drawn before
            // one at 5. The stable sort keeps effects of equal depth in their existing order.
            std::stable_sort(batch.effects.begin(), batch.effects.end(),
                             [&](const Effect& a, const Effect& b) { return depth(a) > depth(b); });
        }
        geometry.clear();
        std::vector<std::optional<Bounds>> bounds;
        // The mesh is built in world space and has to be moved into its carrier's own space, which
        // takes an invertible matrix. An object scaled to (1, 0, 1) has determinant 0 and is
        // passed over; a uniform scale of 0.001 gives about 1e-9 and still qualifies.
        std::optional<size_t> carrier;
        for (size_t i = 0; i < batch.effects.size(); ++i) {
            const Effect& e = batch.effects[i];
            const size_t first = geometry.vertexCount();
            if (e.system) {
                e.system->build(geometry, view, backToFront);
            } else {
                e.trail->build(geometry, view);
            }
            // One entry is pushed for each effect, even one that added no vertices, so that the
            // indices match in the loop below.
            bounds.push_back(geometry.boundsFrom(first));
            const float det = glm::determinant(e.component().transform().localToWorld());
            if (!carrier && std::abs(det) > InvertibleDeterminant) carrier = i;
        }
        // This needs a second loop because the carrier's mesh is complete only after the last
        // effect has appended its part. Without a carrier, none of the batch is shown.
        for (size_t i = 0; i < batch.effects.size(); ++i) {
            const Effect& e = batch.effects[i];
            EffectMesh& output = e.system ? e.system->m_output : e.trail->m_output;
            if (carrier && i == *carrier) {
                output.show(geometry);
            } else {
                output.showNothing(bounds[i]);
            }
        }
        if (carrier && !geometry.empty()) {
            ++m_stats.meshes;
            m_stats.vertices += static_cast<int>(geometry.vertexCount());
        }
    }
}

void Particles::worldClosing() {
    m_stats = {};
}

} // namespace engine
