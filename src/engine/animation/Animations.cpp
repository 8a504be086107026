/*
 * Keeps the world's list of clip players and advances them once per step with the frame's delta
 * time. Removal only empties an entry, and the list is compacted after the loop, so players may
 * come and go while others are being advanced.
 */
#include "engine/animation/Animations.h"

#include "engine/animation/Animation.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

Animations& Animations::current() {
    World& world = World::current();
    if (Animations* system = world.system<Animations>()) return *system;
    return world.addSystem<Animations>();
}

void Animations::add(Animation& player) {
    const Ref<Animation> ref(player);
    // A player already listed keeps its place and is not advanced twice in a step.
    if (std::find(m_players.begin(), m_players.end(), ref) == m_players.end()) m_players.push_back(ref);
}

// Erasing here would shift later entries under a running `animate` loop and make it skip a player.
void Animations::remove(Animation& player) {
    const Ref<Animation> ref(player);
    for (Ref<Animation>& p : m_players)
        if (p == ref) p.reset();
}

size_t Animations::playerCount() const {
    return static_cast<size_t>(
        std::count_if(m_players.begin(), m_players.end(), [](auto& p) { return bool(p); }));
}

void Animations::animate() {
    const float seconds = Time::deltaTime();
    // Players enabled during the step (a clip can switch an object on) start with the next one.
    const size_t count = m_players.size();
    // Goes by index because an added player can reallocate the list, which would invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        Animation* player = m_players[i].get();
        if (player && player->isActiveAndEnabled()) player->advance(seconds);
    }
    std::erase_if(m_players, [](const Ref<Animation>& p) { return !p; });
}

} // namespace engine
