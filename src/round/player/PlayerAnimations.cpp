/*
 * Keeps the character's clips in step with what he does and how fast he is. walk and idle record a
 * resting clip and cross-fade to it unless a swing or a frenzy holds the mesh; swings and the
 * frenzy clip are played over it at once. start sorts the clip states into an attack list and a
 * movement list, and the signals of PlayerSpeed and StarMode then write playback speeds into them.
 * Until start has run both lists are empty, so a speed change finds no clip to act on.
 */
#include "round/player/PlayerAnimations.h"

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "round/frenzy/Frenzy.h"
#include "round/player/PlayerSpeed.h"
#include "round/starmode/StarMode.h"
#include "round/weapons/Weapon.h"

#include <algorithm>

namespace {
// Attack clips that must repeat while they run; start loops them beside the idle, walk and frenzy
// clips.
constexpr std::string_view LoopedClips[] = {"MiniGun1", "chainsaw1"};
}

engine::Animation* PlayerAnimations::animation() const {
    engine::Object* mesh = animatedMesh.get();
    return mesh ? mesh->getComponent<engine::Animation>() : nullptr;
}

// Each remove before its add keeps a handler registered once even if awake runs again.
void PlayerAnimations::awake() {
    Frenzy::FrenzyStarted.remove(this, &PlayerAnimations::OnFrenzyEnter);
    Frenzy::FrenzyStarted.add(this, &PlayerAnimations::OnFrenzyEnter);
    Frenzy::FrenzyEnded.remove(this, &PlayerAnimations::OnFrenzyEnd);
    Frenzy::FrenzyEnded.add(this, &PlayerAnimations::OnFrenzyEnd);
    m_speedControl = getComponent<PlayerSpeed>();
    if (PlayerSpeed* speed = m_speedControl.get()) {
        speed->attackAnimationSpeedChange.remove(this, &PlayerAnimations::onAttackSpeedChange);
        speed->attackAnimationSpeedChange.add(this, &PlayerAnimations::onAttackSpeedChange);
        speed->movementAnimationSpeedChange.remove(this, &PlayerAnimations::onMovementSpeedChange);
        speed->movementAnimationSpeedChange.add(this, &PlayerAnimations::onMovementSpeedChange);
    }
    StarMode::BonusSizeStarted.remove(this, &PlayerAnimations::onSuperSizeStarted);
    StarMode::BonusSizeStarted.add(this, &PlayerAnimations::onSuperSizeStarted);
    StarMode::BonusSizeEnded.remove(this, &PlayerAnimations::onSuperSizeEnded);
    StarMode::BonusSizeEnded.add(this, &PlayerAnimations::onSuperSizeEnded);
}

void PlayerAnimations::start() {
    engine::Animation* clips = animation();
    // The general mode goes first, and the loop below then makes exceptions of the clips that must
    // repeat.
    if (clips) clips->setWrapMode(engine::WrapMode::Once);
    object().broadcastMessage("enableWeapon", false);
    if (clips) {
        for (std::string_view name :
             {IdleName, std::string_view(walkAnimationName), FrenzyName, LoopedClips[0], LoopedClips[1]})
            if (engine::AnimationState* s = clips->state(name)) s->setWrapMode(engine::WrapMode::Loop);
    }
    setStates();
    // The totals announced before the lists existed reach them now.
    if (PlayerSpeed* speed = m_speedControl.get()) {
        onAttackSpeedChange(speed->attackTotal());
        onMovementSpeedChange(speed->movementTotal());
    }
    // A clip that is already running, such as a first swing, is left alone. Otherwise he rests in
    // Idle, or in the walk clip if walk was called before start.
    if (clips && !clips->isPlaying()) clips->play(m_idleStateName);
}

// The frenzy and star mode signals are static and outlive the component, so each add in awake has
// its remove here.
void PlayerAnimations::onDestroy() {
    if (PlayerSpeed* speed = m_speedControl.get()) {
        speed->attackAnimationSpeedChange.remove(this, &PlayerAnimations::onAttackSpeedChange);
        speed->movementAnimationSpeedChange.remove(this, &PlayerAnimations::onMovementSpeedChange);
    }
    StarMode::BonusSizeStarted.remove(this, &PlayerAnimations::onSuperSizeStarted);
    StarMode::BonusSizeEnded.remove(this, &PlayerAnimations::onSuperSizeEnded);
    Frenzy::FrenzyStarted.remove(this, &PlayerAnimations::OnFrenzyEnter);
    Frenzy::FrenzyEnded.remove(this, &PlayerAnimations::OnFrenzyEnd);
}

