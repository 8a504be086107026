/*
 * Passes typed values to and from the preference store, converting 64-bit integers and bools to
 * the strings and ints it is given here. Changing a stored number is a load, a computation and a
 * save, and the int versions clamp through sumWithin.
 */
#include "core/persistence/SaveManager.h"

#include "engine/platform/Stores.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

engine::KeyValueStore& store() {
    return engine::Stores::preferences();
}

} // namespace

void SaveManager::saveValue(std::string_view _key, int _value) {
    store().setInt(_key, _value);
}
void SaveManager::saveValue(std::string_view _key, float _value) {
    store().setFloat(_key, _value);
}
void SaveManager::saveValue(std::string_view _key, std::string_view _value, bool) {
    store().setString(_key, _value);
}
// Text keeps all 64 bits, which setInt's int could not; loadValueLong parses it back.
void SaveManager::saveValue(std::string_view _key, int64_t _value) {
    store().setString(_key, std::to_string(_value));
}
void SaveManager::saveValue(std::string_view _key, bool _value) {
    store().setInt(_key, _value ? 1 : 0);
}

int SaveManager::loadValueInt(std::string_view _key) {
    return store().getInt(_key);
}
float SaveManager::loadValueFloat(std::string_view _key) {
    return store().getFloat(_key);
}
std::string SaveManager::loadValueString(std::string_view _key, bool) {
    return store().getString(_key);
}

int64_t SaveManager::loadValueLong(std::string_view _key) {
    const std::string text = store().getString(_key);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use: "12abc" gives 12 without an error,
    // and only the stop position shows the leftover text.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Only a whole decimal integer counts; anything else ("", "12abc", out of range) is missing.
    if (error != std::errc{} || stop != end) return 0;
    return value;
}

bool SaveManager::loadValueBool(std::string_view _key) {
    return store().getInt(_key) > 0;
}

int SaveManager::sumWithin(int64_t _a, int64_t _b) {
    constexpr int64_t lowest = std::numeric_limits<int>::min();
    constexpr int64_t highest = std::numeric_limits<int>::max();
    // Two ints always fit in 64 bits, so the sum is exact before clamping: 2147483647 + 5 returns
    // 2147483647. Arguments near the int64_t limits would overflow here.
    const int64_t sum = _a + _b;
    return static_cast<int>(sum < lowest ? lowest : sum > highest ? highest : sum);
}

void SaveManager::addToValue(std::string_view _key, int _value) {
    saveValue(_key, sumWithin(loadValueInt(_key), _value));
}

void SaveManager::subtractFromValue(std::string_view _key, int _value) {
    // Widened before it is negated, because the lowest int has no positive counterpart within int.
    saveValue(_key, sumWithin(loadValueInt(_key), -int64_t{_value}));
}

void SaveManager::addToValue(std::string_view _key, float _value) {
    saveValue(_key, loadValueFloat(_key) + _value);
}
void SaveManager::subtractFromValue(std::string_view _key, float _value) {
    saveValue(_key, loadValueFloat(_key) - _value);
}

void SaveManager::deleteAllData() {
    store().deleteAll();
    engine::Stores::engine().flush();
}
