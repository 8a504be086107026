/// Builds a room's props from its placeholders without loading any one frame with the whole
/// room: its `PrefabLoader`s run one after another (last index first) while the room waits
/// hidden, and when the room is entered they are switched live in groups of up to three a
/// frame. Entering a room that has not finished loading finishes it at once.
#pragma once

#include "core/loading/PrefabLoader.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

class MasterLoader : public engine::Component {
public:
    /// Raised once, when the last loader has reported completion.
    engine::Signal<> masterLoaderComplete;

    std::vector<engine::Ref<PrefabLoader>> loaders;                    // run from the last to the first
    std::vector<engine::Ref<engine::Object>> nonPropObjectsToActivate; // switched on at activation
    /// The loader now loading: the last index at creation, -1 once all have completed.
    int currentLoaderIndex = -1;

    void describe(engine::Fields& f) override {
        f.add("loaders", loaders).add("nonPropObjectsToActivate", nonPropObjectsToActivate);
    }
    void awake() override;

    /// Starts loading in the background, one loader after another.
    void startLoading();
    /// Switches the room live and removes this component: in stages when all is loaded, at once
    /// (creating what is missing) otherwise.
    void activateNow();
    bool isCompletelyLoaded() const { return currentLoaderIndex == -1; }

    /// Authoring tools' calls; rooms come with the fields filled.
    void setLoaders(std::vector<engine::Ref<PrefabLoader>> _loaderArray) {
        loaders = std::move(_loaderArray);
    }
    void setAdditionalActivations(std::vector<engine::Ref<engine::Object>> _nonPropObjectsToActivate) {
        nonPropObjectsToActivate = std::move(_nonPropObjectsToActivate);
    }

private:
    void loadNextAndWaitForCompletion();
    void singleLoaderComplete(PrefabLoader& _completedLoader);
    void forceInstantLoad();
    engine::Routine activateAllLoaded();
    void activateNonPropObjects();
    void destroySelf();
    PrefabLoader* loaderAt(int index) const;
};
