/// The tween step of the frame: advances every tween, in the order they were started, after the
/// clips. `Tween` is the way in for game code.
///
/// The application adds it to the world at start, after `Animations`, so that tweens act on the
/// pose the clips left. A world without one gets one on the first tween; that is fine from a
/// frame hook or a routine, but not from inside another system's step.
#pragma once

#include "engine/scene/World.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
struct TweenState;
}

class Tweens final : public WorldSystem {
public:
    Tweens();
    ~Tweens() override;

    /// The current world's tween step; added to the world if it has none yet.
    static Tweens& current();
    /// The same, or nullptr when there is no world or it has no tween step.
    static Tweens* existing();

    void animate() override;
    void worldClosing() override;

    /// Tweens still running (delayed ones too), for statistics.
    size_t count() const;

    detail::TweenState& add(std::unique_ptr<detail::TweenState> tween);
    detail::TweenState* find(uint64_t id) const;
    void stop(const Object& target);
    void stop(std::string_view name);
    bool isTweening(const Object& target) const;
    bool isTweening(std::string_view name) const;

private:
    void advance(detail::TweenState& tween);

    std::vector<std::unique_ptr<detail::TweenState>> m_tweens; // by id; ended ones go after the step
    static inline uint64_t s_nextId = 1; // across worlds, so an old handle never finds a new tween
};

} // namespace engine