// The name is stored even during a swing or a frenzy; only the cross-fade is held back, so the
// next moveToIdleState picks up the latest choice.
void PlayerAnimations::walk() {
    m_idleStateName = walkAnimationName;
    if (!isSwinging && !frenzy) moveToIdleState();
}

void PlayerAnimations::idle() {
    m_idleStateName = IdleName;
    if (!isSwinging && !frenzy) moveToIdleState();
}

// Checks frenzy again for direct callers, because a cross-fade would take the mesh away from the
// spin.
void PlayerAnimations::moveToIdleState() {
    if (frenzy) return;
    if (engine::Animation* clips = animation()) clips->crossFade(m_idleStateName);
}

// The clip comes from the weapon, so its attack has to be started first, as
// PlayerCharacter::Attack does. Without a weapon or a clip the current animation simply goes on.
void PlayerAnimations::swingOnce(Weapon* _weapon) {
    const auto clip = _weapon ? _weapon->currentAnimation() : nullptr;
    if (!clip) {
        engine::log::info("no animation");
        return;
    }
    if (engine::Animation* clips = animation()) clips->play(clip->name());
}

void PlayerAnimations::setWalkAnimationName(std::string_view name) {
    walkAnimationName = name.empty() ? std::string(DefaultWalkName) : std::string(name);
    // start looped only the walk name known then, so a later one is looped here. A walk in
    // progress keeps its old clip until walk is called again.
    if (engine::Animation* clips = animation())
        if (engine::AnimationState* s = clips->state(walkAnimationName))
            s->setWrapMode(engine::WrapMode::Loop);
}

void PlayerAnimations::onAttackSpeedChange(float _speedModifier) {
    updateAnimationSpeed(m_attackOnlyStates, _speedModifier);
}

void PlayerAnimations::onMovementSpeedChange(float _speedModifier) {
    // Stored without the size factor so that growing and shrinking can combine it anew: a total of
    // 1.2 plays at 1.2 * 0.6667, about 0.8, while he is big and at 1.2 again afterwards.
    speedModifier = _speedModifier;
    updateAnimationSpeed(m_speedOnlyStates, sizeMultiplier * _speedModifier);
}

void PlayerAnimations::onSuperSizeStarted() {
    sizeMultiplier = BigSizeMultiplier;
    updateAnimationSpeed(m_speedOnlyStates, speedModifier * BigSizeMultiplier);
}

void PlayerAnimations::onSuperSizeEnded() {
    sizeMultiplier = 1;
    updateAnimationSpeed(m_speedOnlyStates, speedModifier);
}

void PlayerAnimations::OnFrenzyEnter() {
    frenzy = true;
    if (engine::Animation* clips = animation()) clips->play(FrenzyName);
}

// The movement value is not kept in speedModifier, so the next size change or
// updateSpeedMultipliers returns to the last announced total.
void PlayerAnimations::setSpeedMultiplierForAnimations(float _multiplier, AnimationListSelection _option) {
    if (_option == AnimationListSelection::SpeedOnly)
        updateAnimationSpeed(m_speedOnlyStates, sizeMultiplier * _multiplier);
    else if (_option == AnimationListSelection::AttackOnly)
        updateAnimationSpeed(m_attackOnlyStates, _multiplier);
}

void PlayerAnimations::updateSpeedMultipliers() {
    updateAnimationSpeed(m_speedOnlyStates, speedModifier * sizeMultiplier);
}

void PlayerAnimations::updateAnimationSpeed(const std::vector<engine::AnimationState*>& states,
                                            float multiplier) {
    for (auto it = states.rbegin(); it != states.rend(); ++it)
        (*it)->setSpeed(multiplier);
}

// Sorts by exact clip name: Axe1 follows the attack total, while Whirlwind, which is not in
// ATTACK_ANIMATION_LIST, follows the movement total. Idle joins neither list. The lists hold plain
// pointers to the component's states, so they need rebuilding when the mesh or its clips change.
void PlayerAnimations::setStates() {
    m_speedOnlyStates.clear();
    m_attackOnlyStates.clear();
    engine::Animation* clips = animation();
    if (!clips) return;
    for (engine::AnimationState* s : clips->states()) {
        if (s->name() == IdleName) continue;
        const bool attack = std::find(ATTACK_ANIMATION_LIST.begin(), ATTACK_ANIMATION_LIST.end(),
                                      s->name()) != ATTACK_ANIMATION_LIST.end();
        (attack ? m_attackOnlyStates : m_speedOnlyStates).push_back(s);
    }
    m_statesBuilt = true;
}
