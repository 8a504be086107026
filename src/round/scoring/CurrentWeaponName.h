/// The name of the weapon chosen in the shop ("NerfBat"), which the round's results carry. Read
/// from the stored "weapondata" ("<weapon type>:<weapons owned>"); a player who never chose one
/// has the NerfBat.
#pragma once

#include "round/weapons/WeaponType.h"

#include <string>

class CurrentWeaponName {
public:
    static constexpr int DefaultWeaponType = static_cast<int>(WeaponType::NerfBat);

    static std::string get();
    /// The chosen weapon type's value.
    static int type();
    /// The enumerator name of a weapon type value; "DEFAULT" for an unknown one.
    static std::string nameOf(int weaponType);
};
