/// The clip step of the frame: advances and samples every enabled `Animation` on an active object,
/// in the order they were enabled, after the routines and before the tweens.
///
/// The application adds it to the world at start, before `Tweens`. A world without one gets one
/// when the first player is enabled; that is fine from a frame hook or a routine, but not from
/// inside another system's step.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

#include <vector>

namespace engine {

class Animation;

class Animations final : public WorldSystem {
public:
    /// The current world's clip step; added to the world if it has none yet.
    static Animations& current();

    void animate() override;
    void worldClosing() override { m_players.clear(); }

    /// Players being sampled, for statistics.
    size_t playerCount() const;

private:
    friend class Animation;
    void add(Animation& player);
    void remove(Animation& player);

    std::vector<Ref<Animation>> m_players; // empty entries are dropped after the step
};

} // namespace engine
