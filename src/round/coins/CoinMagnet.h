/// The coin magnet's pull, on Rufus: coins its eye found are pulled towards him, 2 units above
/// the floor, until they are collected.
#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Rigidbody;
}

class CoinMagnet : public engine::Component {
public:
    static constexpr float DELAY_BEFORE_COIN_PICKUP = 0.2f; // seconds before the pull starts
    static constexpr float COIN_VELOCITY = 400;             // force per unit of distance per step second
    static constexpr float PullHeight = 2;

    void awake() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void AddCoin(engine::Rigidbody* _object);
    size_t pulledCount() const { return coins.size(); }

private:
    engine::Routine pullAfterDelay(engine::Ref<engine::Rigidbody> _coin);

    std::vector<engine::Ref<engine::Rigidbody>> coins;
    engine::vec3 currentPosition{0};
    int count = 0;
};
