/*
 * On awake, the pool makes one instance of the same template for each look and gives each its own
 * mesh copy carrying that look's texture coordinates. Execute finds the instance by look, trims
 * older shards to fit the shared budget, moves it into place and starts or rewinds it.
 * DeathParticles owns the mesh copy and the link to the particle system; the pool owns the parent
 * object that holds all the instances.
 */
#include "world/particles/DeathParticlePool.h"

#include "core/device/TheDevice.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Template.h"
#include "toolkit/uv/UvFramesSelector.h"

#include <vector>

void DeathParticles::awake() {
    m_particles = getComponentInChildren<engine::ParticleSystem>(true);
    // Without a mesh to copy, m_mesh stays empty and setFrame only records the look and sets the
    // cap.
    if (!m_particles || !m_particles->mesh()) return;
    const engine::Mesh& shared = *m_particles->mesh();
    // The template's mesh is shared by all instances. Writing texture coordinates into it directly
    // would give every look the last one set.
    m_mesh = std::make_shared<engine::Mesh>();
    m_mesh->assignPositions(shared.positions());
    m_mesh->setNormals({shared.normals().begin(), shared.normals().end()});
    m_mesh->assignColors(shared.colors());
    m_mesh->assignUvs(shared.uvs());
    m_mesh->setIndices({shared.indices().begin(), shared.indices().end()});
    m_mesh->setName(shared.name());
    m_particles->setMesh(m_mesh);
}

engine::ParticleSystem* DeathParticles::particles() const {
    return m_particles.get();
}

void DeathParticles::setFrame(UvFrame::frameType frame, int maxCount) {
    m_fream = frame;
    if (m_mesh) {
        const UvFrameData& uvs = UvFramesSelector::getFrame(UvFramesSelector::meshType::sirpale1, frame);
        // Coordinates are matched to vertices by index, so a set of another size is left out and
        // the shards keep their present look.
        if (uvs.uvs.size() == m_mesh->vertexCount()) m_mesh->assignUvs(uvs.uvs);
    }
    if (maxCount > 0 && m_particles) m_particles->settings().maxParticles = maxCount;
}

void DeathParticlePool::awake() {
    // Must precede the loop, which passes the cap to each instance.
    if (TheDevice::performanceTier() == 1) maxParticleCount = 10;
    engine::Object* parent = engine::Object::create("DeathParticles");
    parent->transform().setPosition(storagePosition);
    poolParent = parent;
    s_instance = this;

    const auto prefab = engine::Template::load(poolsPath);
    if (!prefab) return;
    // Relies on the looks being numbered from 0 without gaps up to FrameTypeCount.
    for (int value = 0; value < UvFrame::FrameTypeCount; ++value) {
        const auto frame = static_cast<UvFrame::frameType>(value);
        engine::Object* item = prefab->instantiate(storagePosition, engine::quat{1, 0, 0, 0}, parent);
        item->setName(prefab->root().name());
        auto* particles = item->addComponent<DeathParticles>();
        // Needs the mesh copy and system that awake sets up, so it comes after the component is
        // added and before the item is switched off.
        particles->setFrame(frame, maxParticleCount);
        pools[frame] = particles;
        item->setActive(false);
    }
}

void DeathParticlePool::onDestroy() {
    // Another pool may have replaced this one; its reference must survive.
    if (s_instance.get() == this) s_instance.reset();
    engine::destroy(poolParent.get());
}

DeathParticles* DeathParticlePool::entry(UvFrame::frameType frame) const {
    const auto found = pools.find(frame);
    // Null both for a look without an entry and for one whose instance has been destroyed.
    return found == pools.end() ? nullptr : found->second.get();
}

void DeathParticlePool::Execute(UvFrame::frameType frame, engine::vec3 position, engine::quat rotation) {
    DeathParticlePool* pool = instance();
    if (!pool) return;
    DeathParticles* found = pool->entry(frame);
    if (!found) {
        engine::log::info("no such particles {}", static_cast<int>(frame));
        return;
    }
    // A system on the item itself comes first; otherwise the one awake found at or below it is
    // used.
    engine::ParticleSystem* system = found->getComponent<engine::ParticleSystem>();
    if (!system) system = found->particles();
    if (!system) return;
    // Room is made before the burst starts. This look's own system is in the map too, so its
    // leftover shards count towards the budget.
    pool->makeRoomFor(*system);
    found->transform().setPose(position, rotation);
    // Only a system that is both active and playing is just rewound; a finished one, even if still
    // active, has to be played again.
    if (found->object().activeSelf() && system->isPlaying()) {
        system->setTime(0);
    } else {
        found->object().setActive(true);
        system->play();
    }
}

void DeathParticlePool::makeRoomFor(const engine::ParticleSystem& next) const {
    std::vector<engine::ParticleSystem*> systems;
    for (const auto& [frame, entry] : pools)
        if (const DeathParticles* particles = entry.get()) systems.push_back(particles->particles());
    int coming = 0;
    for (const engine::Burst& burst : next.settings().emission.bursts)
        coming += burst.count;
    // With a budget of 128 and a burst of 20, the 108 youngest shards stay, whatever their look.
    engine::ParticleSystem::keepYoungest(systems, shardBudget - coming);
}

std::shared_ptr<engine::Template> DeathParticlePool::LoadPrefabAs(std::string_view _prefabname,
                                                                  std::string_view) {
    return engine::Template::load(std::string(poolsPath) + std::string(_prefabname));
}
