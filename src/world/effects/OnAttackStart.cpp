/*
 * Ties an effect to a weapon's AttackStarted event: awake finds the weapon and subscribes,
 * onAttack filters by index and asks EffectLibrary for the effect at this object's position, and
 * onDestroy unsubscribes.
 */
#include "world/effects/OnAttackStart.h"

#include "round/weapons/Weapon.h"
#include "world/effects/EffectLibrary.h"

void OnAttackStart::describe(engine::Fields& f) {
    f.add("effectName", effectName).add("attackIndex", attackIndex).add("m_weapon", m_weapon);
}

void OnAttackStart::awake() {
    if (!m_weapon) m_weapon = getComponentInParent<Weapon>();
    if (Weapon* weapon = m_weapon.get()) {
        weapon->AttackStarted.remove(this, &OnAttackStart::onAttack);
        weapon->AttackStarted.add(this, &OnAttackStart::onAttack);
    }
}

void OnAttackStart::onDestroy() {
    if (Weapon* weapon = m_weapon.get()) weapon->AttackStarted.remove(this, &OnAttackStart::onAttack);
}

void OnAttackStart::onAttack(int index) {
    // With attackIndex 2, an attack of index 2 passes and one of index 0 does not.
    if (attackIndex == -1 || attackIndex == index)
        EffectLibrary::getObject(effectName, transform().position(), false);
}
