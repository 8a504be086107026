/*
 * Turns a prop's death into flying debris, a possible coin and a sound. On dying it picks a piece
 * count, requests the coin, plays the sound if the shared throttle allows, then borrows pieces
 * from PropBreakPool and pushes each outward. The pieces stay the pool's property and find their
 * own way back.
 */
#include "world/breaking/PropBreakEffect.h"

#include "core/controller/Kelvane.h"
#include "core/device/TheDevice.h"
#include "core/events/PEventObject.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "round/coins/CoinManager.h"
#include "round/coins/CoinSpawner.h"
#include "world/breaking/PropBreakPool.h"

#include <fmt/format.h>

namespace {
constexpr float BurstHeight = 5.5f;  // world y the pieces fly out from
constexpr float BurstRadius = 30;    // reach of the push
constexpr float BurstUpward = 2;     // lift of the push
constexpr float MinBurstForce = 100; // impulse strength, random within
constexpr float MaxBurstForce = 200;
// Above zero so that a piece never starts exactly on the centre of the push, where there would be
// no outward direction.
constexpr float MinScatter = 0.1f; // units from the centre a piece appears at
constexpr float MaxScatter = 1;
constexpr float ScatterYawStep = 10; // degrees: a draw of 1..90 times this, so any yaw 10..900
constexpr int NamedPoolVariants = 3; // a digit 0, 1 or 2 after the stem
} // namespace

void PropBreakEffect::describe(engine::Fields& f) {
    f.add("useGeneric", useGeneric)
        .add("m_genericColor", m_genericColor)
        .add("deprisAudio", deprisAudio)
        .add("m_minPieceAmount", m_minPieceAmount)
        .add("m_maxPieceAmount", m_maxPieceAmount)
        .add("pieceObjectBase", pieceObjectBase);
}

void PropBreakEffect::die() {
    // The upper limit is exclusive: the defaults 1 and 3 give one or two pieces.
    const int count = engine::Random::range(m_minPieceAmount, m_maxPieceAmount);
    const engine::vec3 at = transform().position();
    const engine::vec3 centre{at.x, BurstHeight, at.z};

    // Requested before the early returns below, so a prop that throws no pieces can still yield a
    // coin.
    SpawnCoin(object());

    const float now = engine::Time::time();
    // The time is static, so props breaking together share one sound. After a sound at 4.0 s with
    // a step of 0.1, a prop dying at 4.05 s is silent.
    if (now > nextAllowedAudioTime) {
        Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, deprisAudio});
        nextAllowedAudioTime = now + nextAllowedTimeStep;
    }

    if (count < 1) return;
    if (!useGeneric && pieceObjectBase.empty()) return;

    for (int i = 0; i < count; ++i) {
        const float yaw = engine::Random::range(1.0f, 90.0f) * ScatterYawStep;
        const engine::vec3 out =
            glm::angleAxis(glm::radians(yaw), engine::vec3{0, 1, 0}) * engine::vec3{0, 0, 1};
        const engine::vec3 p = centre + out * engine::Random::range(MinScatter, MaxScatter);
        engine::Object* piece = nullptr;
        if (useGeneric) {
            piece = PropBreakPool::borrowGeneric(p, engine::quat{1, 0, 0, 0}, m_genericColor);
        } else {
            const int variant = engine::Random::range(0, NamedPoolVariants);
            // With the stem "breakBook" and a draw of 2 this asks for "breakBook2". Each piece
            // draws anew, so one prop can mix variants.
            piece = PropBreakPool::borrow(fmt::format("{}{}", pieceObjectBase, variant), p,
                                          engine::quat{1, 0, 0, 0});
        }
        // A dry or unknown pool costs only this piece; the next draw may hit another variant that
        // still has some.
        if (!piece) continue;
        if (auto* body = piece->getComponent<engine::Rigidbody>())
            body->addExplosionForce(engine::Random::range(MinBurstForce, MaxBurstForce), centre, BurstRadius,
                                    BurstUpward, engine::ForceMode::Impulse);
    }
}

void PropBreakEffect::SpawnCoin(engine::Object& _brokenObject) {
    if (CoinSpawner::areCoinsAllowed) CoinManager::requestCoinSpawn(_brokenObject);
}

void PropBreakEffect::setMinimumTimeForDeprisAudio(float _seconds) {
    nextAllowedTimeStep = _seconds;
}

void PropBreakEffect::setPieceLimits(int _min, int _max) {
    m_minPieceAmount = _min;
    m_maxPieceAmount = _max;
    // Comes after the assignments so that it overrides them: limits of 4 and 8 become 1 and 2 on
    // this tier, which always draws one piece.
    if (TheDevice::performanceTier() == 1) {
        m_minPieceAmount = 1;
        m_maxPieceAmount = 2;
    }
}
