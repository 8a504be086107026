/// The display names of the weapons, read from the cards of the weapon list's template without
/// making an instance of it (the missions describe their weapon by it).
#pragma once

#include "round/weapons/WeaponType.h"

#include <map>
#include <string>

class WeaponManager {
public:
    static constexpr const char* UNKNOWN_NAME = "UNKNOWN";

    static inline std::map<WeaponType, std::string> names;
    static inline bool isInitialized = false;

    /// Once: every card of "Views/WeaponView" enters its type and name.
    static void initialize();
    /// The entered name, or "UNKNOWN".
    static std::string getName(WeaponType _weaponType);
};
