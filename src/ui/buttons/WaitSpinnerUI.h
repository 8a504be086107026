/// A waiting spinner: a filled sprite that fills round one way and empties from the other side,
/// one full cycle every 2 / `speed` seconds of game time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UISprite.h"

enum class FillPhase { Filling = 0, Emptying = 1 };

class WaitSpinnerUI : public engine::Component {
public:
    engine::Ref<engine::UISprite> filledSprite;
    FillPhase fillPhase = FillPhase::Filling;
    /// Fill per second.
    float speed = 1;

    void awake() override;
    void update() override;
    void describe(engine::Fields& f) override;
};
