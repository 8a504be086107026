#include "core/loading/RandomizedPrefabLoader.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace {
/// Below `low` gives `low`, else above `high` gives `high`: the low end is tested first.
int clampLowFirst(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}
} // namespace

void RandomizedPrefabLoader::awake() {
    minItemCount = clampLowFirst(minItemCount, 0, maxItemCount);
    maxItemCount = clampLowFirst(maxItemCount, minItemCount, static_cast<int>(prefabData.size()));
    setIndexListing();
}

void RandomizedPrefabLoader::setIndexListing() {
    activationList.clear();
    for (int i = 0; i < static_cast<int>(prefabData.size()); ++i)
        activationList.push_back(i);
    // Negative counts in the data keep nothing rather than draining an empty list.
    const size_t keep =
        static_cast<size_t>(std::max(0, engine::Random::range(minItemCount, maxItemCount + 1)));
    while (activationList.size() > keep) {
        const int at = engine::Random::range(0, static_cast<int>(activationList.size()));
        activationList.erase(activationList.begin() + at);
    }
    lastLoadedIndex = static_cast<int>(activationList.size());
}

PrefabTransform* RandomizedPrefabLoader::placeholderAt(int position) const {
    if (position < 0 || position >= static_cast<int>(activationList.size())) return nullptr;
    return PrefabLoader::placeholderAt(activationList[static_cast<size_t>(position)]);
}
