#include "round/weapons/PlayerWeaponSelector.h"

#include "engine/base/Log.h"
#include "engine/resources/Template.h"
#include "round/weapons/Weapon.h"

namespace {
// How a weapon template lies in the hand: its handle along the template's y axis.
const engine::vec3 HandTurnDegrees{0, -90, 90};
} // namespace

const std::map<WeaponType, std::string_view>& PlayerWeaponSelector::paths() {
    static const std::map<WeaponType, std::string_view> table{{WeaponType::FireAxe, FIREAXE},
                                                              {WeaponType::Guitar, GUITAR},
                                                              {WeaponType::NerfBat, INFLATABLE_BAT},
                                                              {WeaponType::WoodenRuler, WOODEN_RULER},
                                                              {WeaponType::HockeyStick, HOCKEYSTICK},
                                                              {WeaponType::Broom, BROOM},
                                                              {WeaponType::Bat, BAT},
                                                              {WeaponType::Katana, KATANA},
                                                              {WeaponType::Pen, PEN},
                                                              {WeaponType::Lightning, LIGHTNING}};
    return table;
}

Weapon* PlayerWeaponSelector::addWeapon(WeaponType _weaponType) {
    engine::Object* bone = weaponBone.get();
    if (!bone) return nullptr;
    // The character has let go of the old weapon's rule already: its model goes too, even when
    // the new kind has none, so Rufus never holds a weapon that cannot swing.
    removeWeapon();
    const auto entry = paths().find(_weaponType);
    if (entry == paths().end()) {
        engine::log::warning("no weapon template for kind {}", static_cast<int>(_weaponType));
        return nullptr;
    }
    const auto prefab = engine::Template::load(entry->second);
    if (!prefab) return nullptr;
    engine::Object* instance = prefab->instantiate(bone);
    engine::Transform& t = instance->transform();
    t.setLocalPose({0, 0, 0}, engine::quat{1, 0, 0, 0});
    t.rotate(HandTurnDegrees);
    weaponObject = instance;
    return instance->getComponent<Weapon>();
}

void PlayerWeaponSelector::removeWeapon() {
    if (engine::Object* current = weaponObject.get()) engine::destroy(current);
    weaponObject.reset();
}
