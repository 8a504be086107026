/*
 * Creates a group's props from the last position to the first, spread over frames or all in one
 * go. Each position lowers lastLoadedIndex once it is dealt with, so forceInstantLoad can take
 * over from a routine stopped halfway. The loops see placeholders only through virtual position
 * calls, which lets a subclass change the selection and the pacing.
 */
#include "core/loading/PrefabLoader.h"

#include <algorithm>

void PrefabLoader::awake() {
    lastLoadedIndex = positionCount();
}

PrefabTransform* PrefabLoader::placeholderAt(int position) const {
    if (position < 0 || position >= static_cast<int>(prefabData.size())) return nullptr;
    return prefabData[static_cast<size_t>(position)].get();
}

void PrefabLoader::startDelayedLoading() {
    startRoutine(loadOneByOne());
}

engine::Routine PrefabLoader::loadOneByOne() {
    const int count = positionCount();
    if (count == 0) {
        dispatchComplete();
        co_return;
    }
    if (PrefabTransform* last = placeholderAt(count - 1)) last->load(false);
    lastLoadedIndex = count - 1;
    for (int p = count - 2; p >= 0; --p) {
        // With five placeholders, 4 and 3 load at once, 2 a frame later, then 1 and 0 together in
        // the frame after.
        if (waitsBefore(p)) co_await engine::nextFrame();
        if (PrefabTransform* placeholder = placeholderAt(p)) placeholder->load(false);
        lastLoadedIndex = p;
    }
    dispatchComplete();
}

void PrefabLoader::forceInstantLoad() {
    // A routine left waiting would later report completion a second time.
    stopRoutines();
    const int count = positionCount();
    // Before any load the index equals the count; lowered to the last position, it sends the whole
    // group through the second loop. An empty group gives -1 and both loops are skipped.
    if (lastLoadedIndex >= count) lastLoadedIndex = count - 1;
    for (int p = count - 1; p > lastLoadedIndex; --p)
        if (PrefabTransform* loaded = placeholderAt(p)) loaded->activate();
    for (int p = lastLoadedIndex; p >= 0; --p) {
        if (PrefabTransform* placeholder = placeholderAt(p)) placeholder->activate();
        lastLoadedIndex = p;
    }
    dispatchComplete();
}

void PrefabLoader::activateAllLoaded() {
    for (int p = positionCount() - 1; p >= 0; --p)
        if (PrefabTransform* placeholder = placeholderAt(p)) placeholder->activate();
    engine::destroy(this);
}

void PrefabLoader::dispatchComplete() {
    if (!loadingComplete.empty()) loadingComplete.raise(*this);
}

void PrefabLoader::setPrefabTransformArray(std::vector<engine::Ref<PrefabTransform>> _dataArray) {
    prefabData = std::move(_dataArray);
}

int PrefabLoader::yPositionComparison(const PrefabTransform& _a, const PrefabTransform& _b) {
    const float a = _a.transform().position().y;
    const float b = _b.transform().position().y;
    return a > b ? 1 : a < b ? -1 : 0;
}

void PrefabLoader::sortPrefabTransformsByYPosition() {
    // The walk starts at the back, so after this sort the lowest placeholders load first; level
    // ones keep their stored order.
    std::stable_sort(prefabData.begin(), prefabData.end(),
                     [](const engine::Ref<PrefabTransform>& a, const engine::Ref<PrefabTransform>& b) {
                         if (!a || !b) return static_cast<bool>(a) && !b; // gone ones last
                         return inverseYPositionComparison(*a, *b) < 0;
                     });
}
