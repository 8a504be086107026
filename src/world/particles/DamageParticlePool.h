/// A few instances of each coloured hit-particle template, reused in turn, so that no particle
/// system is made during play. The round adds it to the controller's object when the game loads.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ParticleSystem;
class Template;
} // namespace engine

class DamageParticlePool : public engine::Component {
public:
    static constexpr std::string_view poolsPath = "Effects/ParticleHit/";
    static constexpr engine::vec3 storagePosition{-9999, -9999, -9999};
    static constexpr std::array<std::string_view, 7> itemList{
        "ParticleHit_White",     "ParticleHit_DarkGrey", "ParticleHit_Grey",      "ParticleHit_Red",
        "ParticleHit_Turquoise", "ParticleHit_Wood",     "ParticleHit_WoodSchool"};

    /// Instances per template (1 on the lowest tier).
    int poolSize = 3;
    /// The particle limit of every instance (60 on the lowest tier).
    int maxParticles = 200;
    /// Chips of all templates together: a new hit makes room by removing the oldest in flight.
    int chipBudget = 96;

    /// The pool, while it exists.
    static DamageParticlePool* instance() { return s_instance.get(); }

    /// Plays the oldest instance of the named template there. A burst still playing jumps to the
    /// new place and starts over. Unknown names log "no such particles " and show nothing.
    static void Execute(std::string_view name, engine::vec3 position, engine::quat rotation);

    /// The instances of a template, next to be used first; empty for an unknown name.
    std::deque<engine::Ref<engine::ParticleSystem>> queueOf(std::string_view name) const;

    /// Loads `poolsPath` + `_prefabname`; the pool keeps nothing of it. `_name` is unused.
    static std::shared_ptr<engine::Template> LoadPrefabAs(std::string_view _prefabname,
                                                          std::string_view _name);

    void awake() override;
    void onDestroy() override;

private:
    /// Removes the oldest chips of every instance so that `next`'s burst fits the budget.
    void makeRoomFor(const engine::ParticleSystem& next) const;

    static inline engine::Ref<DamageParticlePool> s_instance;
    std::map<std::string, std::deque<engine::Ref<engine::ParticleSystem>>, std::less<>> pools;
    engine::Ref<engine::Object> poolParent;
};
