/// The one way the game reads and writes what it remembers between launches: typed values under
/// text keys in the preference store. Ints, floats and texts are stored as they are; a 64-bit
/// integer as its decimal text; a bool as the int 1 or 0.
///
/// Traps: a missing key, a key read as another type than it holds, and a 64-bit key whose text is
/// no decimal integer all read as the missing value (0, 0.0, "", 0, false). Writes reach the
/// store at once and storage at the next flush, which the controller runs on every state entry,
/// on pause and on quit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class SaveManager {
public:
    static void saveValue(std::string_view _key, int _value);
    static void saveValue(std::string_view _key, float _value);
    /// `ignorePrefix` has no effect: keys are used as they stand.
    static void saveValue(std::string_view _key, std::string_view _value, bool ignorePrefix = false);
    static void saveValue(std::string_view _key, const char* _value, bool ignorePrefix = false) {
        saveValue(_key, std::string_view(_value), ignorePrefix);
    }
    static void saveValue(std::string_view _key, const std::string& _value, bool ignorePrefix = false) {
        saveValue(_key, std::string_view(_value), ignorePrefix);
    }
    static void saveValue(std::string_view _key, int64_t _value);
    static void saveValue(std::string_view _key, bool _value);

    static int loadValueInt(std::string_view _key);
    static float loadValueFloat(std::string_view _key);
    static std::string loadValueString(std::string_view _key, bool ignorePrefix = false);
    static int64_t loadValueLong(std::string_view _key);
    /// True when the stored int is above 0.
    static bool loadValueBool(std::string_view _key);

    /// `_a + _b` held within int's range: stored counts may be anything, and adding to one
    /// never wraps round.
    static int sumWithin(int64_t _a, int64_t _b);
    /// Read, add, store. Saturates at the ends of the int range instead of wrapping round.
    static void addToValue(std::string_view _key, int _value);
    static void subtractFromValue(std::string_view _key, int _value);
    static void addToValue(std::string_view _key, float _value);
    static void subtractFromValue(std::string_view _key, float _value);

    /// Removes every key of the preference store, then saves the engine's own store.
    static void deleteAllData();
};
