/// The pickup of a daily-word letter. Its going, for whatever reason, lets the daily word queue
/// the next letter.
#pragma once

#include "round/pickups/CollectableItem.h"

class CollectableLetter : public CollectableItem {
public:
    void collect(engine::Object& _collector) override;
    void onDestroy() override;
};
