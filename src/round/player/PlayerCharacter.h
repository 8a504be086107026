/// Commands Rufus: move, look, stop and attack; carries his weapon and its trail.
#pragma once

#include "engine/scene/Component.h"

class ToggleTrailRenderer;
class Weapon;

class PlayerCharacter : public engine::Component {
public:
    /// Takes the new weapon's first trail; on tiers 1 and 2 removes it.
    void SetWeapon(Weapon* _weapon);
    void toggleTrail(bool toggle);

protected:
    engine::Ref<ToggleTrailRenderer> m_trail;
};
