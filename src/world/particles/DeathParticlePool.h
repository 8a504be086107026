/// One shard particle system per material look of the debris, so that a dying prop bursts into
/// pieces of its own material without a particle system being made during play. The round adds
/// the pool to the controller's object when the game loads.
#pragma once

#include "engine/base/Maths.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "toolkit/uv/UvFrame.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {
class Mesh;
class Template;
} // namespace engine

/// The pool puts it on each of its instances: the shard mesh, re-coloured to one look.
class DeathParticles : public engine::Component {
public:
    /// Takes its own copy of the system's shard mesh and the first particle system at or below it.
    void awake() override;
    /// Shows `frame` on every shard and, when `maxCount` is above 0, caps the live shards.
    void setFrame(UvFrame::frameType frame, int maxCount);

    UvFrame::frameType frame() const { return m_fream; }
    engine::ParticleSystem* particles() const;

private:
    std::shared_ptr<engine::Mesh> m_mesh;
    UvFrame::frameType m_fream = UvFrame::frameType::Wood;
    engine::Ref<engine::ParticleSystem> m_particles;
};

class DeathParticlePool : public engine::Component {
public:
    static constexpr std::string_view poolsPath = "Effects/DeathParticles/Particles";
    static constexpr engine::vec3 storagePosition{-9999, -9999, -9999};

    /// Shards per system (10 on the lowest tier).
    int maxParticleCount = 50;
    /// Shards of all looks together: a new burst makes room by removing the oldest in flight, so a
    /// sweep through a crowded room stays a cloud of shards rather than a wall of them.
    int shardBudget = 128;

    static DeathParticlePool* instance() { return s_instance.get(); }

    /// Bursts the shards of that material there. One system per material: a second death of the
    /// same material while the first still plays moves the burst and starts it over.
    static void Execute(UvFrame::frameType frame, engine::vec3 position, engine::quat rotation);

    /// The system of a look; nullptr when it has none.
    DeathParticles* entry(UvFrame::frameType frame) const;

    /// Loads `poolsPath` + `_prefabname`; the pool keeps nothing of it. `_name` is unused.
    static std::shared_ptr<engine::Template> LoadPrefabAs(std::string_view _prefabname,
                                                          std::string_view _name);

    void awake() override;
    void onDestroy() override;

private:
    /// Removes the oldest shards of every look so that `next`'s burst fits the budget.
    void makeRoomFor(const engine::ParticleSystem& next) const;

    static inline engine::Ref<DeathParticlePool> s_instance;
    std::map<UvFrame::frameType, engine::Ref<DeathParticles>> pools;
    engine::Ref<engine::Object> poolParent;
};
