/// Pictures for the golden board: social-profile pictures by user id, at most the five most
/// recently used, and the fallback pictures of "liituTauluImagesFakeCache" for when the
/// cache holds none. Nothing in the game caches a profile picture yet, so boards show fallbacks.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Texture;
}

class FbImageCache {
public:
    using Picture = std::shared_ptr<engine::Texture>;
    /// When an id was last stored or fetched; the count orders equal clock readings.
    using UseTime = std::pair<std::chrono::system_clock::time_point, uint64_t>;
    static constexpr const char* FallbackFolder = "liituTauluImagesFakeCache";
    static constexpr size_t max = 5;

    static void cacheTexture(const std::string& _id, Picture _texture);
    static Picture getCached(const std::string& _fbUserId);
    static Picture getRandom();
    static void loadFakeCache();
    static void unloadFakeCache();
    static void checkCache();
    static void ClearImages();
    static void logoutCleanup();
    static void logDictionary();

    /// -1 when the first is later, 1 when the second is, 0 when equal.
    static int compareDateValues(const std::pair<std::string, UseTime>& _pair1,
                                 const std::pair<std::string, UseTime>& _pair2);

    static size_t cachedCount() { return cachedImages ? cachedImages->size() : 0; }
    static bool fallbacksLoaded() { return dummyTextures.has_value(); }
    static size_t fallbackCount() { return dummyTextures ? dummyTextures->size() : 0; }

private:
    static void removeOldest();
    static UseTime now();

    static inline std::optional<std::map<std::string, Picture>> cachedImages;
    static inline std::optional<std::map<std::string, UseTime>> lastUsed;
    static inline std::optional<std::vector<Picture>> dummyTextures;
};
