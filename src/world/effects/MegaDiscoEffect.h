/// The disco lights and particles of the frenzy, made at the first game entry and kept in the
/// scene for every later round, until the round module goes.
#pragma once

#include <string_view>

class MegaDiscoEffect {
public:
    static constexpr std::string_view path = "Effects/DiscoIngame/";

    /// Makes the disco objects unless they exist; the particles only above the lowest tier.
    static void checkIfNeeded();
    /// Forgets that they were made: the next game entry makes them again.
    static void unload();
    static bool isInitialized() { return initialized; }

private:
    static inline bool initialized = false;
};
