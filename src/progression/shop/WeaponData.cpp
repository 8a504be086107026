/*
 * Keeps the chosen weapon and the purchase count in static fields and converts them to and from
 * one saved string. Loading starts from the defaults and replaces each value only when its own
 * part passes the checks, so it must run before the shop reads the fields.
 */
#include "progression/shop/WeaponData.h"

#include "core/persistence/DataKeys.h"
#include "core/persistence/SaveManager.h"
#include "progression/shop/GearShopModule.h"

#include <charconv>
#include <fmt/format.h>
#include <optional>

namespace {

// The whole text must be a number: "12" gives 12, while "", "4x", " 4" and a value too large for
// int give nothing.
std::optional<int> parseDecimal(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

} // namespace

bool WeaponData::isWeapon(int _value) {
    return isWeaponType(_value);
}

void WeaponData::loadWeaponData() {
    const auto defaultWeapon = static_cast<WeaponType>(GearShopModule::DEFAULT_WEAPON_TYPE);
    weaponsPurchased = DEFAULT_WEAPONS_PURCHASED;
    currentWeapon = defaultWeapon;
    const std::string stored = SaveManager::loadValueString(DataKeys::WEAPON_DATA_SERIALIZED);
    // "7" has no separator and "4:1:2" has two, so both keep the two defaults. "x:3" keeps the
    // default weapon but takes the count 3.
    const size_t separator = stored.find(SERIALIZATION_SEPARATOR);
    if (stored.empty() || separator == std::string::npos ||
        stored.find(SERIALIZATION_SEPARATOR, separator + 1) != std::string::npos)
        return;
    const std::string_view text(stored);
    if (const auto weapon = parseDecimal(text.substr(0, separator)); weapon && isWeapon(*weapon))
        currentWeapon = static_cast<WeaponType>(*weapon);
    // Fewer than the free weapons would lock every card for good: such a count is the default too.
    if (const auto count = parseDecimal(text.substr(separator + 1));
        count && *count >= DEFAULT_WEAPONS_PURCHASED)
        weaponsPurchased = *count;
}

void WeaponData::saveWeaponData() {
    SaveManager::saveValue(DataKeys::WEAPON_DATA_SERIALIZED, serialize(currentWeapon, weaponsPurchased));
}

std::string WeaponData::serialize(WeaponType _current, int _purchased) {
    return fmt::format("{}{}{}", static_cast<int>(_current), SERIALIZATION_SEPARATOR, _purchased);
}
