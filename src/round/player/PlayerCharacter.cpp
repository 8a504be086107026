/*
 * Passes commands on to the character's movement, clips and weapon, and keeps the flags attacking
 * and moving that decide which clip he returns to. An attack runs from Attack into the weapon and
 * comes back through its AttackCompleted signal to onAttackCompleted, which chains the queued
 * combo step or restores walk or idle. A frenzy cuts across that path: Attack is refused and
 * rotation is locked until it ends. He holds one weapon at a time, connected in SetWeapon and
 * disconnected in RemoveWeapon before it is destroyed.
 */
#include "round/player/PlayerCharacter.h"

#include "core/device/TheDevice.h"
#include "engine/tween/Tween.h"
#include "round/frenzy/Frenzy.h"
#include "round/player/PlayerAnimations.h"
#include "round/player/PlayerMovement.h"
#include "round/starmode/StarMode.h"
#include "round/weapons/PlayerWeaponSelector.h"
#include "round/weapons/Weapon.h"
#include "world/effects/ToggleTrailRenderer.h"

namespace {
constexpr const char* SizeTweenName = "sizeTween";
constexpr int TrailTierMinimum = 3; // tiers below it show no swing trail
} // namespace

void PlayerCharacter::awake() {
    m_weaponSelector = getComponentInChildren<PlayerWeaponSelector>(true);
    m_animations = getComponent<PlayerAnimations>();
    m_movement = getComponent<PlayerMovement>();
    StarMode::BonusSizeStarted.remove(this, &PlayerCharacter::onSuperSize);
    StarMode::BonusSizeStarted.add(this, &PlayerCharacter::onSuperSize);
    StarMode::BonusSizeEnded.remove(this, &PlayerCharacter::onsuperSizeEnded);
    StarMode::BonusSizeEnded.add(this, &PlayerCharacter::onsuperSizeEnded);
}

void PlayerCharacter::start() {
    // A weapon handed over before the first frame wins over the default.
    if (!m_currentWeapon) SetWeapon(DefaultWeapon);
    Frenzy::FrenzyStarted.remove(this, &PlayerCharacter::onFrenzyEnter);
    Frenzy::FrenzyStarted.add(this, &PlayerCharacter::onFrenzyEnter);
    Frenzy::FrenzyEnded.remove(this, &PlayerCharacter::onFrenzyEnd);
    Frenzy::FrenzyEnded.add(this, &PlayerCharacter::onFrenzyEnd);
}

void PlayerCharacter::onDestroy() {
    if (Weapon* weapon = m_currentWeapon.get())
        weapon->AttackCompleted.remove(this, &PlayerCharacter::onAttackCompleted);
    engine::Tween::stop(object());
    Frenzy::FrenzyStarted.removeAll(this);
    Frenzy::FrenzyEnded.removeAll(this);
    StarMode::BonusSizeStarted.remove(this, &PlayerCharacter::onSuperSize);
    StarMode::BonusSizeEnded.remove(this, &PlayerCharacter::onsuperSizeEnded);
}

Weapon* PlayerCharacter::currentWeapon() const {
    return m_currentWeapon.get();
}
PlayerMovement* PlayerCharacter::movement() const {
    return m_movement.get();
}
PlayerAnimations* PlayerCharacter::animations() const {
    return m_animations.get();
}

// The old weapon goes before the new one is requested, so he ends up empty-handed when there is no
// selector or it returns null.
void PlayerCharacter::SetWeapon(WeaponType _weaponType) {
    RemoveWeapon();
    PlayerWeaponSelector* selector = m_weaponSelector.get();
    if (Weapon* weapon = selector ? selector->addWeapon(_weaponType) : nullptr) SetWeapon(weapon);
}

void PlayerCharacter::SetWeapon(Weapon* _weapon) {
    // Handing him the weapon he already holds must not destroy it, so only a different one or null
    // triggers the removal. The steps below then reconnect the same weapon without doubling its
    // handlers.
    if (_weapon != m_currentWeapon.get()) RemoveWeapon();
    if (!_weapon) return;
    _weapon->BindDamagePointsToPlayer(transform());
    attackButtonReleaseEvent.remove(_weapon, &Weapon::registerButtonReleased);
    attackButtonReleaseEvent.add(_weapon, &Weapon::registerButtonReleased);
    m_currentWeapon = _weapon;
    _weapon->AttackCompleted.remove(this, &PlayerCharacter::onAttackCompleted);
    _weapon->AttackCompleted.add(this, &PlayerCharacter::onAttackCompleted);
    m_trail = _weapon->getComponentInChildren<ToggleTrailRenderer>(true);
    if (PlayerAnimations* clips = m_animations.get())
        clips->setWalkAnimationName(_weapon->getWalkAnimationName());
    // With the trail object destroyed and the reference reset, later toggleTrail calls do nothing
    // on these tiers.
    if (TheDevice::performanceTier() < TrailTierMinimum)
        if (ToggleTrailRenderer* trail = m_trail.get()) {
            engine::destroy(&trail->object());
            m_trail.reset();
        }
}

