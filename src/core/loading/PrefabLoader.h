/// A group of placeholders of a room template, created over several frames (never more than two
/// a frame) and switched live together. The room's `MasterLoader` runs its loaders one after
/// another.
///
/// The walk goes from the last placeholder to the first; `lastLoadedIndex` is the lowest one
/// loaded so far (the count while none is).
#pragma once

#include "core/loading/PrefabTransform.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

class PrefabLoader : public engine::Component {
public:
    /// Raised when every placeholder of the group has been loaded.
    engine::Signal<PrefabLoader&> loadingComplete;

    std::vector<engine::Ref<PrefabTransform>> prefabData; // in stored order
    int lastLoadedIndex = 0;

    void describe(engine::Fields& f) override { f.add("prefabData", prefabData); }
    void awake() override;

    /// Activates every loaded placeholder, last first, then removes this component.
    virtual void activateAllLoaded();
    /// Starts `loadOneByOne`; its first step runs now.
    virtual void startDelayedLoading();
    /// Loads and activates everything now and reports completion; the component stays.
    virtual void forceInstantLoad();
    /// Creates the placeholders' props over frames, then reports completion.
    virtual engine::Routine loadOneByOne();
    void dispatchComplete();

    /// Authoring tools' calls; play takes `prefabData` as stored.
    void setPrefabTransformArray(std::vector<engine::Ref<PrefabTransform>> _dataArray);
    /// Highest placeholders first.
    void sortPrefabTransformsByYPosition();
    /// 1 when `_a` is higher than `_b`, -1 when lower, 0 when level.
    static int yPositionComparison(const PrefabTransform& _a, const PrefabTransform& _b);
    static int inverseYPositionComparison(const PrefabTransform& _a, const PrefabTransform& _b) {
        return -yPositionComparison(_a, _b);
    }

protected:
    // The walk goes over positions; a plain loader's positions are its placeholders.
    virtual int positionCount() const { return static_cast<int>(prefabData.size()); }
    virtual PrefabTransform* placeholderAt(int position) const;
    /// Whether loading the placeholder at `position` waits one frame first (the last position
    /// is always loaded at once).
    virtual bool waitsBefore(int position) const { return position % 3 != 0; }
};
