/*
 * Walks the loaders by a falling index: each loader's completion signal calls a handler that
 * lowers currentLoaderIndex and starts the next. The index divides the room: loaders above it are
 * loaded, the one at it is current, those below are still to come. Activation reads it to choose
 * between the staged routine and the instant path, and both end by removing this component.
 */
#include "core/loading/MasterLoader.h"

#include "engine/base/Log.h"

void MasterLoader::awake() {
    currentLoaderIndex = static_cast<int>(loaders.size()) - 1;
}

PrefabLoader* MasterLoader::loaderAt(int index) const {
    if (index < 0 || index >= static_cast<int>(loaders.size())) return nullptr;
    return loaders[static_cast<size_t>(index)].get();
}

void MasterLoader::startLoading() {
    if (loaders.empty()) {
        currentLoaderIndex = -1;
        engine::log::warning("Empty MasterLoader, no PrefabLoaders.");
        destroySelf();
        return;
    }
    loadNextAndWaitForCompletion();
}

void MasterLoader::loadNextAndWaitForCompletion() {
    PrefabLoader* loader = loaderAt(currentLoaderIndex);
    // A loader gone from the room counts as done.
    while (!loader && currentLoaderIndex >= 0)
        loader = loaderAt(--currentLoaderIndex);
    if (!loader) {
        if (!masterLoaderComplete.empty()) masterLoaderComplete.raise();
        return;
    }
    loader->loadingComplete.remove(this, &MasterLoader::singleLoaderComplete);
    // The handler must be in place before the start, since an empty loader reports completion
    // within that call. Removing it first keeps a repeated start from registering it twice.
    loader->loadingComplete.add(this, &MasterLoader::singleLoaderComplete);
    loader->startDelayedLoading();
}

void MasterLoader::singleLoaderComplete(PrefabLoader& _completedLoader) {
    _completedLoader.loadingComplete.remove(this, &MasterLoader::singleLoaderComplete);
    --currentLoaderIndex;
    // The next loader starts in the same frame as the last one's last placeholder.
    if (currentLoaderIndex >= 0) {
        loadNextAndWaitForCompletion();
    } else if (!masterLoaderComplete.empty()) {
        masterLoaderComplete.raise();
    }
}

void MasterLoader::activateNow() {
    if (currentLoaderIndex == -1) {
        startRoutine(activateAllLoaded());
    } else {
        forceInstantLoad();
    }
}

void MasterLoader::activateNonPropObjects() {
    for (size_t i = nonPropObjectsToActivate.size(); i-- > 0;)
        if (engine::Object* o = nonPropObjectsToActivate[i].get()) o->setActive(true);
}

engine::Routine MasterLoader::activateAllLoaded() {
    activateNonPropObjects();
    // Groups begin at indices divisible by 3, one group a frame: 7 loaders go as (6 5 4) (3 2 1) (0).
    for (int i = static_cast<int>(loaders.size()) - 1; i >= 0; --i) {
        if (i % 3 == 0) co_await engine::nextFrame();
        if (PrefabLoader* loader = loaderAt(i)) loader->activateAllLoaded();
    }
    destroySelf();
}

void MasterLoader::forceInstantLoad() {
    stopRoutines();
    activateNonPropObjects();
    // Loaders above the index only need switching live; from the index down there may still be
    // props to create.
    for (int i = static_cast<int>(loaders.size()) - 1; i > currentLoaderIndex; --i)
        if (PrefabLoader* loaded = loaderAt(i)) loaded->activateAllLoaded();
    for (int i = currentLoaderIndex; i >= 0; --i) {
        if (PrefabLoader* loader = loaderAt(i)) {
            // Unsubscribed first, because forceInstantLoad raises loadingComplete and the handler
            // would lower the index and start the next loader in the middle of this walk. For the
            // same reason masterLoaderComplete is not raised on this path.
            loader->loadingComplete.remove(this, &MasterLoader::singleLoaderComplete);
            loader->forceInstantLoad();
        }
        currentLoaderIndex = i - 1;
    }
    destroySelf();
}

void MasterLoader::destroySelf() {
    stopRoutines();
    engine::destroy(this);
}
