#include "round/scoring/CurrentWeaponName.h"

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "round/weapons/WeaponType.h"

#include <charconv>

std::string CurrentWeaponName::nameOf(int weaponType) {
    // Indexed by the weapon type's value; 1 names no weapon.
    const auto& names = engine::EnumNames<WeaponType>::names;
    if (weaponType < 0 || weaponType >= static_cast<int>(names.size()) ||
        names[static_cast<std::size_t>(weaponType)].empty())
        return std::string(names[0]);
    return std::string(names[static_cast<std::size_t>(weaponType)]);
}

std::string CurrentWeaponName::get() {
    return nameOf(type());
}

int CurrentWeaponName::type() {
    const std::string stored = SaveManager::loadValueString(DataKeys::WEAPON_DATA_SERIALIZED);
    const auto colon = stored.find(':');
    int type = DefaultWeaponType;
    if (colon != std::string::npos && stored.find(':', colon + 1) == std::string::npos) {
        int parsed = 0;
        const auto [end, error] = std::from_chars(stored.data(), stored.data() + colon, parsed);
        // As the shop reads it: a first part that names no weapon means the first weapon.
        if (error == std::errc{} && end == stored.data() + colon && isWeaponType(parsed)) type = parsed;
    }
    return type;
}
