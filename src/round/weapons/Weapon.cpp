/*
 * Times a melee weapon's attacks and applies their damage. Attack starts the first attack, or
 * queues the next one while another runs. applyAttack then starts two routines, one for the hit
 * and one for the completion, whose signal says whether a queued attack waits for ComboAttack.
 * AbortAttack drops all of this at once. BindDamagePointsToPlayer has to run after awake and
 * before the first attack, as it uses the weapon's name and creates the points that hits go
 * through.
 */
#include "round/weapons/Weapon.h"

#include "core/controller/Kelvane.h"
#include "core/events/PEventObject.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "round/game/GameModule.h"
#include "round/player/PlayerSpeed.h"
#include "round/starmode/StarMode.h"

#include <cmath>

void Attack::describe(engine::Fields& f) {
    f.add("damagePoint", damagePointTemplate)
        .add("damage", damage)
        .add("damagaFallofType", damagaFallofType)
        .add("animationFrame", animationFrame)
        .add("animation", animation)
        .add("canMove", canMove);
}

void Weapon::describe(engine::Fields& f) {
    f.add("weaponMovementSpeedModifier", weaponMovementSpeedModifier)
        .add("attacks", attacks)
        .add("weaponSpeedModifier", weaponSpeedModifier)
        .add("overrideWalkAnimationName", overrideWalkAnimationName)
        .add("weaponSwingAudioName", weaponSwingAudioName)
        .add("weaponAttackHitAudioName", weaponAttackHitAudioName);
}

void Weapon::awake() {
    // Raised in place, so start hands the player the value with the bonus already in it.
    weaponMovementSpeedModifier *= MovementModifierBonus;
    attackSpeedModifier = 1;
    weaponName = engine::Object::withoutClone(object().name());
    if (weaponSwingAudioName.empty()) weaponSwingAudioName = weaponName + "Swing";
}

void Weapon::start() {
    // Looked up on the root of the hierarchy, so the weapon must already hang under the player
    // when start runs.
    PlayerSpeed* speed = transform().root().object().getComponent<PlayerSpeed>();
    m_speedController = speed;
    if (speed) {
        speed->attackAnimationSpeedChange.remove(this, &Weapon::onAnimationSpeedChange);
        speed->attackAnimationSpeedChange.add(this, &Weapon::onAnimationSpeedChange);
        speed->setWeaponSpeedModifier(weaponSpeedModifier);
        speed->setWeaponMoveSpeedModifier(weaponMovementSpeedModifier);
    }
    StarMode::BonusSizeStarted.remove(this, &Weapon::onSuperSize);
    StarMode::BonusSizeStarted.add(this, &Weapon::onSuperSize);
    StarMode::BonusSizeEnded.remove(this, &Weapon::onSuperSizeEnd);
    StarMode::BonusSizeEnded.add(this, &Weapon::onSuperSizeEnd);
    GameModule::gameEnded.remove(this, &Weapon::AbortAttack);
    GameModule::gameEnded.add(this, &Weapon::AbortAttack);
    if (Kelvane::gameMode() != GameMode::Normal) damageMultiplier = OtherModeDamageMultiplier;
    enableFrenzyAttack(false);
}

void Weapon::onDestroy() {
    // Set first, so that applyAttack refuses to start anything while the weapon is being torn
    // down.
    m_alreadyDestroyed = true;
    GameModule::gameEnded.remove(this, &Weapon::AbortAttack);
    if (PlayerSpeed* speed = m_speedController.get())
        speed->attackAnimationSpeedChange.remove(this, &Weapon::onAnimationSpeedChange);
    AbortAttack();
    // The copies hang under the player, not the weapon, so they would not go away with the weapon
    // itself.
    for (auto& point : damagePoints) {
        engine::destroy(point.get());
        point.reset();
    }
    StarMode::BonusSizeStarted.remove(this, &Weapon::onSuperSize);
    StarMode::BonusSizeEnded.remove(this, &Weapon::onSuperSizeEnd);
    damagePoints.clear();
}

void Weapon::Attack() {
    if (m_currentAttack) {
        // One attack can wait at a time, and further calls are dropped. With three attacks the
        // index runs 0, 1, 2 and back to 0 as long as each follow-up is queued in time; a start
        // from idle goes back to 0.
        if (!m_attackQueue.empty() || attacks.size() < 2) return;
        m_currentAttackIndex = (m_currentAttackIndex + 1) % static_cast<int>(attacks.size());
        m_attackQueue.push_back(attacks[m_currentAttackIndex]);
        return;
    }
    if (attacks.empty()) return;
    m_currentAttackIndex = 0;
    m_currentAttack = attacks.front();
    applyAttack();
}

