/// Rufus's hand: makes the weapon of a kind from its template and holds it.
#pragma once

#include "engine/scene/Component.h"
#include "round/weapons/WeaponType.h"

#include <map>
#include <string_view>

class Weapon;

class PlayerWeaponSelector : public engine::Component {
public:
    static constexpr std::string_view WEAPON_DIRECTORY = "MeleeWeapons/";
    static constexpr std::string_view KATANA = "MeleeWeapons/Katana";
    static constexpr std::string_view INFLATABLE_BAT = "MeleeWeapons/NerfBat";
    static constexpr std::string_view BAT = "MeleeWeapons/Bat";
    static constexpr std::string_view GUITAR = "MeleeWeapons/Guitar";
    static constexpr std::string_view WOODEN_RULER = "MeleeWeapons/WoodenRuler";
    static constexpr std::string_view HOCKEYSTICK = "MeleeWeapons/HockeyStick";
    static constexpr std::string_view FIREAXE = "MeleeWeapons/FireAxe";
    static constexpr std::string_view BROOM = "MeleeWeapons/Broom";
    static constexpr std::string_view PEN = "MeleeWeapons/Pen";
    static constexpr std::string_view LIGHTNING = "MeleeWeapons/LightningBlade";

    /// The template path of each kind; `DEFAULT` has none.
    static const std::map<WeaponType, std::string_view>& paths();

    /// The hand bone the weapon hangs from; set in the character template.
    engine::Ref<engine::Object> weaponBone;
    engine::Ref<engine::Object> weaponObject;

    void describe(engine::Fields& f) override { f.add("weaponBone", weaponBone); }
    /// The new weapon on the hand; none (keeping the old one) without a hand bone or a template.
    Weapon* addWeapon(WeaponType _weaponType);
    void removeWeapon();
};
