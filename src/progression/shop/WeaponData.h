/// Which weapons the player owns and which one the next round gives Rufus. The weapons are bought
/// in the order of the shop's list, so ownership is a count from its first card. Stored under
/// "weapondata" as the current weapon's number and the count, joined by ':' ("4:1").
#pragma once

#include "round/weapons/WeaponType.h"

#include <string>
#include <string_view>

class WeaponData {
public:
    static constexpr char SERIALIZATION_SEPARATOR = ':';
    /// What a player who never bought or chose a weapon has: the first card, the `NerfBat`.
    static constexpr int DEFAULT_WEAPONS_PURCHASED = 1;

    static inline int weaponsPurchased = DEFAULT_WEAPONS_PURCHASED;
    static inline WeaponType currentWeapon = WeaponType::NerfBat;

    /// Reads "weapondata". Not exactly two parts: both defaults. A part that is no decimal
    /// integer, or a first part that names no weapon, falls back to that part's default alone.
    static void loadWeaponData();
    static void saveWeaponData();

    /// The stored form of the two values.
    static std::string serialize(WeaponType _current, int _purchased);
    /// Whether `_value` is the number of one of the ten weapons.
    static bool isWeapon(int _value);
};