void Weapon::ComboAttack() {
    if (attacks.size() < 2 || m_attackQueue.empty()) {
        m_attackQueue.clear();
        return;
    }
    // The index was already advanced when this attack was queued, so AttackStarted reports the
    // right one.
    m_currentAttack = m_attackQueue.front();
    m_attackQueue.pop_front();
    applyAttack();
}

// Stops the completion routine too, so an aborted attack raises no AttackCompleted.
void Weapon::AbortAttack() {
    stopRoutines();
    m_hitPending = false;
    m_attackQueue.clear();
    m_currentAttack.reset();
    m_currentAttackIndex = 0;
}

void Weapon::applyAttack() {
    if (m_alreadyDestroyed || !m_currentAttack) return;
    // Both delays shrink as speed grows: at a modifier of 2 the pace is 0.5, so a hit due at 0.4 s
    // lands at 0.2 s and a 1 s clip completes after 0.5 s plus the slack. Without a clip only the
    // slack remains.
    const float pace = 1.0f / attackSpeedModifier;
    AttackStarted.raise(m_currentAttackIndex);
    const float clipSeconds = m_currentAttack->animation ? m_currentAttack->animation->length() : 0.0f;
    startRoutine(hitRoutine(pace * static_cast<float>(m_currentAttack->animationFrame) / FramesPerSecond));
    startRoutine(completionRoutine(pace * clipSeconds + CompletionSlackSeconds));
}

engine::Routine Weapon::hitRoutine(float delay) {
    m_timeToHit = engine::Time::time() + delay;
    m_hitPending = true;
    co_await engine::seconds(delay);
    m_hitPending = false;
    Kelvane::dispatchEvent(MessagePEventObject{PEvent::EffectAudio, weaponSwingAudioName});
    // The completion routine may have cleared the attack before its hit frame came; then the swing
    // is heard but deals no damage.
    if (m_alreadyDestroyed || !m_currentAttack) co_return;
    if (DamagePoint* point = m_currentAttack->damagePoint.get())
        point->ApplyForces(engine::roundToInt(damageMultiplier * static_cast<float>(m_currentAttack->damage)),
                           m_currentAttack->damagaFallofType);
}

engine::Routine Weapon::completionRoutine(float delay) {
    m_attackWillEnd = engine::Time::time() + delay;
    co_await engine::seconds(delay);
    // Cleared before the signal, so a listener can call ComboAttack straight away without this
    // reset wiping the attack it starts.
    m_currentAttack.reset();
    AttackCompleted.raise(!m_attackQueue.empty());
}

void Weapon::BindDamagePointsToPlayer(engine::Transform& player) {
    damagePoints.clear();
    // A weapon named Guitar without its own hit sound uses "AttackHit_Guitar".
    const std::string hitAudio =
        weaponAttackHitAudioName.empty() ? "AttackHit_" + weaponName : weaponAttackHitAudioName;
    for (auto& attack : attacks) {
        engine::Object* holder = engine::Object::create("Helper");
        holder->transform().setLocalEulerAngles({0, 0, 0});
        if (attack.damagePointTemplate) {
            engine::Object* copy = attack.damagePointTemplate->instantiate(holder);
            if (DamagePoint* point = copy ? copy->getComponent<DamagePoint>() : nullptr) {
                point->setAttackAudioWeaponName(hitAudio);
                attack.damagePoint = point;
            }
            // Kept even when the copy has no DamagePoint, so that onDestroy still removes it.
            if (copy) damagePoints.emplace_back(copy);
        }
        holder->transform().setParent(&player, false);
        // Puts the helper at the player's origin, so the damage point follows the player and not
        // the swinging weapon.
        holder->transform().setLocalPose({0, 0, 0}, engine::quat{1, 0, 0, 0});
    }
}

std::shared_ptr<engine::AnimationClip> Weapon::currentAnimation() const {
    return m_currentAttack ? m_currentAttack->animation : nullptr;
}

bool Weapon::allowMoment() const {
    return !m_currentAttack || m_currentAttack->canMove;
}

// An empty string means the weapon has no walk animation of its own.
std::string Weapon::getWalkAnimationName() const {
    return overrideWalkAnimationName ? overrideWalkAnimationName->name() : std::string{};
}

void Weapon::enableFrenzyAttack(bool _isEnabled) {
    for (engine::Transform* child : transform().children())
        child->object().broadcastMessage("enableWeapon", _isEnabled);
}

void Weapon::OnPauses() {
    engine::log::error("Not implemented");
}

void Weapon::Resumes() {
    if (!m_currentAttack) return;
    const float now = engine::Time::time();
    m_timeToHit -= now;
    m_attackWillEnd -= now;
    stopRoutines();
    // Only a hit that has not landed yet lands again.
    if (m_hitPending) startRoutine(hitRoutine(std::max(m_timeToHit, 0.0f)));
    const float clipSeconds = m_currentAttack->animation ? m_currentAttack->animation->length() : 0.0f;
    startRoutine(completionRoutine(clipSeconds));
}
