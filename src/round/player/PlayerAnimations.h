/// Plays Rufus's clips: walk, idle and the attack swings on the character's request, the frenzy
/// spin by itself. Attack clips run at the attack total of his speed, the others at the movement
/// total, slowed to two thirds while he is big.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class AnimationState;
} // namespace engine
class PlayerSpeed;
class Weapon;

class PlayerAnimations : public engine::Component {
public:
    static constexpr std::array<std::string_view, 17> ATTACK_ANIMATION_LIST{
        "Swing1",  "Swing2",  "Swing3",  "Baseball1",   "Baseball2",   "Baseball3",
        "Hammer1", "Hammer2", "Hammer3", "Lightblade1", "Lightblade2", "Lightblade3",
        "Axe1",    "Axe2",    "Axe3",    "chainsaw1",   "MiniGun1"};
    static constexpr std::string_view IdleName = "Idle";
    static constexpr std::string_view DefaultWalkName = "WalkForward";
    static constexpr std::string_view FrenzyName = "Whirlwind";
    static constexpr float BigSizeMultiplier = 0.6667f;

    enum class AnimationListSelection { All = 0, AttackOnly = 1, SpeedOnly = 2 };

    /// The child that carries the animation component.
    engine::Ref<engine::Object> animatedMesh;
    std::string walkAnimationName{IdleName};
    bool frenzy = false;
    bool isSwinging = false;
    float sizeMultiplier = 1;
    float speedModifier = 1;

    void describe(engine::Fields& f) override { f.add("animatedMesh", animatedMesh); }
    void awake() override;
    void start() override;
    void onDestroy() override;

    void walk();
    void idle();
    void moveToIdleState();
    /// Plays the clip of the weapon's running attack at once.
    void swingOnce(Weapon* _weapon);
    /// Empty: the default walk.
    void setWalkAnimationName(std::string_view name);
    void onAttackSpeedChange(float _speedModifier);
    void onMovementSpeedChange(float _speedModifier);
    void onSuperSizeStarted();
    void onSuperSizeEnded();
    void OnFrenzyEnter();
    void OnFrenzyEnd() { frenzy = false; }
    void setSpeedMultiplierForAnimations(float _multiplier, AnimationListSelection _option);
    void updateSpeedMultipliers();
    void setStates();

    /// The clip Rufus rests in: the walk clip while moving, else "Idle".
    std::string_view idleStateName() const { return m_idleStateName; }
    engine::Animation* animation() const;

private:
    static void updateAnimationSpeed(const std::vector<engine::AnimationState*>& states, float multiplier);

    std::string m_idleStateName{IdleName};
    engine::Ref<PlayerSpeed> m_speedControl;
    std::vector<engine::AnimationState*> m_speedOnlyStates;
    std::vector<engine::AnimationState*> m_attackOnlyStates;
    bool m_statesBuilt = false;
};
