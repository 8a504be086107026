/*
 * Each frame moves the sprite's fill by `speed` times the frame time, and at either end switches
 * the phase and the sprite's invert flag together.
 */
#include "ui/buttons/WaitSpinnerUI.h"

#include "engine/base/Time.h"
#include "engine/widgets/UISprite.h"

#include <algorithm>

void WaitSpinnerUI::awake() {
    fillPhase = FillPhase::Filling;
    if (engine::UISprite* s = filledSprite.get()) {
        s->setFillAmount(0);
        s->setInvert(true);
    }
}

void WaitSpinnerUI::update() {
    engine::UISprite* s = filledSprite.get();
    if (!s) return;
    const float step = speed * engine::Time::deltaTime();
    if (fillPhase == FillPhase::Filling) {
        // The clamp drops any overshoot: at speed 1, a 0.1 s frame takes 0.95 to 1, not 1.05, and
        // the next frame starts emptying from exactly full.
        const float amount = std::min(1.0f, s->fillAmount() + step);
        s->setFillAmount(amount);
        if (amount >= 1) {
            fillPhase = FillPhase::Emptying;
            s->setInvert(false);
        }
    } else {
        const float amount = std::max(0.0f, s->fillAmount() - step);
        s->setFillAmount(amount);
        if (amount <= 0) {
            fillPhase = FillPhase::Filling;
            s->setInvert(true);
        }
    }
}

void WaitSpinnerUI::describe(engine::Fields& f) {
    f.add("filledSprite", filledSprite).add("speed", speed);
}
