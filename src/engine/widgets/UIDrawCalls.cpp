/*
 * Collects a canvas's geometry into a pool of slots and hands it to their meshes. A frame runs
 * `begin`, then `arraysFor` for each run of geometry, with `breakBatch` where a batch must not
 * continue, and lastly `end`. Slots are reused by index and the pool only grows, except that it
 * starts afresh when the holder object is gone.
 */
#include "engine/widgets/UIDrawCalls.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace engine {

// Once the world is gone there is nothing left to destroy the holder in.
UIDrawCalls::~UIDrawCalls() {
    if (World::exists()) destroy(m_holder.get());
}

void UIDrawCalls::begin(const Transform& root, int layer) {
    m_used = 0;
    m_open = false;
    m_layer = layer;
    Object* holder = m_holder.get();
    if (!holder || holder->isDestroyed()) {
        holder = Object::create(fmt::format("{} (draw calls)", root.object().name()));
        m_holder = holder;
        // The old slots belong to the lost holder; dropping them makes `slot` build new ones under
        // the new holder.
        m_slots.clear();
    }
    holder->transform().setPose(root.position(), root.rotation());
    holder->transform().setLocalScale(root.lossyScale());
}

UIDrawCalls::Slot& UIDrawCalls::slot(size_t index) {
    while (m_slots.size() <= index) {
        Slot s;
        Object* o = Object::create(fmt::format("UI draw call {}", m_slots.size()), m_holder.get());
        auto* renderer = o->addComponent<MeshRenderer>();
        s.mesh = std::make_shared<Mesh>();
        s.mesh->setName(o->name());
        s.mesh->markDynamic();
        // Always in view: a canvas's draw calls are never culled, so their bounds are never worked out.
        s.mesh->setBounds({vec3(0), vec3(1e7f)});
        s.material = std::make_shared<Material>(ShaderKind::Transparent);
        s.material->setName(o->name());
        renderer->setMesh(s.mesh);
        renderer->setSharedMaterial(s.material);
        s.object = o;
        m_slots.push_back(std::move(s));
    }
    return m_slots[index];
}

bool UIDrawCalls::intact() const {
    const Object* holder = m_holder.get();
    if (!holder || holder->isDestroyed()) return false;
    for (const Slot& s : m_slots)
        if (!s.object) return false;
    return true;
}

// Only the latest draw call can be continued: textures A, B, A make three, since adding the last
// to the first would draw it beneath B. The returned reference holds until the next call, which
// may grow the pool and move the slots.
UIMeshArrays& UIDrawCalls::arraysFor(const std::shared_ptr<Texture>& texture) {
    if (m_open && m_used > 0 && m_slots[m_used - 1].texture == texture) return m_slots[m_used - 1].arrays;
    Slot& s = slot(m_used++);
    s.texture = texture;
    s.arrays.clear();
    s.arrays.positions.reserve(s.vertices);
    s.arrays.uvs.reserve(s.vertices);
    s.arrays.colors.reserve(s.vertices);
    s.arrays.indices.reserve(s.indices);
    m_open = true;
    return s.arrays;
}

int UIDrawCalls::end() {
    int drawn = 0;
    // Goes over the whole pool, not just the used part, so slots left from a busier frame are
    // emptied and stop drawing.
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& s = m_slots[i];
        Object* o = s.object.get();
        if (!o) continue;
        o->setLayer(m_layer);
        if (i >= m_used || s.arrays.indices.empty()) {
            if (s.mesh->vertexCount() > 0) s.mesh->clear();
            // Letting go of the texture here and in the material keeps an idle slot from holding
            // it in memory.
            s.texture.reset();
            s.material->setMainTexture(nullptr);
            continue;
        }
        ++drawn;
        // Draw calls of a canvas draw strictly in this order: the queue sorts before the depth.
        s.material->setRenderQueue(RenderQueue::Transparent + static_cast<int>(i));
        if (s.material->mainTexture() != s.texture) s.material->setMainTexture(s.texture);
        // The counts must be read before the arrays are moved out; they size the next frame's
        // reservations.
        s.vertices = s.arrays.positions.size();
        s.indices = s.arrays.indices.size();
        s.mesh->setPositions(std::move(s.arrays.positions));
        s.mesh->setColors(std::move(s.arrays.colors));
        s.mesh->setUvs(std::move(s.arrays.uvs));
        s.mesh->setIndices(std::move(s.arrays.indices));
        // Moved-from vectors have unspecified contents, so they are emptied explicitly.
        s.arrays.clear();
    }
    return drawn;
}

} // namespace engine
