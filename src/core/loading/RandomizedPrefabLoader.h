/// A placeholder group that keeps only a random number of its placeholders, drawn once when the
/// room is made (`minItemCount` to `maxItemCount`, kept in ascending order). The others are
/// never loaded, activated or removed by it.
#pragma once

#include "core/loading/PrefabLoader.h"

#include <vector>

class RandomizedPrefabLoader : public PrefabLoader {
public:
    int minItemCount = 1;
    int maxItemCount = 1;
    /// Indices into `prefabData` of the kept placeholders, ascending. `lastLoadedIndex` counts
    /// positions in this list.
    std::vector<int> activationList;

    void describe(engine::Fields& f) override {
        PrefabLoader::describe(f);
        f.add("minItemCount", minItemCount).add("maxItemCount", maxItemCount);
    }
    /// Clamps the counts to the placeholders there are and draws the kept ones.
    void awake() override;

    /// An authoring tool's call.
    void setItemCounts(int minCount, int maxCount) {
        minItemCount = minCount;
        maxItemCount = maxCount;
    }
    void setIndexListing();

protected:
    int positionCount() const override { return static_cast<int>(activationList.size()); }
    PrefabTransform* placeholderAt(int position) const override;
    bool waitsBefore(int position) const override { return position % 2 == 0; }
};

/// The same pair of counts, for authoring tools; nothing reads it in play.
class RandomizedEditorItem : public engine::Component {
public:
    int minItemCount = 1;
    int maxItemCount = 1;
    void describe(engine::Fields& f) override {
        f.add("minItemCount", minItemCount).add("maxItemCount", maxItemCount);
    }
};
