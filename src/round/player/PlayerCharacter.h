/// Commands Rufus: turns the controls' move, look, stop and attack into calls on his movement,
/// clips and weapon; chains a queued combo step when an attack ends; grows and shrinks him in
/// star mode and switches him into the frenzy spin and out of it.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "round/weapons/WeaponType.h"

class PlayerAnimations;
class PlayerMovement;
class PlayerWeaponSelector;
class ToggleTrailRenderer;
class Weapon;

class PlayerCharacter : public engine::Component {
public:
    static constexpr float LargeScale = 1.5f;
    static constexpr float LargeSeconds = 1.0f;
    static constexpr float SmallSeconds = 0.7f;
    /// What he holds when nobody gave him a weapon by his first frame: the shop's first weapon.
    static constexpr WeaponType DefaultWeapon = WeaponType::NerfBat;

    /// Raised by every attack outside a frenzy, after the weapon and the clip were started.
    engine::Signal<> attackEvent;
    /// Hears the weapon's button release; nothing raises it.
    engine::Signal<> attackButtonReleaseEvent;

    bool attacking = false;
    bool moving = false;

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// Puts a weapon of that kind in his hand (replacing the one he holds).
    void SetWeapon(WeaponType _weaponType);
    /// Takes a weapon already made on his hand: binds its damage points to him, listens to its
    /// attacks, takes its first trail (removed on tiers 1 and 2) and its walk clip.
    void SetWeapon(Weapon* _weapon);
    void RemoveWeapon();
    void Attack() { Attack(false); }
    void Attack(bool Combo);
    void Move(engine::vec3 _direction);
    void Stop();
    /// Euler degrees.
    void Look(engine::vec3 _rotation);
    void toggleTrail(bool toggle);

    void onFrenzyEnter();
    void onFrenzyEnd();
    void onSuperSize();
    void onsuperSizeEnded();
    void onAttackCompleted(bool hasQueuedAttacks);

    Weapon* currentWeapon() const;
    PlayerMovement* movement() const;
    PlayerAnimations* animations() const;

protected:
    engine::Ref<ToggleTrailRenderer> m_trail;

private:
    engine::Ref<Weapon> m_currentWeapon;
    engine::Ref<PlayerWeaponSelector> m_weaponSelector;
    engine::Ref<PlayerAnimations> m_animations;
    engine::Ref<PlayerMovement> m_movement;
};
