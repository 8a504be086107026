/*
 * On awake, builds a queue of switched-off instances for each listed template, parked far from the
 * rooms. Execute takes the instance at the front of a queue, trims older chips to fit the shared
 * budget, moves the instance into place, plays it and puts it at the back. Callers reach the pool
 * through a static reference, and without a pool a hit simply shows nothing.
 */
#include "world/particles/DamageParticlePool.h"

#include "core/device/TheDevice.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Template.h"

#include <vector>

void DamageParticlePool::awake() {
    // Settled before the loop below, which builds the instances from both values.
    if (TheDevice::performanceTier() == 1) {
        poolSize = 1;
        maxParticles = 60;
    }
    engine::Object* parent = engine::Object::create("DamageParticles");
    parent->transform().setPosition(storagePosition);
    poolParent = parent;
    s_instance = this;

    for (std::string_view name : itemList) {
        const auto prefab = engine::Template::load(std::string(poolsPath) + std::string(name));
        // A template that fails to load gets no queue, so Execute later logs its name instead of
        // playing it.
        if (!prefab) continue;
        auto& queue = pools[std::string(name)];
        for (int i = 0; i < poolSize; ++i) {
            engine::Object* item = prefab->instantiate(storagePosition, engine::quat{1, 0, 0, 0}, parent);
            item->setName(std::string(name));
            auto* system = item->getComponent<engine::ParticleSystem>();
            if (system) {
                system->settings().maxParticles = maxParticles;
                queue.emplace_back(system);
            }
            item->setActive(false);
        }
    }
}

void DamageParticlePool::onDestroy() {
    // Cleared only if it still points here, so a newer pool that has taken over stays reachable.
    if (s_instance.get() == this) s_instance.reset();
    engine::destroy(poolParent.get());
}

void DamageParticlePool::Execute(std::string_view name, engine::vec3 position, engine::quat rotation) {
    DamageParticlePool* pool = instance();
    if (!pool) return;
    const auto found = pool->pools.find(name);
    if (found == pool->pools.end() || found->second.empty()) {
        engine::log::info("no such particles {}", name);
        return;
    }
    auto& queue = found->second;
    // Front to back makes the reuse even: A, B, C becomes B, C, A, and a fourth quick hit restarts
    // A. An instance that has since been destroyed is not put back, so it drops out of the
    // rotation.
    engine::Ref<engine::ParticleSystem> next = queue.front();
    queue.pop_front();
    if (engine::ParticleSystem* system = next.get()) {
        pool->makeRoomFor(*system);
        system->transform().setPose(position, rotation);
        // An instance still switched on is rewound to restart its burst; one fresh from storage
        // must be activated before it can play.
        if (system->object().activeSelf()) {
            system->setTime(0);
            system->play();
        } else {
            system->object().setActive(true);
            system->play();
        }
        queue.push_back(next);
    }
}

void DamageParticlePool::makeRoomFor(const engine::ParticleSystem& next) const {
    std::vector<engine::ParticleSystem*> systems;
    for (const auto& [name, queue] : pools)
        for (const engine::Ref<engine::ParticleSystem>& system : queue)
            systems.push_back(system.get());
    int coming = 0;
    for (const engine::Burst& burst : next.settings().emission.bursts)
        coming += burst.count;
    // With a budget of 96 and a burst of 12, the 84 youngest chips stay.
    engine::ParticleSystem::keepYoungest(systems, chipBudget - coming);
}

std::deque<engine::Ref<engine::ParticleSystem>> DamageParticlePool::queueOf(std::string_view name) const {
    const auto found = pools.find(name);
    // The queue is handed out as a copy, so a caller cannot disturb the rotation.
    return found == pools.end() ? std::deque<engine::Ref<engine::ParticleSystem>>{} : found->second;
}

std::shared_ptr<engine::Template> DamageParticlePool::LoadPrefabAs(std::string_view _prefabname,
                                                                   std::string_view) {
    return engine::Template::load(std::string(poolsPath) + std::string(_prefabname));
}