void PlayerCharacter::RemoveWeapon() {
    Weapon* weapon = m_currentWeapon.get();
    if (!weapon) return;
    // Both connections are cut while the weapon still exists; after the destroy neither signal may
    // lead to it.
    weapon->AttackCompleted.remove(this, &PlayerCharacter::onAttackCompleted);
    attackButtonReleaseEvent.remove(weapon, &Weapon::registerButtonReleased);
    m_trail.reset();
    engine::destroy(weapon);
    m_currentWeapon.reset();
}

void PlayerCharacter::Attack(bool Combo) {
    if (Frenzy::isInFrenzy()) return;
    Weapon* weapon = m_currentWeapon.get();
    if (!weapon) return;
    // Set before the weapon is called, since onAttackCompleted clears the flag and a later
    // assignment could overwrite that.
    attacking = true;
    toggleTrail(true);
    if (Combo)
        weapon->ComboAttack();
    else
        weapon->Attack();
    // A weapon may root him for the length of the swing; onAttackCompleted gives the movement
    // back.
    if (PlayerMovement* m = m_movement.get()) m->canMove = weapon->allowMoment();
    // Has to follow the weapon call, because swingOnce asks the weapon for the clip of the attack
    // it is now running.
    if (PlayerAnimations* clips = m_animations.get()) clips->swingOnce(weapon);
    attackEvent.raise();
}

// The direction is passed on at every call, but the walk clip starts only on the change from
// standing to moving. During a swing moving stays as it was, so the first Move after the attack
// starts the walk.
void PlayerCharacter::Move(engine::vec3 _direction) {
    if (PlayerMovement* m = m_movement.get()) m->startMoving(_direction);
    if (moving || attacking) return;
    moving = true;
    if (PlayerAnimations* clips = m_animations.get()) clips->walk();
}

void PlayerCharacter::Stop() {
    moving = false;
    if (PlayerMovement* m = m_movement.get()) m->stopMoving();
    // A swing in progress keeps its clip; onAttackCompleted sees moving as false and goes to idle
    // then.
    if (!attacking)
        if (PlayerAnimations* clips = m_animations.get()) clips->idle();
}

void PlayerCharacter::Look(engine::vec3 _rotation) {
    if (PlayerMovement* m = m_movement.get()) m->setRotation(_rotation);
}

void PlayerCharacter::toggleTrail(bool toggle) {
    if (ToggleTrailRenderer* trail = m_trail.get()) trail->toggleTrailRenderer(toggle);
}

void PlayerCharacter::onAttackCompleted(bool hasQueuedAttacks) {
    PlayerMovement* m = m_movement.get();
    // Comes before the frenzy return, so that a swing ending inside a frenzy cannot leave him
    // rooted.
    if (m) m->canMove = true;
    if (Frenzy::isInFrenzy()) {
        if (Weapon* weapon = m_currentWeapon.get()) weapon->AbortAttack();
        return;
    }
    toggleTrail(false);
    attacking = false;
    // The combo step goes through Attack again, which turns the trail, the flag and the movement
    // lock back on, so no walk or idle clip comes between the swings.
    if (hasQueuedAttacks) {
        Attack(true);
        return;
    }
    if (PlayerAnimations* clips = m_animations.get()) moving ? clips->walk() : clips->idle();
}

void PlayerCharacter::onFrenzyEnter() {
    toggleTrail(true);
    if (Weapon* weapon = m_currentWeapon.get()) {
        weapon->enableFrenzyAttack(true);
        weapon->AbortAttack();
    }
    attacking = false;
    if (PlayerMovement* m = m_movement.get()) {
        // The swing cut short here may have rooted him, and he has to be able to move while
        // spinning.
        m->canMove = true;
        m->canRotate = false;
    }
}

void PlayerCharacter::onFrenzyEnd() {
    toggleTrail(false);
    if (Weapon* weapon = m_currentWeapon.get()) weapon->enableFrenzyAttack(false);
    if (PlayerMovement* m = m_movement.get()) m->canRotate = true;
    // The cross-fade happens only once PlayerAnimations has cleared its own frenzy flag; before
    // that, walk and idle merely record the clip.
    if (PlayerAnimations* clips = m_animations.get()) moving ? clips->walk() : clips->idle();
}

void PlayerCharacter::onSuperSize() {
    // Stops a shrink still under way, so that two tweens do not drive the scale at once. The new
    // one ignores the time scale and takes its full second even in slow motion.
    engine::Tween::stop(object());
    engine::Tween::scale(object(), engine::vec3(LargeScale), LargeSeconds,
                         {.ease = engine::Ease::OutElastic, .name = SizeTweenName, .ignoreTimeScale = true});
}

void PlayerCharacter::onsuperSizeEnded() {
    // In these cases no tween is started and the scale stays as it is.
    if (isGoing() || !object().activeInHierarchy()) return;
    engine::Tween::stop(object());
    engine::Tween::scale(object(), engine::vec3(1), SmallSeconds,
                         {.ease = engine::Ease::OutElastic, .name = SizeTweenName, .ignoreTimeScale = true});
}
