/// Lets Rufus break into a run: after 0.75 s of moving his sprint factor ramps from 1 to 1.8
/// over 1 s; letting go of the stick or attacking drops it back at once.
#pragma once

#include "engine/scene/Component.h"

class PlayerCharacter;
class PlayerMovement;
class PlayerSpeed;

class PlayerSprint : public engine::Component {
public:
    static constexpr float InitialDelaySeconds = 0.75f;
    static constexpr float MaximumSprint = 1.8f;
    static constexpr float RampSeconds = 1;

    bool isSpeedingUp = false;

    void awake() override;
    void onDestroy() override;

    void startSpeedingUp();
    void stopRun();
    void updateSpeed(float _newSpeed);
    void setFinalSpeed(float _finalSpeedMultiplier);

private:
    engine::Routine freeRunning(float _initialDelay, float _maximum, float _increaseDuringTime);

    engine::Ref<PlayerCharacter> m_character;
    engine::Ref<PlayerMovement> m_movement;
    engine::Ref<PlayerSpeed> m_speedController;
};
