/// The multiplier beside the score ("X3"): the rank during the countdown, then the full
/// multiplier from the round's start, redrawn whenever it changes.
#pragma once

#include "core/modules/AbstractModule.h"
#include "engine/scene/Ref.h"
#include "toolkit/strings/T2DString.h"

class ScoreMultiplierModule : public AbstractModule {
public:
    void handleEvent(const PEventObject& thisEvent) override;

    /// Shows "X" + the multiplier (cut to one decimal, shown whole) unless it is already shown.
    void createMultiplier(float _multiplier);
    void removeMultiplier();
    float shownMultiplier() const { return multiplier; }
    T2DString* multiplierText() const { return multiplierUIText.get(); }

private:
    engine::Routine showMultiplierInCountdown();
    engine::Routine exitIngame();

    engine::Ref<T2DString> multiplierUIText;
    float multiplier = 1;
};
