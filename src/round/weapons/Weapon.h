/// A weapon in Rufus's hand: its attacks, combo and the damage points that its swings apply.
/// A press starts the first attack; a press during an attack queues the next one, so quick
/// presses chain the list into a combo. Each hit lands at a fixed frame of its clip.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/base/Signal.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "world/damage/DamagePoint.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PlayerSpeed;

/// One attack of a weapon's combo.
struct Attack {
    std::shared_ptr<engine::Template> damagePointTemplate; // replaced by `damagePoint` when bound
    engine::Ref<DamagePoint> damagePoint;
    int damage = 0;
    FallofType damagaFallofType = FallofType::Constant;
    /// Frame of the clip, counted at 60 a second, at which the hit lands.
    int animationFrame = 0;
    /// Rufus's clip for this attack; its name picks the clip on him.
    std::shared_ptr<engine::AnimationClip> animation;
    /// Whether Rufus may walk while it runs.
    bool canMove = true;
    void describe(engine::Fields& f);
};

class Weapon : public engine::Component {
public:
    static constexpr float MovementModifierBonus = 1.2f; // every weapon walks this much faster
    static constexpr int FramesPerSecond = 60;           // `animationFrame` units
    static constexpr float CompletionSlackSeconds = 0.01f;
    static constexpr float StarModeDamageMultiplier = 3;
    static constexpr float OtherModeDamageMultiplier = 0.8f;

    /// Raised when an attack's clip is over: true when another attack is queued.
    engine::Signal<bool> AttackCompleted;
    /// The index of the attack that starts, counted from 0.
    engine::Signal<int> AttackStarted;

    float weaponMovementSpeedModifier = 1;
    std::vector<::Attack> attacks;
    float weaponSpeedModifier = 1;
    std::shared_ptr<engine::AnimationClip> overrideWalkAnimationName;
    std::string weaponName;
    std::string weaponSwingAudioName;
    std::string weaponAttackHitAudioName;
    float attackSpeedModifier = 1;
    float damageMultiplier = 1;
    /// The damage point copies bound to the character.
    std::vector<engine::Ref<engine::Object>> damagePoints;

    void describe(engine::Fields& f) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    /// Starts the first attack, or queues the next one behind the running attack.
    virtual void Attack();
    /// Runs the queued attack as the next step of the combo.
    virtual void ComboAttack();
    /// Drops the running attack and the queue without a completion report.
    virtual void AbortAttack();
    virtual void registerButtonReleased() {}
    /// Makes one damage point copy per attack under a holder that follows `player`.
    virtual void BindDamagePointsToPlayer(engine::Transform& player);
    /// The running attack's clip, or none.
    virtual std::shared_ptr<engine::AnimationClip> currentAnimation() const;

    bool allowMoment() const;
    /// The weapon's own walk clip name; empty when it walks the default way.
    std::string getWalkAnimationName() const;
    /// Switches the frenzy trigger among the weapon's children on or off (it answers
    /// "enableWeapon").
    void enableFrenzyAttack(bool _isEnabled);
    bool isAttacking() const { return m_currentAttack.has_value(); }
    int currentAttackIndex() const { return m_currentAttackIndex; }
    bool hasQueuedAttack() const { return !m_attackQueue.empty(); }

    void onSuperSize() { damageMultiplier = StarModeDamageMultiplier; }
    void onSuperSizeEnd() { damageMultiplier = 1; }
    void onAnimationSpeedChange(float _newAnimationSpeedModifier) {
        attackSpeedModifier = _newAnimationSpeedModifier;
    }
    void OnPauses();
    /// Picks a paused attack up again: the pending hit and completion are rescheduled from now.
    void Resumes();

private:
    void applyAttack();
    engine::Routine hitRoutine(float delay);
    engine::Routine completionRoutine(float delay);

    engine::Ref<PlayerSpeed> m_speedController;
    std::optional<::Attack> m_currentAttack;
    int m_currentAttackIndex = 0;
    std::deque<::Attack> m_attackQueue; // at most one is ever queued
    float m_attackWillEnd = 0;          // game time, seconds
    float m_timeToHit = 0;
    bool m_hitPending = false;
    bool m_alreadyDestroyed = false;
};
