/*
 * Keeps two static picture stores: a small map of pictures by user id, with a parallel map of use
 * times, and a list of fallback pictures. Storing or fetching a picture stamps its id, and storing
 * past the limit evicts by those stamps. getRandom draws from the cached pictures first and from
 * the fallbacks only when there are none. Fallbacks are loaded and dropped by checkCache, not by
 * storing, so a caller runs it after the cache has changed. No lock guards this state, so calls
 * must not overlap across threads.
 */
#include "services/social/FbImageCache.h"

#include "core/resources/ResourcesHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <iterator>

FbImageCache::UseTime FbImageCache::now() {
    // Raised on each call, so two uses within one clock tick still differ: at equal times, count 8
    // is newer than count 7.
    static uint64_t stamps = 0;
    return {std::chrono::system_clock::now(), ++stamps};
}

void FbImageCache::cacheTexture(const std::string& _id, Picture _texture) {
    if (_id.empty() || !_texture) return;
    if (!cachedImages) cachedImages.emplace();
    if (!lastUsed) lastUsed.emplace();
    // Both maps must hold the same ids, because removeOldest picks its victims from lastUsed
    // alone. Storing a known id again renews only its time.
    cachedImages->try_emplace(_id, std::move(_texture)); // a picture already there stays
    (*lastUsed)[_id] = now();
    if (cachedImages->size() > max) removeOldest();
}

void FbImageCache::removeOldest() {
    std::vector<std::pair<std::string, UseTime>> byAge(lastUsed->begin(), lastUsed->end());
    // Newest first, so the oldest entry is at the back. With max at 5, a sixth id leaves six
    // entries and the last one goes from both maps.
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return compareDateValues(a, b) < 0; });
    while (byAge.size() > max) {
        const std::string oldest = byAge.back().first;
        cachedImages->erase(oldest);
        lastUsed->erase(oldest);
        byAge.pop_back();
    }
}

int FbImageCache::compareDateValues(const std::pair<std::string, UseTime>& _pair1,
                                    const std::pair<std::string, UseTime>& _pair2) {
    if (_pair1.second > _pair2.second) return -1;
    if (_pair2.second > _pair1.second) return 1;
    return 0;
}

FbImageCache::Picture FbImageCache::getCached(const std::string& _fbUserId) {
    if (_fbUserId.empty() || !cachedImages) return nullptr;
    const auto found = cachedImages->find(_fbUserId);
    if (found == cachedImages->end()) return nullptr;
    if (!lastUsed) lastUsed.emplace();
    (*lastUsed)[_fbUserId] = now();
    return found->second;
}

FbImageCache::Picture FbImageCache::getRandom() {
    if (cachedImages && !cachedImages->empty()) {
        auto pick = cachedImages->begin();
        // Relies on range leaving out its upper bound: with 5 pictures, an index of 5 would be
        // past the last one. A random pick does not renew the use time.
        std::advance(pick, engine::Random::range(0, static_cast<int>(cachedImages->size())));
        return pick->second;
    }
    if (dummyTextures && !dummyTextures->empty())
        return (*dummyTextures)[engine::Random::range(0, static_cast<int>(dummyTextures->size()))];
    return nullptr;
}

void FbImageCache::loadFakeCache() {
    // Tests whether a load was made, not whether it found pictures, so an empty folder is not read
    // again until the fallbacks are unloaded.
    if (dummyTextures) return;
    // The folder holds every picture twice, full and "-low" size; the board wants each once.
    dummyTextures = ResourcesHelper::LoadAllAssetsOfType<engine::Texture>(FallbackFolder);
    std::erase_if(*dummyTextures, [](const Picture& picture) { return picture->name().ends_with("-low"); });
}

void FbImageCache::unloadFakeCache() {
    dummyTextures.reset();
}

void FbImageCache::checkCache() {
    // The map is created only when a picture is stored and eviction leaves five, so its presence
    // means there is a picture to show.
    if (cachedImages)
        unloadFakeCache();
    else
        loadFakeCache();
}

void FbImageCache::ClearImages() {
    lastUsed.reset();
    cachedImages.reset();
    dummyTextures.reset();
}

void FbImageCache::logoutCleanup() {
    // Must come first: checkCache loads the fallbacks only once the profile pictures are gone.
    ClearImages();
    checkCache();
}

void FbImageCache::logDictionary() {
    if (cachedImages)
        for (const auto& [id, picture] : *cachedImages)
            engine::log::info("{} {}x{}", id, picture->width(), picture->height());
    if (lastUsed)
        for (const auto& [id, used] : *lastUsed)
            engine::log::info(
                "{} {}", id,
                std::chrono::duration_cast<std::chrono::milliseconds>(used.first.time_since_epoch()).count());
}
